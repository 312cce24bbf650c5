// The picture picker of the parents' corner: the shipped word pictures
// (data/pictures/words), a page of them at a time in a grid, with "none", the pages
// before and after, and Cancel. A tap on a picture hands its word ("cat") to whoever
// opened the picker; "none" hands an empty one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Controls.hpp"
#include "engine/Object.hpp"
#include "model/Language.hpp"

namespace zorva {

// The words of the shipped word pictures, in order ("apple", "banana", ...).
std::vector<std::string> ShippedWordPictures(
    const std::string& dataDir, const Alphabet& alphabet = Language::English().alphabet());

class PicturePicker : public Component {
  public:
    static constexpr int kPerPage = 24;

    Ref<Object> panel;  // laid out hidden; shown while a picture is picked
    Ref<Object> grid;   // a page's pictures are made under it, each object named by its word
    Ref<Text> title, page;
    Ref<Object> previous, next;

    using Picked = std::function<void(const std::string& picture)>;
    // Opens on the page of `current` (a word picture, or empty for none).
    void Open(const std::string& heading, const std::string& current, Picked picked);
    bool open() const { return panel && panel->shownSelf(); }
    int pageIndex() const { return page_; }
    int pages() const;

    void Pick(Picture* cell);
    void None();
    void Previous();
    void Next();
    void Cancel();

    static void Bind(ClassBuilder<PicturePicker>& b);

  private:
    void MakeCells();
    void Look();
    void Hand(const std::string& picture);

    std::vector<std::string> pictures_;
    std::vector<Ref<Picture>> cells_;
    std::string current_;
    Picked picked_;
    int page_ = 0;
};

}  // namespace zorva
