/*
 * Drives the results scene from the progress record and checks both what it displays and what it
 * writes back. A test fills in counters and level results, chooses a mode and only then enters the
 * scene, since the labels and opened modes are checked straight after entry. Fireworks, the
 * counting score and the growing unlock lines need frames after that, so those tests step the
 * clock by hand. The last tests follow the opened modes through the save file and into the main
 * menu.
 */
#include "screens/ResultScript.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "screens/ScreenGame.hpp"

namespace zorva {
namespace {

using test::ScreenGame;

// Results that add up to `total`, three stars a level from level 1 on.
void GiveStars(GameControl& progress, Mode mode, int total) {
    // Each level takes up to three stars from what is left, and later levels are written as 0. A
    // total of 31 gives levels 1 to 10 three each and level 11 one. Whatever exceeds three a level
    // is dropped, so keep totals within the mode's maximum.
    for (int level = 1; level <= LevelCount(mode); ++level) {
        progress.Result(mode, level) = std::min(3, total);
        total -= progress.Result(mode, level);
    }
}

std::string Label(ScreenGame& game, const std::string& name) {
    return game.Get<Text>("Canvas/" + name).text;
}

int FireworksShown(ScreenGame& game) {
    int shown = 0;
    // Each shown object adds 1, so the result runs from 0 to 3.
    for (const char* name : {"One", "Two", "Three"})
        shown += game.Shown(std::string("Fireworks/") + name);
    return shown;
}

TEST(ResultScreen, EveryModeNamesItselfAndOpensExactlyTheModesItsUnlockLinesName) {
    struct Case {
        Mode mode;
        const char *title, *unlock1, *unlock2, *max;
        std::set<std::string> opened;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {Mode::BLev1E, "Bonus Level 1 Easy",   "Bonus Level 1 Normal Unlock", "Bonus Level 2 Easy Unlock", "/ 30", {"BL1N", "BL2E"}},
        {Mode::BLev1N, "Bonus Level 1 Normal", "Bonus Level 1 Hard Unlock",   "",                          "/ 30", {"BL1H"}},
        {Mode::BLev1H, "Bonus Level 1 Hard",   "",                            "",                          "/ 30", {}},
        {Mode::BLev2E, "Bonus Level 2 Easy",   "Bonus Level 2 Normal Unlock", "Bonus Level 3 Easy Unlock", "/ 60", {"BL2N", "BL3E"}},
        {Mode::BLev2N, "Bonus Level 2 Normal", "Bonus Level 2 Hard Unlock",   "",                          "/ 60", {"BL2H"}},
        {Mode::BLev2H, "Bonus Level 2 Hard",   "",                            "",                          "/ 60", {}},
        {Mode::BLev3E, "Bonus Level 3 Easy",   "Bonus Level 3 Normal Unlock", "Bonus Level 4 Easy Unlock", "/ 60", {"BL3N", "BL4E"}},
        {Mode::BLev3N, "Bonus Level 3 Normal", "Bonus Level 3 Hard Unlock",   "",                          "/ 60", {"BL3H"}},
        {Mode::BLev3H, "Bonus Level 3 Hard",   "",                            "",                          "/ 60", {}},
        {Mode::BLev4E, "Bonus Level 4 Easy",   "Bonus Level 4 Normal Unlock", "",                          "/ 60", {"BL4N"}},
        {Mode::BLev4N, "Bonus Level 4 Normal", "Bonus Level 4 Hard Unlock",   "",                          "/ 60", {"BL4H"}},
        {Mode::BLev4H, "Bonus Level 4 Hard",   "",                            "",                          "/ 60", {}},
        {Mode::Lev1E,  "Level 1 Easy",         "Level 1 Normal Unlock",       "Level 2 Easy Unlock",       "/ 60", {"L1N", "L2E"}},
        {Mode::Lev1N,  "Level 1 Normal",       "Level 1 Hard Unlock",         "",                          "/ 60", {"L1H"}},
        {Mode::Lev1H,  "Level 1 Hard",         "",                            "",                          "/ 60", {}},
        {Mode::Lev2E,  "Level 2 Easy",         "Level 2 Normal Unlock",       "Level 3 Easy Unlock",       "/ 60", {"L2N", "L3E"}},
        {Mode::Lev2N,  "Level 2 Normal",       "Level 2 Hard Unlock",         "",                          "/ 60", {"L2H"}},
        {Mode::Lev2H,  "Level 2 Hard",         "",                            "",                          "/ 60", {}},
        {Mode::Lev3E,  "Level 3 Easy",         "Level 3 Normal Unlock",       "",                          "/ 60", {"L3N"}},
        {Mode::Lev3N,  "Level 3 Normal",       "Level 3 Hard Unlock",         "",                          "/ 60", {"L3H"}},
        {Mode::Lev3H,  "Level 3 Hard",         "",                            "",                          "/ 60", {}},
    };
    // clang-format on
    ScreenGame game;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // One game serves all the cases, so counters opened by the case before must go, as must
        // the 1s that the boot scene gives L1E and BL1E. Otherwise they would turn up in the
        // opened set.
        game.progress().unlockCounters.fill(0);
        game.Choose(c.mode);
        game.Enter("ResultsScene");
        EXPECT_EQ(Label(game, "Title"), c.title);
        EXPECT_EQ(Label(game, "Unlock1"), c.unlock1);
        EXPECT_EQ(Label(game, "Unlock2"), c.unlock2);
        EXPECT_EQ(Label(game, "MaxScore"), c.max);
        std::set<std::string> opened;
        // Going through every mode, not just the expected ones, also catches a counter opened by
        // mistake.
        for (const ModeRow& row : kModes)
            if (game.progress().Counter(row.mode) != 0) opened.emplace(row.counter);
        EXPECT_EQ(opened, c.opened);
    }
}

TEST(ResultScreen, OpeningAModeKeepsACounterThatIsAlreadyAboveZero) {
    ScreenGame game;
    // Lev1E opens both of these modes, so one visit covers a counter to keep, at 7, and one to
    // raise from 0 to 1.
    game.progress().Counter(Mode::Lev2E) = 7;
    game.progress().Counter(Mode::Lev1N) = 0;
    game.Choose(Mode::Lev1E);
    game.Enter("ResultsScene");
    EXPECT_EQ(game.progress().Counter(Mode::Lev2E), 7);
    EXPECT_EQ(game.progress().Counter(Mode::Lev1N), 1);
}

TEST(ResultScreen, TheTotalSetsOffFireworksOnceInTheFirstFrame) {
    struct Case {
        Mode mode;
        int total, fireworks;
    };
    // The step from one firework to two lies between 30 and 31, and 60 gives three. A full BLev1E,
    // 30 of 30, still gets one: the total counts, not its share of the maximum.
    const Case cases[] = {
        {Mode::Lev2N, 0, 1},  {Mode::Lev1E, 30, 1},  {Mode::Lev1E, 31, 2},
        {Mode::Lev2N, 45, 2}, {Mode::BLev4H, 60, 3}, {Mode::BLev1E, 30, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Row(c.mode).flag) + " " + std::to_string(c.total));
        ScreenGame game;
        GiveStars(game.progress(), c.mode, c.total);
        game.Choose(c.mode);
        game.Enter("ResultsScene");
        // Entering has loaded and started the scene but run none of its frames; the fireworks wait
        // for the first.
        EXPECT_EQ(FireworksShown(game), 0);
        game.Frames(1);
        EXPECT_EQ(FireworksShown(game), c.fireworks);
        EXPECT_TRUE(game.Get<ParticleEffect>("Fireworks/One").playing());
        // The play count is taken after the first frame and compared three seconds later, so an
        // effect started again in any later frame would fail here.
        int plays = game.Get<ParticleEffect>("Fireworks/One").plays();
        game.RunFor(3);
        EXPECT_EQ(game.Get<ParticleEffect>("Fireworks/One").plays(), plays);
        EXPECT_EQ(Label(game, "Score"), std::to_string(c.total));
    }
}

TEST(ResultScreen, AtHalfSpeedTheTotalCountsUpInTwoSecondsAndTheUnlockLinesGrowAFrameBehind) {
    ScreenGame game(0.25);  // frames of a quarter second
    // Lev2N has an empty second unlock line, yet both lines must grow alike.
    GiveStars(game.progress(), Mode::Lev2N, 45);
    game.Choose(Mode::Lev2N);
    game.Enter("ResultsScene");
    // The font size shown is the one worked out in the frame before: 0, 20, then 40 for good.
    for (int size : {0, 20, 40, 40}) {
        game.Frames(1);
        EXPECT_EQ(game.Get<Text>("Canvas/Unlock1").fontSize, size);
        EXPECT_EQ(game.Get<Text>("Canvas/Unlock2").fontSize, size);
    }
    // Four quarter-second frames at half speed reach half the total: 45 * 0.5 = 22.5, shown as 22.
    // Seven frames give 45 * 0.875 = 39.375, shown as 39, and the eighth gives 45.
    EXPECT_EQ(Label(game, "Score"), "22");  // after one second
    game.Frames(3);
    EXPECT_EQ(Label(game, "Score"), "39");
    game.Frames(1);
    EXPECT_EQ(Label(game, "Score"), "45");  // from two seconds on
    // Another two seconds must not carry the score past the total.
    game.Frames(8);
    EXPECT_EQ(Label(game, "Score"), "45");
}

TEST(ResultScreen, WithoutAModeNothingIsWrittenAndTheCountRunsTowardTheScenesValue) {
    ScreenGame game;
    // No Choose before this, so the labels keep the texts laid out in the scene, no counter is
    // raised and no save file appears.
    game.Enter("ResultsScene");
    EXPECT_EQ(Label(game, "Title"), "Results");
    EXPECT_EQ(Label(game, "Unlock1"), "First unlock");
    EXPECT_EQ(Label(game, "MaxScore"), "/ 0");
    EXPECT_EQ(game.progress().Counter(Mode::Lev1N), 0);
    EXPECT_FALSE(std::filesystem::exists(game.progress().SavePath()));
    // With no mode to supply a total, the count takes its target from this field, even when it is
    // set after the scene has started.
    game.Get<ResultScript>("Screen").scoreValue = 12;
    game.RunFor(2.5);
    EXPECT_EQ(Label(game, "Score"), "12");
}

TEST(ResultScreen, TheOpenedModesAreSavedAsSoonAsTheScreenOpensThem) {
    ScreenGame game;
    game.progress().Save();  // an older save, from before the last level was won
    game.Choose(Mode::Lev1E);
    game.Enter("ResultsScene");
    // Load replaces the counters in memory with the saved ones. Had the screen raised them in
    // memory only, the older save would bring Lev1N and Lev2E back to 0.
    game.progress().Load();  // as the menus will
    EXPECT_EQ(game.progress().Counter(Mode::Lev1N), 1);
    EXPECT_EQ(game.progress().Counter(Mode::Lev2E), 1);
}

TEST(ResultScreen, AfterTheResultsAndTheWayBackToTheMenuTheOpenedModesButtonIsUnlocked) {
    ScreenGame game;
    game.progress().Save();
    game.Choose(Mode::Lev1E);
    game.Enter("ResultsScene");
    game.Frames(1);
    game.Tap("Canvas/Menu");
    ASSERT_EQ(game.engine.sceneName(), "MainMenuScene");
    // The buttons are laid out locked and open during a frame of the menu, so one must run before
    // they are checked.
    game.Frames(1);
    // These are the two modes that Lev1E opens.
    for (const char* button : {"Level1Normal", "Level2Easy"}) {
        std::string path = std::string("Canvas/Modes/") + button;
        EXPECT_FALSE(game.Shown(path + "/Lock")) << button;
        EXPECT_TRUE(game.Get<zorva::Button>(path).interactable) << button;
    }
}

}  // namespace
}  // namespace zorva
