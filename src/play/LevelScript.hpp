// The word presentation: speaks the word clips one after another, clip 0 with
// no letter highlighted, then one clip per letter while that letter is blue;
// afterwards all letters are black and the level definition's part2 is set.
#pragma once

#include "play/LevelControllerScript.hpp"

namespace zorva {

class LevelScript : public Component {
  public:
    void OnStart() override;
    void OnFrame() override;

    Routine PlaytheWord();
    void TheWord();

    static void Bind(ClassBuilder<LevelScript>& b);

  private:
    int32_t wordANumber = 0;  // the next word clip to play
    bool playNext = true;     // no clip is playing: the next may start
    LevelControllerScript* lControl = nullptr;
    AudioPlayer* sound = nullptr;
};

}  // namespace zorva
