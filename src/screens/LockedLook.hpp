// A level button's face, drawn faded while its lock is shown, as the main menu
// draws a locked mode button; once code lifts the lock the face is drawn in full
// colour. The scene lays the face out faded; this only ever lifts the fade.
#pragma once

#include "engine/Controls.hpp"

namespace zorva {

class LockedLook : public Component {
  public:
    Ref<Object> lock;                 // the button's lock picture
    Color openTint = Color::White();  // the face's tint once the lock is lifted

    void OnStart() override;
    void OnFrame() override;

    static void Bind(ClassBuilder<LockedLook>& b);

  private:
    void FollowLock();
};

}  // namespace zorva
