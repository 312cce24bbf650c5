// Play without a pointer: a letter typed on a keyboard (by the key the language's
// alphabet gives it) counts as a tap on the shown choice copy of that letter, and
// nothing when none is shown. It makes the tap itself,
// before the level's own steps read the frame's touches, so a typed letter is judged,
// praised, hinted and recorded exactly as a finger's would be. Its object comes before
// the level's in the scene, so its frame step runs first.
#pragma once

#include "engine/Controls.hpp"

namespace zorva {

class TypedLetters : public Component {
  public:
    void OnFrame() override;

    static void Bind(ClassBuilder<TypedLetters>& b);
};

}  // namespace zorva
