#include "screens/ExitScript.hpp"

#include <string>

#include "engine/Engine.hpp"
#include "model/GameControl.hpp"
#include "model/Session.hpp"
#include "progress/SaveFormat.hpp"
#include "screens/FamilyControl.hpp"
#include "screens/LevelControl.hpp"

namespace zorva {

namespace {
constexpr double kPausedSpeed = 0;
constexpr double kRunningSpeed = 1;

// Where a home-only back key does nothing: home itself, and the screens before it.
bool AtHome(const std::string& scene) {
    return scene == kMainMenuScene || scene == "TitleScene" || scene == kChildrenScene;
}
}  // namespace

// The pause belongs to the dialog, whatever scene is showing: a back key in the frame that
// also asked for another scene paused the game there, so this scene opens with its dialog
// shown, the game still paused. Otherwise it opens hidden and the game runs.
void ExitScript::OnStart() {
    const bool paused = engine().speed() == kPausedSpeed;
    ShowDialog(paused);
    engine().SetSpeed(paused ? kPausedSpeed : kRunningSpeed);
}

void ExitScript::OnFrame() {
    if (!engine().input().backReleased) return;
    const bool homeOnly = Session::Of(engine()).Settings().homeOnly;
    if (homeOnly && AtHome(engine().sceneName())) return;
    try {
        Session::Of(engine()).Record().Save();
    } catch (const SaveError& e) {
        // A child who wants to stop must still reach the dialog, or home.
        engine().LogOnce(std::string("cannot save progress: ") + e.what());
    }
    if (homeOnly) {
        // Small children are never offered to quit: the back key only goes home.
        engine().LoadScene(std::string(kMainMenuScene));
        return;
    }
    ShowDialog(true);
    engine().SetSpeed(kPausedSpeed);
}

void ExitScript::Yes() {
    engine().Log("working");
    engine().Quit();
}

void ExitScript::No() {
    ShowDialog(false);
    engine().SetSpeed(kRunningSpeed);
}

void ExitScript::ShowDialog(bool shown) {
    if (shown && canvas->opacity < 1 && !question.empty()) SayLine(engine(), question);
    canvas->opacity = shown ? 1.0f : 0.0f;
    canvas->catchesTouches = shown;
    YesButton->interactable = shown;
    NoButton->interactable = shown;
}

void ExitScript::Bind(ClassBuilder<ExitScript>& b) {
    b.Field("canvas", &ExitScript::canvas)
        .Field("question", &ExitScript::question)
        .Field("YesButton", &ExitScript::YesButton)
        .Field("NoButton", &ExitScript::NoButton)
        .Operation("Yes", &ExitScript::Yes)
        .Operation("No", &ExitScript::No);
}

}  // namespace zorva
