/*
 * Unlocks a menu button once progress allows it. Every frame the stage and difficulty switches
 * that are on are paired, each pair is looked up as a mode, and a counter above 0 in the session's
 * record hides the lock picture and lets the button take input. Nothing here locks the button
 * again, so its locked look has to be set up beforehand.
 */
#include "screens/UnlockMenuScript.hpp"

#include <array>
#include <stdexcept>
#include <utility>

#include "model/GameControl.hpp"
#include "model/Session.hpp"

namespace zorva {

namespace {
using Switch = bool UnlockMenuScript::*;

// The switches in the order they are tested, with the stage or difficulty each names.
constexpr std::array<std::pair<Switch, Stage>, kStageCount> kStageSwitches{{
    {&UnlockMenuScript::Level1, Stage::Level1},
    {&UnlockMenuScript::Level2, Stage::Level2},
    {&UnlockMenuScript::Level3, Stage::Level3},
    {&UnlockMenuScript::Bonus1, Stage::BLevel1},
    {&UnlockMenuScript::Bonus2, Stage::BLevel2},
    {&UnlockMenuScript::Bonus3, Stage::BLevel3},
    {&UnlockMenuScript::Bonus4, Stage::BLevel4},
}};
constexpr std::array<std::pair<Switch, Difficulty>, 3> kDifficultySwitches{{
    {&UnlockMenuScript::Easy, Difficulty::Easy},
    {&UnlockMenuScript::Normal, Difficulty::Normal},
    {&UnlockMenuScript::Hard, Difficulty::Hard},
}};

// Searches kModes for the row with both values. A missing pair throws, so a gap in the table is
// noticed and not taken for a locked mode.
Mode ModeOf(Stage stage, Difficulty difficulty) {
    for (const ModeRow& row : kModes)
        if (row.stage == stage && row.difficulty == difficulty) return row.mode;
    throw std::logic_error("the mode table lacks a stage and difficulty pair");
}
}  // namespace

void UnlockMenuScript::OnFrame() { CheckUnlocked(); }

// With Level2 and Easy on, the counter of the Level2 Easy mode decides. With several switches on,
// one counted pair is enough; a stage without a difficulty, or the reverse, never unlocks.
// Repeating this each frame is harmless, as UnlockedLevel sets the same two values again.
void UnlockMenuScript::CheckUnlocked() {
    GameControl& progress = Session::Of(engine()).Record();
    for (auto [stageOn, stage] : kStageSwitches) {
        if (!(this->*stageOn)) continue;
        for (auto [difficultyOn, difficulty] : kDifficultySwitches)
            if (this->*difficultyOn && progress.Counter(ModeOf(stage, difficulty)) > 0)
                UnlockedLevel();
    }
}

void UnlockMenuScript::UnlockedLevel() {
    LockedImage->SetShown(false);
    theButton->interactable = true;
}

void UnlockMenuScript::Bind(ClassBuilder<UnlockMenuScript>& b) {
    b.Field("Level1", &UnlockMenuScript::Level1)
        .Field("Level2", &UnlockMenuScript::Level2)
        .Field("Level3", &UnlockMenuScript::Level3)
        .Field("Bonus1", &UnlockMenuScript::Bonus1)
        .Field("Bonus2", &UnlockMenuScript::Bonus2)
        .Field("Bonus3", &UnlockMenuScript::Bonus3)
        .Field("Bonus4", &UnlockMenuScript::Bonus4)
        .Field("Easy", &UnlockMenuScript::Easy)
        .Field("Normal", &UnlockMenuScript::Normal)
        .Field("Hard", &UnlockMenuScript::Hard)
        .Field("LockedImage", &UnlockMenuScript::LockedImage)
        .Field("theButton", &UnlockMenuScript::theButton);
}

}  // namespace zorva
