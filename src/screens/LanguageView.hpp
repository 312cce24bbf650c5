// The language one child plays in, chosen in the parents' corner: a button for each
// installed language, named in that language ("Español"), the chosen one green. Stored at
// once with the child's other settings; the game speaks and shows it from then on (a
// language fixed on the command line stays the run's, and the page says so).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Controls.hpp"
#include "engine/Object.hpp"
#include "model/Family.hpp"

namespace zorva {

class LanguageView : public Component {
  public:
    static constexpr size_t kMostLanguages = 8;  // the page's buttons

    std::vector<Ref<Object>> choices;  // CornerButton parts, one a language in order
    Ref<Text> title;                   // "The language {name} plays in"
    Ref<Text> message;                 // why the choice could not be stored, or a fixed run

    void Show(const Child& child);
    // Bound operations Choose1 ... Choose8: the language of that button.
    void Choose(size_t index);

    static void Bind(ClassBuilder<LanguageView>& b);

  private:
    void Look();

    int64_t child_ = 0;
    std::string name_;
    ChildSettings settings_;
};

}  // namespace zorva
