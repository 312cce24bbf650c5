#include "play/LevelScript.hpp"

#include "model/GameControl.hpp"
#include "model/Session.hpp"

namespace zorva {

void LevelScript::OnStart() {
    lControl = &LevelOf(*this);
    for (auto& letter : lControl->word)
        letter->tint = Color::Black();
    sound = object().Get<AudioPlayer>();
    if (sound) {
        sound->SetMute(Session::Of(engine()).Record().MuteAudio);
        // Every voice on the level's player: the word, its letters, praise and try-again.
        sound->SetVolume(Session::Of(engine()).Settings().voiceVolume);
    }
}

void LevelScript::OnFrame() { StartRoutine(PlaytheWord()); }

// Started every frame; playNext lets exactly one routine at a time play a clip,
// so consecutive clips are one frame apart.
Routine LevelScript::PlaytheWord() {
    const int32_t clips = static_cast<int32_t>(lControl->wordAudio.size());
    if (playNext && wordANumber < clips) {
        playNext = false;
        // A clip beyond the last letter has no letter to highlight: the presentation stops.
        if (wordANumber > static_cast<int32_t>(lControl->word.size())) co_return;
        TheWord();
        const ClipRef& clip = lControl->wordAudio[static_cast<size_t>(wordANumber)];
        if (sound) {
            sound->clip = clip;
            sound->Play();
        }
        co_await Wait{clip ? clip->length : 0.0};
        ++wordANumber;
        playNext = true;
    }
    if (wordANumber < clips) co_return;
    playNext = false;
    for (auto& letter : lControl->word) {
        letter->tint = Color::Black();
        lControl->part2 = true;
    }
}

void LevelScript::TheWord() {
    int32_t k = wordANumber;
    if (k == 1) lControl->word[0]->tint = Color::Blue();
    if (k >= 2) {
        lControl->word[static_cast<size_t>(k - 1)]->tint = Color::Blue();
        lControl->word[static_cast<size_t>(k - 2)]->tint = Color::Black();
    }
}

void LevelScript::Bind(ClassBuilder<LevelScript>& b) { b.Needs<LevelControllerScript>(); }

}  // namespace zorva
