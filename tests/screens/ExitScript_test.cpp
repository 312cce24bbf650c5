#include "screens/ExitScript.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "screens/ScreenGame.hpp"

namespace zorva {
namespace {

using test::ScreenGame;

class QuitDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.Enter("MainMenuScene");
        game.Frames(1);
    }
    void PressBack() {
        game.backend.PressBack();
        game.Frames(1);
    }
    // The dialog shown, taking touches, its buttons accepting input, and the game paused.
    bool DialogOpen() {
        auto& dialog = game.Get<PanelGroup>("Canvas/Quit");
        bool open = dialog.opacity == 1;
        EXPECT_EQ(dialog.catchesTouches, open);
        EXPECT_EQ(game.Get<Button>("Canvas/Quit/Yes").interactable, open);
        EXPECT_EQ(game.Get<Button>("Canvas/Quit/No").interactable, open);
        EXPECT_EQ(game.engine.speed(), open ? 0 : 1);
        EXPECT_TRUE(open || dialog.opacity == 0);
        return open;
    }
    bool Logged(const std::string& line) {
        auto& log = game.backend.log();
        return std::find(log.begin(), log.end(), line) != log.end();
    }
    int SavedCounter() {
        // What is on disk, seen through a load.
        int inMemory = game.progress().Counter(Mode::Lev3E);
        game.progress().Load();
        int saved = game.progress().Counter(Mode::Lev3E);
        game.progress().Counter(Mode::Lev3E) = inMemory;
        return saved;
    }
    ScreenGame game;
};

TEST_F(QuitDialogTest, TheBackKeySavesThenShowsTheDialogAndPauses) {
    EXPECT_FALSE(DialogOpen());
    game.progress().Counter(Mode::Lev3E) = 4;
    PressBack();
    EXPECT_TRUE(DialogOpen());
    game.progress().Counter(Mode::Lev3E) = 9;
    EXPECT_EQ(SavedCounter(), 4);
}

TEST_F(QuitDialogTest, AFailingSaveStillOpensTheDialog) {
    game.engine.SetPersistentDataPath(game.save / "no/such/folder");
    PressBack();
    EXPECT_TRUE(DialogOpen());
    EXPECT_NE(game.backend.log().back().find("cannot save progress"), std::string::npos);
}

TEST_F(QuitDialogTest, TheBackKeyAgainSavesAgainAndStaysPaused) {
    game.progress().Counter(Mode::Lev3E) = 4;
    PressBack();
    game.progress().Counter(Mode::Lev3E) = 6;
    PressBack();
    EXPECT_TRUE(DialogOpen());
    EXPECT_EQ(SavedCounter(), 6);
}

TEST_F(QuitDialogTest, ThePauseStopsTheGameClockAndNoResumesIt) {
    PressBack();
    // The clock stands at the time of the back key's frame.
    double paused = game.engine.time();
    game.Frames(300);  // five seconds
    EXPECT_EQ(game.engine.time(), paused);
    // The intro logo's two seconds stand still too.
    EXPECT_TRUE(game.Shown("Intro/Logo"));
    game.Tap("Canvas/Quit/No");
    EXPECT_FALSE(DialogOpen());
    game.RunFor(2);
    EXPECT_GT(game.engine.time(), paused);
    EXPECT_FALSE(game.Shown("Intro/Logo"));
}

// The pause belongs to the open dialog, whatever scene shows it: a back key in the frame
// that leaves the scene opens the next one with its dialog shown and the game paused.
TEST_F(QuitDialogTest, ASceneOpenedInTheFrameOfTheBackKeyOpensWithTheDialogShown) {
    uint64_t scene = game.engine.sceneSerial();
    game.engine.LoadScene("MainMenuScene");
    PressBack();
    ASSERT_EQ(game.engine.sceneSerial(), scene + 1);
    EXPECT_TRUE(DialogOpen());
    double paused = game.engine.time();
    game.Frames(120);
    EXPECT_EQ(game.engine.time(), paused);
    EXPECT_TRUE(DialogOpen());
    game.Tap("Canvas/Quit/No");
    EXPECT_FALSE(DialogOpen());
    game.Frames(2);
    EXPECT_GT(game.engine.time(), paused);
}

TEST_F(QuitDialogTest, YesWritesWorkingToTheLogAndQuits) {
    PressBack();
    game.Tap("Canvas/Quit/Yes");
    EXPECT_TRUE(Logged("working"));
    EXPECT_TRUE(game.engine.quitRequested());
}

TEST_F(QuitDialogTest, TheHiddenDialogTakesNoTaps) {
    game.Tap("Canvas/Quit/Yes");
    EXPECT_FALSE(Logged("working"));
    EXPECT_FALSE(game.engine.quitRequested());
    PressBack();
    game.Tap("Canvas/Quit/No");
    game.Tap("Canvas/Quit/Yes");
    EXPECT_FALSE(game.engine.quitRequested());
}

}  // namespace
}  // namespace zorva
