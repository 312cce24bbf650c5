// The tile under the letter the hint blinks takes a deep colour while it blinks, so
// that the letter stands out from what lies behind it in both phases: black on a
// pastel tile does, white on it all but vanishes. The blink itself (the hint
// routines of GameScript) is untouched; only the tile changes, and it takes its own
// colour back when the hint ends, when the letter is found or when the turn changes.
#pragma once

#include <optional>

#include "play/GameScript.hpp"
#include "play/LevelControllerScript.hpp"

namespace zorva {

class HintTile : public Component {
  public:
    // The tile's colour under the blinking letter: a mid tone, about as far from
    // black as from white (scene data).
    Color tint{0.486f, 0.361f, 0.839f, 1};

    HintTile() { UseLateFrame(); }
    void OnStart() override;
    // Late, after the frame's hint, taps and turn.
    void OnLateFrame() override;

    static void Bind(ClassBuilder<HintTile>& b);

  private:
    // The tile under the first choice copy while the hint blinks it in this turn.
    Sprite* Wanted() const;
    void Restore();

    LevelControllerScript* lControl = nullptr;
    GameScript* game = nullptr;
    std::optional<int32_t> hintTurn;  // CompleteCount when the hint came on
    Ref<Sprite> held;                 // the tile in the hint's colour
    Color rest;                       // its own colour
};

}  // namespace zorva
