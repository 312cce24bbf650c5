#include "audio/MuteScript.hpp"

#include "model/GameControl.hpp"
#include "model/Session.hpp"

namespace zorva {

namespace {
// The label names what the next tap does.
constexpr const char* kMuteLabel = "Mute";
constexpr const char* kUnmuteLabel = "Unmute";
}  // namespace

void MuteScript::Mute() {
    GameControl& progress = Session::Of(engine()).Record();
    progress.MuteAudio = !progress.MuteAudio;
    muteText->text = progress.MuteAudio ? kUnmuteLabel : kMuteLabel;
    currentImage = progress.MuteAudio ? imageMute : imageUnmute;
    Image->image = currentImage;
}

void MuteScript::start() {
    currentImage = Image->image;
    muteText->text = Session::Of(engine()).Record().MuteAudio ? kUnmuteLabel : kMuteLabel;
}

void MuteScript::Bind(ClassBuilder<MuteScript>& b) {
    b.Field("muteText", &MuteScript::muteText)
        .Field("imageMute", &MuteScript::imageMute)
        .Field("imageUnmute", &MuteScript::imageUnmute)
        .Field("Image", &MuteScript::Image)
        .Operation("Mute", &MuteScript::Mute)
        .Operation("start", &MuteScript::start);
}

}  // namespace zorva
