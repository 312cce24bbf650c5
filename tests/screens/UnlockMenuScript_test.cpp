/*
 * Checks when a mode button in a menu unlocks, mostly on a small scene assembled from a list of
 * switches. The switches name a stage and one or more difficulties, and the matching counters in
 * the progress record decide. Tests set the counters, enter the scene and run a frame, because the
 * unlocking happens in a frame and not on entry. The last test uses the real main menu to show
 * what a tap on a locked and on an open button does.
 */
#include "screens/UnlockMenuScript.hpp"

#include <gtest/gtest.h>

#include <map>

#include "screens/ScreenGame.hpp"

namespace zorva {
namespace {

using test::ScreenGame;

// One mode button, locked as laid out, with the given switches set.
std::string ModeButtonScene(const std::vector<std::string>& switches) {
    std::string s =
        "object Mode\n  component Button\n    interactable = false\n"
        "  component UnlockMenuScript\n";
    // The switches must directly follow the UnlockMenuScript line at field indentation to become
    // its fields: {"Level2", "Normal"} adds "Level2 = true" and "Normal = true".
    for (const std::string& name : switches)
        s += "    " + name + " = true\n";
    s += "    LockedImage = Mode/Lock\n    theButton = Mode\nobject Mode/Lock\n";
    return s;
}

bool Unlocked(ScreenGame& game) {
    // The hidden lock picture decides the result, and the button's input must agree with it.
    bool open = !game.Shown("Mode/Lock");
    EXPECT_EQ(game.Get<zorva::Button>("Mode").interactable, open) << "lock and input disagree";
    return open;
}

// Each case has a game of its own: the progress record is one per run.
TEST(UnlockMenu, TheSwitchedPairsCounterAboveZeroUnlocks) {
    struct Case {
        const char* name;
        std::vector<std::string> switches;
        std::map<std::string, int> counters;
        bool unlocked;
    };
    // A stage and a difficulty are both needed, and with two difficulties either will do: Level1
    // with Easy and Hard opens on L1H = 1 but not on L1N = 1.
    const std::vector<Case> cases = {
        {"Level 2 Normal open", {"Level2", "Normal"}, {{"L2N", 1}}, true},
        {"Level 2 Normal closed, neighbours open",
         {"Level2", "Normal"},
         {{"L2E", 1}, {"L2H", 1}, {"L1N", 1}, {"L3N", 1}},
         false},
        {"Bonus Level 4 Easy", {"Bonus4", "Easy"}, {{"BL4E", 3}}, true},
        {"Level 1 Easy or Hard, by Hard",
         {"Level1", "Easy", "Hard"},
         {{"L1E", 0}, {"L1H", 1}},
         true},
        {"Level 1 Easy or Hard, by Easy", {"Level1", "Easy", "Hard"}, {{"L1E", 2}}, true},
        {"Level 1 Easy or Hard, by Normal",
         {"Level1", "Easy", "Hard"},
         {{"L1E", 0}, {"L1N", 1}},
         false},
        {"stage switch only", {"Level3"}, {{"L3E", 1}, {"L3N", 1}, {"L3H", 1}}, false},
        {"difficulty switch only", {"Hard"}, {{"L1H", 1}, {"BL2H", 1}, {"BL4H", 1}}, false},
        {"counter below zero", {"Bonus2", "Normal"}, {{"BL2N", -1}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenGame game;
        game.AddScene("Menu", ModeButtonScene(c.switches));
        // Clears the 1s set by the boot scene, so only the counters a case lists can unlock.
        game.progress().unlockCounters.fill(0);
        for (auto& [counter, value] : c.counters)
            game.progress().Counter(*ModeByCounter(counter)) = value;
        game.Enter("Menu");
        game.Frames(1);
        EXPECT_EQ(Unlocked(game), c.unlocked);
    }
}

TEST(UnlockMenu, ItUnlocksInTheFirstFrameTheCounterIsAboveZeroAndStaysUnlocked) {
    ScreenGame game;
    game.AddScene("Menu", ModeButtonScene({"Level2", "Normal"}));
    game.Enter("Menu");
    game.Frames(3);
    EXPECT_FALSE(Unlocked(game));
    game.progress().Counter(Mode::Lev2N) = 1;
    game.Frames(1);
    EXPECT_TRUE(Unlocked(game));
    // Unlocking is one-way within a visit: a counter back at 0 doesn't lock the button again.
    game.progress().Counter(Mode::Lev2N) = 0;
    game.Frames(3);
    EXPECT_TRUE(Unlocked(game));
    // Entering the menu again starts locked.
    game.Enter("Menu");
    EXPECT_FALSE(Unlocked(game));
}

TEST(UnlockMenu, InTheMenuAnOpenModeButtonSelectsItsModeAndALockedOneDoesNothing) {
    ScreenGame game;
    game.AddScene("LevelSelectionScene", test::kLevelStub);
    game.Enter("MainMenuScene");
    game.RunFor(1);  // the panel has opened
    game.Tap("Canvas/Modes/Level1Normal");
    EXPECT_EQ(game.engine.sceneName(), "MainMenuScene");
    EXPECT_FALSE(game.progress().Flag(Mode::Lev1N));
    // The boot scene sets L1E to 1, which makes this button open, while Level1Normal above is
    // still at 0.
    game.Tap("Canvas/Modes/Level1Easy");
    EXPECT_EQ(game.engine.sceneName(), "LevelSelectionScene");
    EXPECT_TRUE(game.progress().Flag(Mode::Lev1E));
    EXPECT_EQ(game.progress().MaxCount, 1);
}

}  // namespace
}  // namespace zorva
