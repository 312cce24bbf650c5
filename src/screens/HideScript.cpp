#include "screens/HideScript.hpp"

#include "model/GameControl.hpp"
#include "model/Session.hpp"

namespace zorva {

namespace {
constexpr const char* kFinishedState = "Finished";
}  // namespace

void HideScript::OnStart() {
    // The engine draws a new scene before its first frame: on a later visit the logo must
    // already be gone then.
    HideIfPlayed();
}

void HideScript::OnFrame() {
    GameControl& progress = Session::Of(engine()).Record();
    if (progress.isStart && animat->CurrentStateName() == kFinishedState) {
        background->SetShown(false);
        logo->SetShown(false);
        progress.isStart = false;
    }
    HideIfPlayed();
}

void HideScript::HideIfPlayed() {
    if (Session::Of(engine()).Record().isStart) return;
    background->SetShown(false);
    logo->SetShown(false);
}

void HideScript::Bind(ClassBuilder<HideScript>& b) {
    b.Field("animat", &HideScript::animat)
        .Field("background", &HideScript::background)
        .Field("logo", &HideScript::logo);
}

}  // namespace zorva
