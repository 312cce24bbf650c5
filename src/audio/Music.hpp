// The background music: an intro clip, then a clip that repeats. Every frame the players
// follow the progress record's mute setting; muting only silences them, the clips play on.
//
// One tune for the whole run: the first scene's music claims its place in the session
// and lives on across scene changes, and a later scene's copy only says that this scene
// wants music, then goes. In a scene without a copy (a level, the results) the music
// fades out and stops; back in a scene with one, the repeated clip fades in from its
// start. The players play at the fade times the music volume of the child playing, and
// dip to a third while the narrator says a line (audio/Narrator).
#pragma once

#include <vector>

#include "engine/Controls.hpp"

namespace zorva {

class Music : public Component {
  public:
    // Player 0 plays the intro (it starts with the scene), player 1 the repeated clip.
    std::vector<Ref<AudioPlayer>> MainMusicLoop = std::vector<Ref<AudioPlayer>>(2);

  private:
    static constexpr double kFadeOutSeconds = 1.0;
    static constexpr double kFadeInSeconds = 0.5;
    static constexpr double kUnderSpeech = 0.33;  // of the volume, while a line is said
    static constexpr double kDuckSeconds = 0.25;  // to dip or rise again

    bool loop = false;       // the repeated clip has been started
    uint64_t wantedIn_ = 0;  // the latest scene that carries a copy of the music
    bool stopped_ = false;   // faded out and stopped in a scene without music
    double volume_ = 1;      // of the fade, 0 to 1
    double duck_ = 1;        // under speech: kUnderSpeech to 1
    double lastTime_ = -1;   // the unscaled clock at the last frame step

  public:
    void OnLoad() override;
    void OnStart() override;
    void OnFrame() override;

    static void Bind(ClassBuilder<Music>& b);

  private:
    void Fade(double seconds, bool wanted);
    void Duck(double seconds, bool speech);
};

}  // namespace zorva
