// The game from the title to the next level with a keyboard alone: Tab to a button,
// Enter to press it, letters typed for the choice tiles.
#include <gtest/gtest.h>

#include "ShippedGame.hpp"

namespace zorva {
namespace {

using test::ShippedGame;

class KeyboardPlay : public ::testing::Test {
  protected:
    // Tab until the focus is on `path`, then Enter; false if Tab never reaches it.
    bool PressByTab(const std::string& path) {
        for (int i = 0; i < 60; ++i) {
            Object* f = game.engine.focused();
            if (f && f->Path() == path) {
                game.backend.PressFocusKey(FocusKey::Press);
                game.Frames(2);
                return true;
            }
            game.backend.PressFocusKey(FocusKey::Next);
            game.Frames(1);
        }
        return false;
    }
    ShippedGame game;
};

TEST_F(KeyboardPlay, FromTheTitleThroughALevelWonToTheNextLevel) {
    game.Boot();
    ASSERT_TRUE(game.UntilScene("MainMenuScene"));
    ASSERT_TRUE(game.StepUntil(
        [&] { return game.Get<Animator>("Modes").CurrentStateName() == "Open"; }, 2));
    game.Frames(1);
    ASSERT_TRUE(PressByTab("Modes/Level1Easy"));
    ASSERT_EQ(game.engine.sceneName(), "LevelSelectionScene") << game.Log();
    ASSERT_TRUE(PressByTab("Grid/Level1"));
    ASSERT_EQ(game.engine.sceneName(), "A1") << game.Log();

    // A letter no tile shows does nothing; the one asked for is found.
    ASSERT_TRUE(game.StepUntil([&] { return game.level().playGame; }));
    game.Frames(1);
    int found = game.level().CompleteCount;
    game.backend.Type('q');
    game.Frames(2);
    EXPECT_EQ(game.level().CompleteCount, found);
    while (game.level().canvas->opacity != 1 && game.engine.time() < 120) {
        if (!game.level().playGame || game.voice().IsPlaying()) {
            game.Frames(1);
            continue;
        }
        game.backend.Type(game.Expected()[0]);
        game.Frames(2);
    }
    ASSERT_EQ(game.level().canvas->opacity, 1) << "the level was never won";
    ASSERT_TRUE(game.StepUntil([&] { return game.Get<Button>("EndPanel/Next").interactable; }));
    ASSERT_TRUE(PressByTab("EndPanel/Next"));
    EXPECT_EQ(game.engine.sceneName(), "A2") << game.Log();
}

}  // namespace
}  // namespace zorva
