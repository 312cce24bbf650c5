#include "screens/LevelButtonScript.hpp"

#include <array>

#include "engine/Engine.hpp"
#include "model/Session.hpp"
#include "screens/LevelControl.hpp"

namespace zorva {

namespace {
// The stage pictures, by stage: the regular stages have one each, the bonus stages share Image0.
constexpr std::array<Ref<Object> LevelButtonScript::*, kStageCount> kStagePictures{
    &LevelButtonScript::Image1, &LevelButtonScript::Image2, &LevelButtonScript::Image3,
    &LevelButtonScript::Image0, &LevelButtonScript::Image0, &LevelButtonScript::Image0,
    &LevelButtonScript::Image0,
};
// kStagePictures is indexed by stage number, so reordering Stage without the table would show
// wrong pictures.
static_assert(Index(Stage::Level3) == 2 && Index(Stage::BLevel1) == 3, "the pictures follow Stage");
}  // namespace

void LevelButtonScript::CheckFields() const {
    // Rejects a button whose Level was left at the default 0 as well as one past kMaxLevels.
    if (Level < 1 || Level > kMaxLevels)
        throw FieldValueError("Level", "value out of range: " + std::to_string(Level) +
                                           " (levels are 1 to " + std::to_string(kMaxLevels) + ")");
}

void LevelButtonScript::OnStart() {
    LevelCheck();
    ImageActive();
    CheckingStars();
    StarActivate();
    CheckUnlocked();
}

PlayedStage& LevelButtonScript::Played() const { return Session::Of(engine()).Stage(); }

void LevelButtonScript::Replay() {
    if (!unlocked) return;
    if (auto scene = Played().SceneOf(Level)) engine().LoadScene(*scene);
}

void LevelButtonScript::LevelCheck() {
    if (!Played().Has(Level)) object().SetShown(false);
}

// A list shows as a bonus stage: its picture is in the one the bonus stages share
// (ModeSign puts it there).
void LevelButtonScript::ImageActive() {
    DeactiveImages();
    for (Stage stage : Played().ShownStages())
        (this->*kStagePictures[Index(stage)])->SetShown(true);
}

void LevelButtonScript::DeactiveImages() {
    for (Ref<Object>* image : {&Image0, &Image1, &Image2, &Image3})
        (*image)->SetShown(false);
}

void LevelButtonScript::CheckingStars() {
    if (auto stars = Played().ShownStars(Level)) pStarNumber = *stars;
}

void LevelButtonScript::StarActivate() {
    // A result of 0 (or anything but 1 to 3) leaves the stars as the scene lays them out.
    if (pStarNumber < 1 || pStarNumber > 3) return;
    Star1->SetShown(true);
    // A result of 2 shows the first two stars and hides the third.
    Star2->SetShown(pStarNumber >= 2);
    Star3->SetShown(pStarNumber >= 3);
}

void LevelButtonScript::CheckUnlocked() {
    if (Played().Open(Level)) UnlockedLevel();
}

void LevelButtonScript::UnlockedLevel() {
    unlocked = true;
    LockedImage->SetShown(false);
}

void LevelButtonScript::Bind(ClassBuilder<LevelButtonScript>& b) {
    b.Field("Level", &LevelButtonScript::Level)
        .Field("LockedImage", &LevelButtonScript::LockedImage)
        .Field("Star1", &LevelButtonScript::Star1)
        .Field("Star2", &LevelButtonScript::Star2)
        .Field("Star3", &LevelButtonScript::Star3)
        .Field("Image0", &LevelButtonScript::Image0)
        .Field("Image1", &LevelButtonScript::Image1)
        .Field("Image2", &LevelButtonScript::Image2)
        .Field("Image3", &LevelButtonScript::Image3)
        .Operation("Replay", &LevelButtonScript::Replay);
}

}  // namespace zorva
