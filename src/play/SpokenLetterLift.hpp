// The letter being spoken rises and grows a little while its clip plays, so that
// it stands out from the others by more than its blue.
#pragma once

#include "play/LevelControllerScript.hpp"

namespace zorva {

class SpokenLetterLift : public Component {
  public:
    SpokenLetterLift() { UseLateFrame(); }
    void OnStart() override;
    // Late, after the presentation has set this frame's tints.
    void OnLateFrame() override;

    static void Bind(ClassBuilder<SpokenLetterLift>& b) { b.Needs<LevelControllerScript>(); }

  private:
    static constexpr double kLift = 0.22;  // world units up at the full lift
    static constexpr double kGrow = 0.12;  // of the letter's size, at the full lift
    static constexpr double kEase = 0.06;  // seconds of game time to go most of the way

    struct Rest {
        Vec2 position, size;
        double lift = 0;  // 0 at rest, 1 lifted
    };
    LevelControllerScript* lControl = nullptr;
    std::vector<Rest> rest;  // one per word letter
};

}  // namespace zorva
