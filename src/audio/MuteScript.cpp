/*
 * Flips the mute flag in the session's progress record and redraws the button to match. No player
 * is touched here: Music, for one, reads the flag on its own frame step.
 */
#include "audio/MuteScript.hpp"

#include "model/GameControl.hpp"
#include "model/Language.hpp"
#include "model/Session.hpp"

namespace zorva {

namespace {
// The label names what the next tap does.
std::string Label(const Engine& engine, bool muted) {
    return muted ? Tr(engine, "Unmute") : Tr(engine, "Mute");
}
}  // namespace

void MuteScript::Mute() {
    GameControl& progress = Session::Of(engine()).Record();
    // Flipped before the label and picture are chosen, since both follow the new value.
    progress.MuteAudio = !progress.MuteAudio;
    muteText->text = Label(engine(), progress.MuteAudio);
    currentImage = progress.MuteAudio ? imageMute : imageUnmute;
    Image->image = currentImage;
}

// Takes the picture already on the button as the current one.
void MuteScript::start() {
    currentImage = Image->image;
    muteText->text = Label(engine(), Session::Of(engine()).Record().MuteAudio);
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
