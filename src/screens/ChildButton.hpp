// One child's big button: the child's picture with the name under it. The "who is
// playing?" screen and the parents' corner place one per child (parts/ChildButton.scene)
// and say what a tap does; a button left as the part lays it out picks its child to play.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/Controls.hpp"
#include "engine/Object.hpp"
#include "model/Family.hpp"

namespace zorva {

// The picture file of an avatar of Family::Avatars().
std::string AvatarPicture(const std::string& avatar);

class ChildButton : public Component {
  public:
    Ref<Picture> avatar;  // the child's picture
    Ref<Text> label;      // the child's name

    // Shows the child on the button; a tap then hands the child to `onPick`, or, if none
    // is given, makes the child the one playing and opens the main menu.
    void Show(const Child& child, std::function<void(const Child&)> onPick = {});
    const Child& child() const { return child_; }

    void Pick();

    static void Bind(ClassBuilder<ChildButton>& b);

  private:
    Child child_;
    std::function<void(const Child&)> onPick_;
};

}  // namespace zorva
