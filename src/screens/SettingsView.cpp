/*
 * Shows one child's settings and writes each tap straight to the family record. A button's
 * operation, bound from kChanges, runs Change, which reads the child's stored settings afresh,
 * alters one of them in a copy and hands that to Store. Store saves the copy, adopts it and lets
 * the session follow the child's language, and Look then redraws the whole page from settings_.
 * Show must have named a child first: while child_ is 0 nothing is stored.
 */
#include "screens/SettingsView.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Engine.hpp"
#include "model/Language.hpp"
#include "model/Session.hpp"
#include "screens/FamilyControl.hpp"

namespace zorva {

namespace {
constexpr double kVolumeStep = 0.25;
constexpr const char* kChosen = "pictures/buttons/button-green.png";
constexpr const char* kOther = "pictures/buttons/button-blue.png";

// Rounds to a whole step after adding, so a volume off the grid lands on it: 0.6 a step up is
// 0.85, which is 3.4 steps and becomes 0.75. The clamp holds a tap at either end to 0 or 1.
double Stepped(double volume, double by) {
    double v = std::round((volume + by) / kVolumeStep) * kVolumeStep;
    return std::clamp(v, 0.0, 1.0);
}
// Rounded, not cut off, so a product a hair below a whole number does not lose a percent.
std::string Percent(double v) {
    return std::to_string(static_cast<int>(std::lround(v * 100))) + "%";
}
void Mark(const Ref<Picture>& p, bool chosen) {
    if (p) p->image = chosen ? kChosen : kOther;
}
}  // namespace

void SettingsView::Show(const Child& child) {
    child_ = child.id;
    settings_ = child.settings;
    if (message) message->text.clear();
    Look();
}

// Look runs on success and on failure alike, so the buttons show what settings_ holds and not
// merely what was tapped.
void SettingsView::Store(const ChildSettings& changed) {
    Family* family = Session::Of(engine()).family();
    if (!family || child_ == 0) {
        engine().LogOnce("settings without a child to store them for");
        return;
    }
    try {
        // Saving comes first: if it throws, settings_ keeps its old values and the failed choice
        // is not drawn as chosen.
        family->SetSettings(child_, changed);
        settings_ = changed;
        Session::Of(engine()).FollowLanguage(engine());
        if (message) message->text.clear();
    } catch (const std::exception& e) {
        if (message) message->text = Tr(engine(), "Not stored: {why}", {{"why", e.what()}});
    }
    Look();
}

void SettingsView::Look() {
    if (music) music->text = Percent(settings_.musicVolume);
    if (voice) voice->text = Percent(settings_.voiceVolume);
    // Each row is marked from one value, so tapping an option also turns its neighbours blue. A
    // hintSeconds other than 0, 10, 20 or 30 leaves all four hint buttons blue.
    Mark(lower, !settings_.capitals);
    Mark(capitals, settings_.capitals);
    Mark(hint10, settings_.hintSeconds == 10);
    Mark(hint20, settings_.hintSeconds == 20);
    Mark(hint30, settings_.hintSeconds == 30);
    Mark(hintOff, settings_.hintSeconds == 0);
    Mark(quitDialog, !settings_.homeOnly);
    Mark(homeOnly, settings_.homeOnly);
    Mark(beginnerHelp, settings_.beginnerHelp);
    if (beginnerHelpLabel) beginnerHelpLabel->text = Tr(engine(), "extra help for beginners");
}

void SettingsView::Change(void (*change)(ChildSettings&)) {
    // From what the file holds now: another page (the language) may have changed it since.
    if (Family* family = Session::Of(engine()).family(); family && child_ != 0)
        if (auto now = family->Find(child_)) settings_ = now->settings;
    ChildSettings s = settings_;
    change(s);
    Store(s);
}

namespace {
struct SettingChange {
    const char* operation;
    void (*change)(ChildSettings&);
};
// One row per button: the operation's name and the single change it makes. The lambdas must
// capture nothing, since they are kept as plain function pointers.
const SettingChange kChanges[] = {
    {"MusicDown", [](ChildSettings& s) { s.musicVolume = Stepped(s.musicVolume, -kVolumeStep); }},
    {"MusicUp", [](ChildSettings& s) { s.musicVolume = Stepped(s.musicVolume, kVolumeStep); }},
    {"VoiceDown", [](ChildSettings& s) { s.voiceVolume = Stepped(s.voiceVolume, -kVolumeStep); }},
    {"VoiceUp", [](ChildSettings& s) { s.voiceVolume = Stepped(s.voiceVolume, kVolumeStep); }},
    {"LowerCase", [](ChildSettings& s) { s.capitals = false; }},
    {"Capitals", [](ChildSettings& s) { s.capitals = true; }},
    {"Hint10", [](ChildSettings& s) { s.hintSeconds = 10; }},
    {"Hint20", [](ChildSettings& s) { s.hintSeconds = 20; }},
    {"Hint30", [](ChildSettings& s) { s.hintSeconds = 30; }},
    {"HintOff", [](ChildSettings& s) { s.hintSeconds = 0; }},
    {"QuitDialog", [](ChildSettings& s) { s.homeOnly = false; }},
    {"HomeOnly", [](ChildSettings& s) { s.homeOnly = true; }},
    {"BeginnerHelp", [](ChildSettings& s) { s.beginnerHelp = !s.beginnerHelp; }},
};
}  // namespace

void SettingsView::Bind(ClassBuilder<SettingsView>& b) {
    b.Field("music", &SettingsView::music)
        .Field("voice", &SettingsView::voice)
        .Field("lower", &SettingsView::lower)
        .Field("capitals", &SettingsView::capitals)
        .Field("hint10", &SettingsView::hint10)
        .Field("hint20", &SettingsView::hint20)
        .Field("hint30", &SettingsView::hint30)
        .Field("hintOff", &SettingsView::hintOff)
        .Field("quitDialog", &SettingsView::quitDialog)
        .Field("homeOnly", &SettingsView::homeOnly)
        .Field("beginnerHelp", &SettingsView::beginnerHelp)
        .Field("beginnerHelpLabel", &SettingsView::beginnerHelpLabel)
        .Field("message", &SettingsView::message);
    for (const SettingChange& c : kChanges)
        b.Operation(c.operation, std::function<void(SettingsView&)>(
                                     [change = c.change](SettingsView& v) { v.Change(change); }));
}

}  // namespace zorva
