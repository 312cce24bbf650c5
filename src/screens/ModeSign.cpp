#include "screens/ModeSign.hpp"

#include "engine/Engine.hpp"
#include "model/GameControl.hpp"
#include "model/Session.hpp"
#include "play/ListPlay.hpp"
#include "screens/WordsCard.hpp"

namespace zorva {

namespace {
// Bonus Level 1 to 4 follow one another in the stage order.
constexpr size_t BonusNumber(Stage stage) { return Index(stage) - Index(Stage::BLevel1); }
}  // namespace

void ModeSign::OnStart() {
    if (ListStage* list = ListPlay::Current(engine())) {
        ShowList(*list);
        return;
    }
    const ModeRow* active = nullptr;
    for (const ModeRow& row : kModes)
        if (Session::Of(engine()).Record().Flag(row.mode)) active = &row;
    if (!active) {
        engine().Log("ModeSign: no mode is active");
        return;
    }
    ShowBadge(active->difficulty);

    if (active->stage < Stage::BLevel1) return;
    size_t bonus = BonusNumber(active->stage);
    Picture* picture = BonusImage ? BonusImage->Get<Picture>() : nullptr;
    if (!picture || bonus >= BonusPictures.size()) {
        engine().Log("ModeSign: no picture for Bonus Level " + std::to_string(bonus + 1));
        return;
    }
    picture->image = BonusPictures[bonus];
}

void ModeSign::ShowBadge(Difficulty shown) {
    const std::pair<Ref<Object>*, Difficulty> badges[] = {
        {&Easy, Difficulty::Easy}, {&Normal, Difficulty::Normal}, {&Hard, Difficulty::Hard}};
    for (auto [badge, difficulty] : badges)
        if (*badge) (*badge)->SetShown(shown == difficulty);
}

// The list's picture goes where a bonus stage's would; it is square, as the parent saw it.
void ModeSign::ShowList(const ListStage& list) {
    ShowBadge(list.difficulty());
    Picture* picture = BonusImage ? BonusImage->Get<Picture>() : nullptr;
    if (!picture) {
        engine().Log("ModeSign: no picture to show the list " + list.name() + " in");
        return;
    }
    picture->image = ListCardPicture(list.picture(), list.name(), LanguageOf(engine()).alphabet());
    if (auto* area = BonusImage->Get<LayoutRect>()) area->size = ListPictureSize;
}

void ModeSign::Bind(ClassBuilder<ModeSign>& b) {
    b.Field("Easy", &ModeSign::Easy)
        .Field("Normal", &ModeSign::Normal)
        .Field("Hard", &ModeSign::Hard)
        .Field("BonusImage", &ModeSign::BonusImage)
        .Field("BonusPictures", &ModeSign::BonusPictures)
        .Field("ListPictureSize", &ModeSign::ListPictureSize);
}

}  // namespace zorva
