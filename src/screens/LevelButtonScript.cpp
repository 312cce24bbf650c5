#include "screens/LevelButtonScript.hpp"

#include <array>

#include "engine/Engine.hpp"
#include "model/GameControl.hpp"
#include "model/Session.hpp"
#include "play/ListPlay.hpp"
#include "screens/LevelControl.hpp"
#include "screens/ScreenModes.hpp"

namespace zorva {

namespace {
bool Active(const Component& c, Mode mode) { return Session::Of(c.engine()).Record().Flag(mode); }
const StageRow& StageOf(Mode mode) { return Row(Row(mode).stage); }

// The stage pictures, by stage: the regular stages have one each, the bonus stages share Image0.
constexpr std::array<Ref<Object> LevelButtonScript::*, kStageCount> kStagePictures{
    &LevelButtonScript::Image1, &LevelButtonScript::Image2, &LevelButtonScript::Image3,
    &LevelButtonScript::Image0, &LevelButtonScript::Image0, &LevelButtonScript::Image0,
    &LevelButtonScript::Image0,
};
static_assert(Index(Stage::Level3) == 2 && Index(Stage::BLevel1) == 3, "the pictures follow Stage");
}  // namespace

void LevelButtonScript::CheckFields() const {
    if (Level < 1 || Level > kMaxLevels)
        throw FieldValueError("Level", "value out of range: " + std::to_string(Level) +
                                           " (levels are 1 to " + std::to_string(kMaxLevels) + ")");
}

void LevelButtonScript::OnStart() {
    if (ListStage* list = ListPlay::Current(engine())) {
        ListStart(*list);
        return;
    }
    LevelCheck();
    ImageActive();
    CheckingStars();
    StarActivate();
    CheckUnlocked();
}

void LevelButtonScript::Replay() {
    if (!unlocked) return;
    if (ListStage* list = ListPlay::Current(engine())) {
        engine().LoadScene(LevelSceneName(ListScenePrefix(list->listId()), Level));
        return;
    }
    for (const ScreenModeRow& row : kScreenModes)
        if (Active(*this, row.mode))
            engine().LoadScene(LevelSceneName(StageOf(row.mode).scenePrefix, Level));
}

void LevelButtonScript::LevelCheck() {
    GameControl& progress = Session::Of(engine()).Record();
    for (const ScreenModeRow& row : kScreenModes)
        if (Active(*this, row.mode) && progress.LevelCount(StageOf(row.mode).stage) < Level)
            object().SetShown(false);
}

void LevelButtonScript::ImageActive() {
    DeactiveImages();
    for (const ScreenModeRow& row : kScreenModes)
        if (Active(*this, row.mode))
            (this->*kStagePictures[Index(Row(row.mode).stage)])->SetShown(true);
}

void LevelButtonScript::DeactiveImages() {
    for (Ref<Object>* image : {&Image0, &Image1, &Image2, &Image3})
        (*image)->SetShown(false);
}

void LevelButtonScript::CheckingStars() {
    GameControl& progress = Session::Of(engine()).Record();
    for (const ScreenModeRow& row : kScreenModes)
        if (Active(*this, row.mode) && Level >= 1 && Level <= LevelCount(row.mode))
            pStarNumber = progress.Result(row.mode, Level);
}

void LevelButtonScript::StarActivate() {
    // A result of 0 (or anything but 1 to 3) leaves the stars as the scene lays them out.
    if (pStarNumber < 1 || pStarNumber > 3) return;
    Star1->SetShown(true);
    Star2->SetShown(pStarNumber >= 2);
    Star3->SetShown(pStarNumber >= 3);
}

void LevelButtonScript::CheckUnlocked() {
    GameControl& progress = Session::Of(engine()).Record();
    for (const ScreenModeRow& row : kScreenModes)
        if (Active(*this, row.mode) && progress.Counter(row.mode) >= Level) UnlockedLevel();
}

void LevelButtonScript::UnlockedLevel() {
    unlocked = true;
    LockedImage->SetShown(false);
}

// A list is a stage of as many levels as words; its picture is shown in the one the
// bonus stages share (ModeSign puts it there), its stars and locks are the list's.
void LevelButtonScript::ListStart(const ListStage& list) {
    if (Level > list.levels()) object().SetShown(false);
    DeactiveImages();
    Image0->SetShown(true);
    pStarNumber = list.Stars(Level);
    StarActivate();
    if (list.Reached() >= Level) UnlockedLevel();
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
