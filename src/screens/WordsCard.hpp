// One teacher's list on the main menu's "My words" panel: the picture the parent picked,
// the list's name, and its Easy, Normal and Hard buttons (the menu's mode buttons), each
// locked until that difficulty is open, an open one showing the stars earned in it. The
// panel fills the card with a list, or hides it; a tap on an open difficulty plays it.
#pragma once

#include <string>
#include <vector>

#include "engine/Controls.hpp"
#include "model/Language.hpp"
#include "play/ListPlay.hpp"

namespace zorva {

// The picture a list is shown with: the one the parent picked, or for a plain list the
// letter tile of its name's first letter, if that is a letter of the alphabet.
std::string ListCardPicture(const std::string& picture, const std::string& name,
                            const Alphabet& alphabet = Language::English().alphabet());

class WordsCard : public Component {
  public:
    Ref<Picture> picture;
    Ref<Text> label;
    // By difficulty: Easy, Normal, Hard.
    std::vector<Ref<Button>> buttons;
    std::vector<Ref<Object>> locks;  // each button's lock
    std::vector<Ref<Object>> stars;  // each button's star, shown while it is open
    std::vector<Ref<Text>> counts;   // the stars earned, on the star

    void CheckFields() const override;  // one of each per difficulty

    void Show(const ListStageView& list);
    int64_t listId() const { return listId_; }

    void PlayEasy() { Play(Difficulty::Easy); }
    void PlayNormal() { Play(Difficulty::Normal); }
    void PlayHard() { Play(Difficulty::Hard); }

    static void Bind(ClassBuilder<WordsCard>& b);

  private:
    void Play(Difficulty difficulty);
    int64_t listId_ = 0;
};

}  // namespace zorva
