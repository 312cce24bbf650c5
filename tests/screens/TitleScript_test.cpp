#include "screens/TitleScript.hpp"

#include <gtest/gtest.h>

#include "screens/ScreenGame.hpp"

namespace zorva {
namespace {

TEST(TitleScreen, TheMainMenuOpensInTheFirstFrameTheClockReadsTheTitleTime) {
    test::ScreenGame game;
    game.engine.StartWith("TitleScene");
    // Frames of 1/60 s: frame 181 is the first to read 3 seconds.
    game.Frames(180);
    EXPECT_LT(game.engine.time(), 3);
    EXPECT_EQ(game.engine.sceneName(), "TitleScene");
    game.Frames(1);
    EXPECT_EQ(game.engine.sceneName(), "MainMenuScene");
}

}  // namespace
}  // namespace zorva
