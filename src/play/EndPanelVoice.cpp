/*
 * Watches the three stars of the level's end panel and turns their animation into sound. OnStart
 * finds the level's controller and sets up each star's player; OnFrame then looks at all stars
 * afresh in each frame, ringing each one once and speaking one line at the end. After that line is
 * due, said_ stops all further work.
 */
#include "play/EndPanelVoice.hpp"

#include "engine/Engine.hpp"
#include "model/GameControl.hpp"
#include "model/Session.hpp"

namespace zorva {

void EndPanelVoice::OnStart() {
    lControl = &LevelOf(*this);
    Session& session = Session::Of(engine());
    for (const Ref<Object>* star : {&lControl->Star1G, &lControl->Star2G, &lControl->Star3G}) {
        AudioPlayer* ring = *star ? (*star)->Get<AudioPlayer>() : nullptr;
        if (!ring) continue;
        // Record() is asked for only when there is progress to read it from.
        ring->SetMute(session.progress() && session.Record().MuteAudio);
        ring->SetVolume(session.Settings().voiceVolume);
    }
}

void EndPanelVoice::OnFrame() {
    if (said_) return;
    const Ref<Object>* earned[] = {&lControl->Star1G, &lControl->Star2G, &lControl->Star3G};
    size_t shown = 0;
    bool landing = false;  // an earned star still to land
    for (size_t k = 0; k < 3; ++k) {
        Object* star = earned[k]->get();
        Animator* animation = star ? star->Get<Animator>() : nullptr;
        // A star that is not shown, or whose animation is missing or off, neither counts nor holds
        // up the line.
        if (!star || !star->shown() || !animation || !animation->enabled) continue;
        ++shown;
        if (animation->CurrentStateName() == "Hidden") {
            landing = true;
        } else if (!rung_[k]) {
            // Marked even if there is no player or chime, so the star is not tried again.
            rung_[k] = true;
            AudioPlayer* ring = star->Get<AudioPlayer>();
            if (ring && k < chimes.size() && chimes[k]) {
                ring->clip = chimes[k];
                ring->Play();
            }
        }
    }
    const bool panelShown = lControl->canvas && lControl->canvas->opacity >= 1;
    if (!panelShown || landing) return;
    said_ = true;
    // With two stars landed this speaks entry 2; a list too short for the count leaves the panel
    // silent.
    if (shown < starsLines.size()) SayLine(engine(), starsLines[shown]);
}

void EndPanelVoice::Bind(ClassBuilder<EndPanelVoice>& b) {
    b.Needs<LevelControllerScript>()
        .Field("chimes", &EndPanelVoice::chimes)
        .Field("starsLines", &EndPanelVoice::starsLines);
}

}  // namespace zorva
