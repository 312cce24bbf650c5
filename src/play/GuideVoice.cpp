/*
 * Speaks at two moments of a level: an instruction when the choices appear, and the whole word
 * again once its letters are found. OnStart gathers the neighbours and settings; OnLateFrame then
 * polls the shared level state, and two flags let each line through once.
 */
#include "play/GuideVoice.hpp"

#include "engine/Engine.hpp"
#include "model/GameControl.hpp"
#include "model/Session.hpp"

namespace zorva {

void GuideVoice::OnStart() {
    lControl = &LevelOf(*this);
    game = object().Get<GameScript>();
    level = object().Get<AudioPlayer>();
    // Capped at the word's length, as GameScript caps its own maxCount, so both compare
    // CompleteCount with the same figure.
    maxCount = HiddenLetterCount(*lControl);
    if (!game || !level)
        engine().Log("GuideVoice: no GameScript or AudioPlayer on " + object().Path());
    if (guide) guide->SetMute(Session::Of(engine()).Record().MuteAudio);
    if (guide) guide->SetVolume(Session::Of(engine()).Settings().voiceVolume);
    sayWordAgain = Session::Of(engine()).Settings().beginnerHelp;
    // The narrator never talks over the word, its letters or the guide.
    SpokenLines& lines = Session::Of(engine()).spokenLines();
    if (level) lines.KeepQuietFor(*level);
    if (guide) lines.KeepQuietFor(*guide);
}

void GuideVoice::OnLateFrame() {
    if (!game || !level) return;
    if (!instructed && game->choicesShown()) {
        instructed = true;
        if (guide) {
            guide->clip = maxCount > 1 ? severalGaps : oneGap;
            guide->Play();
        }
    }
    // An answer or the word from the hear button speaks over nothing.
    if (guide && level->IsPlaying() && guide->IsPlaying()) guide->Stop();
    // Without maxCount > 0 a level with nothing hidden would count as complete at once, since 0 ==
    // 0.
    if (sayWordAgain && !wordSaidAgain && maxCount > 0 && lControl->CompleteCount == maxCount) {
        wordSaidAgain = true;
        if (!lControl->wordAudio.empty()) level->PlayAfter(lControl->wordAudio.front());
    }
}

void GuideVoice::Bind(ClassBuilder<GuideVoice>& b) {
    b.Needs<LevelControllerScript>()
        .Field("oneGap", &GuideVoice::oneGap)
        .Field("severalGaps", &GuideVoice::severalGaps)
        .Field("guide", &GuideVoice::guide);
}

}  // namespace zorva
