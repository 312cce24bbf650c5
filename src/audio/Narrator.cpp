#include "audio/Narrator.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "model/GameControl.hpp"
#include "model/Session.hpp"

namespace zorva {

void Narrator::OnLoad() {
    Session& session = Session::Of(engine());
    if (session.One<Narrator>() == this) return;
    if (session.Claim(*this)) {
        wantedIn_ = engine().sceneSerial();
        object().MarkSurvive();
    } else {
        // The narrator already there speaks in this scene too; this copy goes.
        session.One<Narrator>()->wantedIn_ = engine().sceneSerial();
        object().Remove();
    }
}

void Narrator::OnFrame() {
    Session& session = Session::Of(engine());
    SpokenLines& lines = session.spokenLines();
    const double now = engine().unscaledTime();
    const double elapsed = lastTime_ < 0 ? 0 : now - lastTime_;
    lastTime_ = now;
    const Input& input = engine().input();
    if (input.mouseDown || !input.typed.empty() || !input.focusKeys.empty() ||
        std::any_of(input.touches.begin(), input.touches.end(),
                    [](const Touch& t) { return t.began; }))
        ++actions_;

    for (SpokenLines::Asked& asked : lines.TakeAsked())
        waiting_.push_back({std::move(asked.clip), asked.scene, 0});
    if (!voice || !voice->IsPlaying())
        for (Waiting& w : waiting_)
            w.waited += elapsed;
    const bool others = lines.OthersSpeaking();
    const uint64_t scene = engine().sceneSerial();
    std::erase_if(waiting_, [&](const Waiting& w) {
        return w.waited > kLongestWait || (others && w.scene != scene);
    });

    if (!voice || wantedIn_ != engine().sceneSerial()) {
        // A scene without a narrator of its own (the parents' corner) is quiet.
        if (voice && voice->IsPlaying()) voice->Stop();
        waiting_.clear();
        lines.speaking = false;
        return;
    }
    voice->SetMute(session.progress() && session.Record().MuteAudio);
    voice->SetVolume(session.Settings().voiceVolume);
    if (others) {
        // The level's word and the guide come first: never talk over them.
        if (voice->IsPlaying()) voice->Stop();
    } else if (!voice->IsPlaying()) {
        while (!waiting_.empty()) {
            Waiting next = std::move(waiting_.front());
            waiting_.pop_front();
            auto said = saidAt_.find(next.clip);
            if (said != saidAt_.end() && said->second == actions_) continue;  // idle child
            ClipRef clip = engine().LoadClip(next.clip);
            if (!clip) continue;  // logged by the loader; the screen stays as it is
            saidAt_[next.clip] = actions_;
            voice->clip = std::move(clip);
            voice->Play();
            break;
        }
    }
    lines.speaking = voice->IsPlaying();
}

void Narrator::Bind(ClassBuilder<Narrator>& b) { b.Field("voice", &Narrator::voice); }

}  // namespace zorva
