// The "who is playing?" screen's buttons: when the screen loads, one big button per
// child (the part `part`, a ChildButton) is placed under this object, whose grid lays
// them out; a tap on one picks that child and opens the main menu. The place holds two
// rows: a family larger than that (the file can hold more children than the corner adds)
// is shown a page at a time, with the arrows `previous` and `next` to the other pages.
#pragma once

#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "model/Family.hpp"

namespace zorva {

class ChildrenScript : public Component {
  public:
    // Two rows of the smaller buttons.
    static constexpr size_t kPerPage = 12;

    std::string part = "parts/ChildButton.scene";
    Ref<Object> previous, next;  // the page arrows, laid out hidden

    void OnLoad() override;

    int page() const { return page_; }
    int pages() const;
    void PreviousPage();
    void NextPage();

    static void Bind(ClassBuilder<ChildrenScript>& b);

  private:
    void ShowPage(int page);

    std::vector<Child> children_;
    std::vector<Ref<Object>> buttons_;  // the page's
    int page_ = 0;
};

}  // namespace zorva
