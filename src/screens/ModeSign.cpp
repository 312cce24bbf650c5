#include "screens/ModeSign.hpp"

#include "platform/Engine.hpp"
#include "progress/GameControl.hpp"

namespace zorva {

namespace {
// Bonus Level 1 to 4 follow one another in the stage order.
constexpr size_t BonusNumber(Stage stage) { return Index(stage) - Index(Stage::BLevel1); }
}  // namespace

void ModeSign::OnStart() {
    const ModeRow* active = nullptr;
    for (const ModeRow& row : kModes)
        if (GameControl::control->Flag(row.mode)) active = &row;
    if (!active) {
        engine().Log("ModeSign: no mode is active");
        return;
    }
    const std::pair<Ref<Object>*, Difficulty> badges[] = {
        {&Easy, Difficulty::Easy}, {&Normal, Difficulty::Normal}, {&Hard, Difficulty::Hard}};
    for (auto [badge, difficulty] : badges)
        if (*badge) (*badge)->SetShown(active->difficulty == difficulty);

    if (active->stage < Stage::BLevel1) return;
    size_t bonus = BonusNumber(active->stage);
    Picture* picture = BonusImage ? BonusImage->Get<Picture>() : nullptr;
    if (!picture || bonus >= BonusPictures.size()) {
        engine().Log("ModeSign: no picture for Bonus Level " + std::to_string(bonus + 1));
        return;
    }
    picture->image = BonusPictures[bonus];
}

void ModeSign::Bind(ClassBuilder<ModeSign>& b) {
    b.Field("Easy", &ModeSign::Easy)
        .Field("Normal", &ModeSign::Normal)
        .Field("Hard", &ModeSign::Hard)
        .Field("BonusImage", &ModeSign::BonusImage)
        .Field("BonusPictures", &ModeSign::BonusPictures);
}

ZORVA_COMPONENT(ModeSign)

}  // namespace zorva
