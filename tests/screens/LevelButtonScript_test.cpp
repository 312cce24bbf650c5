/*
 * Generates a level-selection scene as text, loads it into a simulated game under a chosen mode
 * and checks what the buttons show and what a tap does. The mode picks the stage, and with it the
 * number of buttons, the picture and the scene a tap loads; locks and stars come from that mode's
 * own progress. Progress and mode are set before the scene is entered, since the buttons are read
 * right after entry. The last test loads a scene with a bad level number and examines the error.
 */
#include "screens/LevelButtonScript.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "screens/ScreenGame.hpp"

namespace zorva {
namespace {

using test::ScreenGame;

// The level-selection screen: buttons 1 to 20 in a grid, each with its lock, three
// stars (laid out hidden, or shown to see that a result of 0 leaves them) and four
// stage pictures.
std::string LevelSelectionScene(bool starsShown = false) {
    std::ostringstream o;
    o << "object Grid\n";
    for (int n = 1; n <= 20; ++n) {
        std::string b = "Grid/L" + std::to_string(n);
        // Five buttons to a row: button 7 has column (7 - 1) % 5 = 1 and row (7 - 1) / 5 = 1, so
        // it sits at 340, 280. The steps of 200 and 160 exceed the size of 100, so no two buttons
        // overlap and a tap has one target.
        o << "object " << b << "\n  position = " << 140 + 200 * ((n - 1) % 5) << ", "
          << 120 + 160 * ((n - 1) / 5) << "\n  component LayoutRect\n    size = 100, 100\n"
          << "  component Button\n  component LevelButtonScript\n    Level = " << n << "\n"
          << "    LockedImage = " << b << "/Lock\n";
        for (int s = 1; s <= 3; ++s)
            o << "    Star" << s << " = " << b << "/Star" << s << "\n";
        for (int i = 0; i <= 3; ++i)
            o << "    Image" << i << " = " << b << "/Image" << i << "\n";
        o << "object " << b << "/Lock\n";
        for (int s = 1; s <= 3; ++s)
            o << "object " << b << "/Star" << s << "\n  shown = " << (starsShown ? "true" : "false")
              << "\n";
        for (int i = 0; i <= 3; ++i)
            o << "object " << b << "/Image" << i << "\n";
        o << "bind " << b << " -> " << b << ".Replay\n";
    }
    return o.str();
}

std::string Button(int n) { return "Grid/L" + std::to_string(n); }

class LevelButtonTest : public ::testing::Test {
  protected:
    void SetUp() override { game.AddScene("LevelSelectionScene", LevelSelectionScene()); }
    void Open(Mode mode) {
        game.Choose(mode);
        game.Enter("LevelSelectionScene");
    }
    bool Locked(int n) { return game.Shown(Button(n) + "/Lock"); }
    ScreenGame game;
};

TEST_F(LevelButtonTest, BonusLevel1HidesButtons11To20AndOtherStagesShowAll) {
    for (Mode mode : {Mode::BLev1E, Mode::BLev1H, Mode::Lev2N, Mode::BLev4E}) {
        SCOPED_TRACE(std::string(Row(mode).flag));
        Open(mode);
        int shown = 0;
        for (int n = 1; n <= 20; ++n)
            shown += game.Shown(Button(n));
        int levels = Row(Row(mode).stage).levelCount;
        EXPECT_EQ(shown, levels);
        // The count alone would not tell which buttons are hidden. A stage of 10 must show button
        // 10 and hide 11; a stage of 20 has no later button to test.
        EXPECT_TRUE(game.Shown(Button(levels)));
        EXPECT_TRUE(levels == 20 || !game.Shown(Button(11)));
    }
}

TEST_F(LevelButtonTest, TheUnlockCounterOpensTheButtonsUpToIt) {
    struct Case {
        Mode mode;
        int counter, open;
    };
    // The counter is the highest open level, capped by the stage: 21 opens all 20 buttons, 11
    // opens the 10 of Bonus Level 1, and 0 leaves even button 1 locked.
    const Case cases[] = {
        {Mode::Lev1E, 5, 5}, {Mode::Lev2H, 21, 20}, {Mode::BLev3N, 0, 0}, {Mode::BLev1N, 11, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Row(c.mode).flag) + " at " + std::to_string(c.counter));
        game.progress().unlockCounters.fill(30);  // other modes' counters must not count
        game.progress().Counter(c.mode) = c.counter;
        Open(c.mode);
        for (int n = 1; n <= Row(Row(c.mode).stage).levelCount; ++n)
            EXPECT_EQ(Locked(n), n > c.open) << "button " << n;
    }
}

TEST_F(LevelButtonTest, OnlyAnOpenLevelLoadsOnATap) {
    game.AddScene("A5", test::kLevelStub);
    // Level 6 has a scene too, so a tap that got past the lock would be seen to load it.
    game.AddScene("A6", test::kLevelStub);
    game.progress().Counter(Mode::Lev1E) = 5;
    Open(Mode::Lev1E);
    game.Tap(Button(6));
    EXPECT_EQ(game.engine.sceneName(), "LevelSelectionScene");
    game.Tap(Button(5));
    EXPECT_EQ(game.engine.sceneName(), "A5");
}

TEST_F(LevelButtonTest, ATapLoadsTheLevelOfTheActiveModesStage) {
    const std::pair<Mode, const char*> cases[] = {
        {Mode::Lev2H, "B7"}, {Mode::BLev4E, "BL4S7"}, {Mode::BLev1N, "BL1S7"}, {Mode::Lev3E, "C7"}};
    for (auto [mode, scene] : cases) {
        SCOPED_TRACE(scene);
        game.AddScene(scene, test::kLevelStub);
        game.progress().Counter(mode) = 7;
        Open(mode);
        game.Tap(Button(7));
        EXPECT_EQ(game.engine.sceneName(), scene);
    }
}

TEST_F(LevelButtonTest, TheStarsFollowTheModesOwnResult) {
    struct Case {
        int result;
        bool laidOut;  // the stars as the scene lays them out
        bool star1, star2, star3;
    };
    // A result of 0 leaves the stars as laid out, which is why it appears with both layouts.
    // Results 1 to 3 show that many stars, and 1 also hides stars that were laid out shown. A 4
    // lies beyond the three stars and brings up none.
    const Case cases[] = {
        {0, false, false, false, false}, {0, true, true, true, true},
        {1, true, true, false, false},   {2, false, true, true, false},
        {3, false, true, true, true},    {4, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("result " + std::to_string(c.result) + (c.laidOut ? ", stars laid out" : ""));
        // Replaces the scene that SetUp added under the same name.
        game.AddScene("LevelSelectionScene", LevelSelectionScene(c.laidOut));
        // Level 13 of every other mode holds another result, which must not show.
        for (const ModeRow& row : kModes)
            if (LevelCount(row.mode) >= 13)
                game.progress().Result(row.mode, 13) = c.result == 3 ? 1 : 3;
        // Has to follow the loop, which wrote a differing result into this mode's slot as well.
        game.progress().Result(Mode::BLev2N, 13) = c.result;
        Open(Mode::BLev2N);
        EXPECT_EQ(game.Shown(Button(13) + "/Star1"), c.star1);
        EXPECT_EQ(game.Shown(Button(13) + "/Star2"), c.star2);
        EXPECT_EQ(game.Shown(Button(13) + "/Star3"), c.star3);
    }
}

TEST_F(LevelButtonTest, TheBonusStagesShareOnePictureEachRegularStageHasItsOwn) {
    const std::pair<Mode, int> cases[] = {
        {Mode::BLev1E, 0}, {Mode::BLev2N, 0}, {Mode::BLev3H, 0}, {Mode::BLev4E, 0},
        {Mode::Lev1N, 1},  {Mode::Lev2E, 2},  {Mode::Lev3H, 3},
    };
    for (auto [mode, picture] : cases) {
        SCOPED_TRACE(std::string(Row(mode).flag));
        Open(mode);
        for (int i = 0; i <= 3; ++i)
            EXPECT_EQ(game.Shown(Button(4) + "/Image" + std::to_string(i)), i == picture) << i;
    }
}

TEST(LevelButtonScript, ALevelNumberNoStageHasIsRefusedWhenTheSceneLoads) {
    for (int level : {0, 21, -3}) {
        ScreenGame game;
        std::string text = LevelSelectionScene();
        std::string first = "    Level = 1\n";
        // The first match belongs to button 1, whose Level is the eighth line of the generated
        // text; that is the line number the error must carry.
        text.replace(text.find(first), first.size(), "    Level = " + std::to_string(level) + "\n");
        game.AddScene("LevelSelectionScene", text);
        try {
            game.engine.StartWith("LevelSelectionScene");
            // Reached only if loading did not throw. The failure is not fatal, so the remaining
            // levels are still tried.
            ADD_FAILURE() << level;
        } catch (const SceneError& e) {
            EXPECT_EQ(e.line(), 8) << e.what();
            EXPECT_EQ(e.field(), "Level") << e.what();
            EXPECT_EQ(e.message(),
                      "value out of range: " + std::to_string(level) + " (levels are 1 to 20)");
        }
    }
}

}  // namespace
}  // namespace zorva
