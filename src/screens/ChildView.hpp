// One child's name and picture in the parents' corner: rename (on the name keyboard),
// another picture (one tap on one of the eight), and remove after a confirm step, which
// moves the child's files into the family's removed/ folder rather than deleting them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Controls.hpp"
#include "engine/Object.hpp"
#include "model/Family.hpp"

namespace zorva {

class CornerScript;
class NameKeyboard;

class ChildView : public Component {
  public:
    Ref<Picture> picture;
    Ref<Text> name;
    std::vector<Ref<Picture>> avatars;  // one button per picture, each object named by its animal
    Ref<Object> confirm;                // the confirm step, laid out hidden
    Ref<Text> confirmText;
    Ref<NameKeyboard> keyboard;
    Ref<CornerScript> corner;

    void Show(const Child& child);

    void Rename();
    void ChooseAvatar(Picture* button);
    void Remove();
    void ConfirmRemove();
    void Keep();

    static void Bind(ClassBuilder<ChildView>& b);

  private:
    Child child_;
};

}  // namespace zorva
