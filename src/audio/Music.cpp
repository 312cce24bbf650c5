#include "audio/Music.hpp"

#include <stdexcept>

#include "progress/GameControl.hpp"

namespace zorva {

void Music::OnStart() { loop = false; }

void Music::OnFrame() {
    if (MainMusicLoop.size() < 2)
        throw std::invalid_argument("MainMusicLoop needs the intro player and the loop player");
    bool muted = GameControl::control->MuteAudio;
    for (Ref<AudioPlayer>& player : MainMusicLoop)
        player->SetMute(muted);
    AudioPlayer& intro = *MainMusicLoop[0];
    AudioPlayer& repeated = *MainMusicLoop[1];
    if (!intro.IsPlaying() && !loop) {
        repeated.Play();
        loop = true;
    }
    if (!repeated.IsPlaying() && loop) repeated.Play();
}

void Music::Bind(ClassBuilder<Music>& b) { b.Field("MainMusicLoop", &Music::MainMusicLoop); }

ZORVA_COMPONENT(Music)

}  // namespace zorva
