// A wrong tap's answer on the screen: the tapped choice letter and its tile give a
// short, gentle sideways wobble as the try-again clip starts. Nothing turns red,
// nothing else changes. Only for a child with extra help for beginners; without it the
// tapped letter stays where it is.
#pragma once

#include "play/LevelControllerScript.hpp"

namespace zorva {

class WrongTapWobble : public Component {
  public:
    WrongTapWobble() { UseLateFrame(); }
    void OnStart() override;
    // Late, after the frame's taps have been judged.
    void OnLateFrame() override;

    static void Bind(ClassBuilder<WrongTapWobble>& b) { b.Needs<LevelControllerScript>(); }

  private:
    static constexpr double kLength = 0.4;  // seconds of game time, shorter than a try-again clip
    static constexpr double kSwing = 0.12;  // world units each way at the start, fading out
    static constexpr double kSwings = 3;    // back-and-forth swings in that time

    struct Moved {
        Ref<Object> object;
        Vec2 rest;
    };
    void Begin(Object& letter, double clipLength);
    void Settle();

    LevelControllerScript* lControl = nullptr;
    AudioPlayer* sound = nullptr;  // the level audio player
    uint64_t seenPlays = 0;
    std::vector<Moved> moved;  // the tapped letter and its tile
    double age = 0, length = 0;
};

}  // namespace zorva
