// One child's big button: the child's picture with the name under it. The "who is
// playing?" screen and the parents' corner place one per child (parts/ChildButton.scene)
// and say what a tap does; a button left as the part lays it out picks its child to play.
// Such a button, the child's own, also says the child's name, in the built-in voice, when
// it is pressed or the keyboard's focus comes to it; the parents' corner's stay quiet.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/Controls.hpp"
#include "engine/Object.hpp"
#include "model/Family.hpp"

namespace zorva {

// The picture file of an avatar of Family::Avatars().
std::string AvatarPicture(const std::string& avatar);

class Alphabet;

// The word a child's name is said as ("annalena" for "Anna-Lena"): its letters in the
// alphabet, without spaces, hyphens or apostrophes; empty if a letter is not in it.
std::string NameWord(const Alphabet& alphabet, const std::string& name);

class ChildButton : public Component {
  public:
    Ref<Picture> avatar;  // the child's picture
    Ref<Text> label;      // the child's name

    // Shows the child on the button; a tap then hands the child to `onPick`, or, if none
    // is given, makes the child the one playing and opens the main menu.
    void Show(const Child& child, std::function<void(const Child&)> onPick = {});
    const Child& child() const { return child_; }

    void Pick();
    void OnFrame() override;

    static void Bind(ClassBuilder<ChildButton>& b);

  private:
    // The name as its clip is called ("mia" for Mia), empty if the voice cannot say it.
    std::string NameWord() const;
    void SayName();

    Child child_;
    std::function<void(const Child&)> onPick_;
    bool focused_ = false;
};

}  // namespace zorva
