/*
 * On start, reads the session's played stage and fills the sign from it. The badge is set first,
 * so it shows even when no picture follows. A list's own picture then takes precedence over a
 * bonus stage's, as both are written to BonusImage.
 */
#include "screens/ModeSign.hpp"

#include "engine/Engine.hpp"
#include "model/Session.hpp"
#include "screens/WordsCard.hpp"

namespace zorva {

namespace {
// Bonus Level 1 to 4 follow one another in the stage order.
constexpr size_t BonusNumber(Stage stage) { return Index(stage) - Index(Stage::BLevel1); }
}  // namespace

void ModeSign::OnStart() {
    PlayedStage& played = Session::Of(engine()).Stage();
    auto difficulty = played.ShownDifficulty();
    if (!difficulty) {
        engine().Log("ModeSign: no mode is active");
        return;
    }
    ShowBadge(*difficulty);
    if (auto own = played.OwnPicture()) {
        ShowOwn(*own, played.Name());
        return;
    }
    auto stage = played.ShownStage();
    // Stages before BLevel1 get the badge alone; for them BonusNumber would go below zero and wrap
    // to a huge index.
    if (!stage || *stage < Stage::BLevel1) return;
    size_t bonus = BonusNumber(*stage);
    Picture* picture = BonusImage ? BonusImage->Get<Picture>() : nullptr;
    // The number counts from 0: Bonus Level 3 gives 2, so it needs at least three pictures, and
    // the log adds the 1 back.
    if (!picture || bonus >= BonusPictures.size()) {
        engine().Log("ModeSign: no picture for Bonus Level " + std::to_string(bonus + 1));
        return;
    }
    picture->image = BonusPictures[bonus];
}

void ModeSign::ShowBadge(Difficulty shown) {
    const std::pair<Ref<Object>*, Difficulty> badges[] = {
        {&Easy, Difficulty::Easy}, {&Normal, Difficulty::Normal}, {&Hard, Difficulty::Hard}};
    // Sets each badge that is present, hiding those that don't match.
    for (auto [badge, difficulty] : badges)
        if (*badge) (*badge)->SetShown(shown == difficulty);
}

// A list's picture goes where a bonus stage's would; it is square, as the parent saw it.
void ModeSign::ShowOwn(const std::string& own, const std::string& name) {
    Picture* picture = BonusImage ? BonusImage->Get<Picture>() : nullptr;
    if (!picture) {
        engine().Log("ModeSign: no picture to show the list " + name + " in");
        return;
    }
    picture->image = ListCardPicture(own, name, LanguageOf(engine()).alphabet());
    // Resized for a list only; a bonus stage's picture keeps its laid-out size.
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
