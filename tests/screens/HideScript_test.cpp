/*
 * Runs the main menu in a simulated game and checks that the intro logo plays once per run: it
 * stays for its two-second animation, then disappears together with its background while isStart
 * turns false, and a later visit to the menu shows neither.
 */
#include "screens/HideScript.hpp"

#include <gtest/gtest.h>

#include "screens/ScreenGame.hpp"

namespace zorva {
namespace {

using test::ScreenGame;

bool IntroShown(ScreenGame& game) {
    bool logo = game.Shown("Intro/Logo");
    EXPECT_EQ(game.Shown("Intro/Background"), logo) << "the logo and its background part";
    return logo;
}

TEST(IntroLogo, PlaysToItsEndOnceThenHidesWithItsBackground) {
    ScreenGame game;
    game.Enter("MainMenuScene");
    game.RunFor(1.9);  // the animation lasts 2 s
    EXPECT_TRUE(IntroShown(game));
    EXPECT_TRUE(game.progress().isStart);
    game.RunFor(0.2);
    EXPECT_FALSE(IntroShown(game));
    EXPECT_FALSE(game.progress().isStart);
}

TEST(IntroLogo, ALaterVisitInTheSameRunShowsNeitherLogoNorBackground) {
    ScreenGame game;
    game.Enter("MainMenuScene");
    // Outlasts the animation, so the first visit's intro has ended before the menu is left.
    game.RunFor(2.5);
    game.AddScene("Elsewhere", test::kLevelStub);
    game.Enter("Elsewhere");
    game.Enter("MainMenuScene");
    // Already before the scene's first frame, as the scene is first drawn.
    EXPECT_FALSE(IntroShown(game));
    game.Frames(1);
    EXPECT_FALSE(IntroShown(game));
}

}  // namespace
}  // namespace zorva
