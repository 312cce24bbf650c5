// The picture of the child playing, in a corner of the main menu, shown only when two or
// more children share the game: a tap goes back to "who is playing?".
#pragma once

#include "engine/Controls.hpp"
#include "engine/Object.hpp"

namespace zorva {

class ChildBadge : public Component {
  public:
    Ref<Picture> avatar;
    Ref<Text> label;

    void OnStart() override;

    void Switch();

    static void Bind(ClassBuilder<ChildBadge>& b);
};

}  // namespace zorva
