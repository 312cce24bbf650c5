#include "audio/Music.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.hpp"
#include "model/GameControl.hpp"
#include "model/Session.hpp"

namespace zorva {

void Music::OnLoad() {
    Session& session = Session::Of(engine());
    if (session.One<Music>() == this) return;
    if (session.Claim(*this)) {
        wantedIn_ = engine().sceneSerial();
        object().MarkSurvive();
    } else {
        // The tune already playing goes on; this copy goes before its players start.
        session.One<Music>()->wantedIn_ = engine().sceneSerial();
        object().Remove();
    }
}

void Music::OnStart() { loop = false; }

void Music::OnFrame() {
    if (MainMusicLoop.size() < 2)
        throw std::invalid_argument("MainMusicLoop needs the intro player and the loop player");
    double now = engine().unscaledTime();
    double elapsed = lastTime_ < 0 ? 0 : now - lastTime_;
    lastTime_ = now;

    bool muted = Session::Of(engine()).Record().MuteAudio;
    for (Ref<AudioPlayer>& player : MainMusicLoop)
        player->SetMute(muted);
    AudioPlayer& intro = *MainMusicLoop[0];
    AudioPlayer& repeated = *MainMusicLoop[1];

    bool wanted = wantedIn_ == engine().sceneSerial();
    Duck(elapsed, Session::Of(engine()).spokenLines().speaking);
    Fade(elapsed, wanted);
    if (!wanted) {
        if (!stopped_ && volume_ == 0) {
            // Silent now: stop decoding and mixing it until a scene wants it again.
            intro.Stop();
            repeated.Stop();
            loop = false;
            stopped_ = true;
        }
        return;
    }
    stopped_ = false;
    if (!intro.IsPlaying() && !loop) {
        repeated.Play();
        loop = true;
    }
    if (!repeated.IsPlaying() && loop) repeated.Play();
}

void Music::Fade(double seconds, bool wanted) {
    double step = seconds / (wanted ? kFadeInSeconds : kFadeOutSeconds);
    volume_ = std::clamp(wanted ? volume_ + step : volume_ - step, 0.0, 1.0);
    // The child's music volume scales the fade; the fade itself runs as ever.
    // Nothing at all while the microphone listens.
    Session& session = Session::Of(engine());
    const double level = session.listening ? 0 : volume_ * duck_ * session.Settings().musicVolume;
    for (Ref<AudioPlayer>& player : MainMusicLoop)
        player->SetVolume(level);
}

void Music::Duck(double seconds, bool speech) {
    double step = seconds / kDuckSeconds * (1 - kUnderSpeech);
    duck_ = std::clamp(speech ? duck_ - step : duck_ + step, kUnderSpeech, 1.0);
}

void Music::Bind(ClassBuilder<Music>& b) { b.Field("MainMusicLoop", &Music::MainMusicLoop); }

}  // namespace zorva
