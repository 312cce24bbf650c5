// The background music: an intro clip, then a clip that repeats for as long as
// the scene lives. Every frame the players follow the progress record's mute
// setting; muting only silences them, the clips play on.
#pragma once

#include <vector>

#include "platform/Controls.hpp"

namespace zorva {

class Music : public Component {
  public:
    // Player 0 plays the intro (it starts with the scene), player 1 the repeated clip.
    std::vector<Ref<AudioPlayer>> MainMusicLoop = std::vector<Ref<AudioPlayer>>(2);

  private:
    bool loop = false;  // the repeated clip has been started in this scene

  public:
    void OnStart() override;
    void OnFrame() override;

    static void Bind(ClassBuilder<Music>& b);
};

}  // namespace zorva
