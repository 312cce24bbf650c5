// A mode button's lock in the menus: the button stays locked (lock picture
// shown, refusing input) until one of the unlock counters its switches name is
// above 0, then unlocks for the life of the screen.
#pragma once

#include "engine/Controls.hpp"

namespace zorva {

class UnlockMenuScript : public Component {
  public:
    // Stage switches; with a difficulty switch they name the button's mode.
    bool Level1 = false;
    bool Level2 = false;
    bool Level3 = false;
    bool Bonus1 = false;
    bool Bonus2 = false;
    bool Bonus3 = false;
    bool Bonus4 = false;
    // Difficulty switches.
    bool Easy = false;
    bool Normal = false;
    bool Hard = false;
    Ref<Object> LockedImage;
    Ref<Button> theButton;

    void OnFrame() override;

    static void Bind(ClassBuilder<UnlockMenuScript>& b);

  private:
    void CheckUnlocked();
    void UnlockedLevel();
};

}  // namespace zorva
