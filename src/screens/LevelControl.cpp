/*
 * Turns button taps into scene requests. Next and Replay build the scene's name from Stage and a
 * level number, while the mode operations first write the chosen mode into the session's progress
 * record and then open the level selection.
 */
#include "screens/LevelControl.hpp"

#include "engine/Engine.hpp"
#include "model/GameControl.hpp"
#include "model/Session.hpp"

namespace zorva {

void LevelControl::LoadLevel() { engine().LoadScene(std::string(kLevelSelectionScene)); }

void LevelControl::Next() { engine().LoadScene(LevelSceneName(Stage, NextLevelNum)); }

void LevelControl::Replay() { engine().LoadScene(LevelSceneName(Stage, CurrentLevelNum)); }

void LevelControl::MainMenu() {
    // The request takes effect at the end of the frame, so the save still comes first.
    engine().LoadScene(std::string(kMainMenuScene));
    Session::Of(engine()).Record().Save();
}

void LevelControl::Results() { engine().LoadScene(std::string(kResultsScene)); }

void LevelControl::SelectMode(Mode mode) {
    GameControl& progress = Session::Of(engine()).Record();
    // The flag of each mode in the table is written, not just the chosen one's, so the mode played
    // before is cleared.
    for (const ModeRow& row : kModes)
        progress.Flag(row.mode) = row.mode == mode;
    progress.MaxCount = Row(mode).maxCount;
    LoadLevel();
}

void LevelControl::Bind(ClassBuilder<LevelControl>& b) {
    b.Field("Stage", &LevelControl::Stage)
        .Field("CurrentLevelNum", &LevelControl::CurrentLevelNum)
        .Field("NextLevelNum", &LevelControl::NextLevelNum);
    // The mode is captured by value, so each operation keeps the mode of its own row.
    for (const ModeRow& row : kModes)
        b.Operation(std::string(row.operation),
                    [mode = row.mode](LevelControl& c) { c.SelectMode(mode); });
    b.Operation("LoadLevel", &LevelControl::LoadLevel)
        .Operation("Next", &LevelControl::Next)
        .Operation("Replay", &LevelControl::Replay)
        .Operation("MainMenu", &LevelControl::MainMenu)
        .Operation("Results", &LevelControl::Results);
}

}  // namespace zorva
