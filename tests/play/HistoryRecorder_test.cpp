// A level played on the shipped data lands in the child's history: the word, the
// letters asked for, the wrong taps, the time and the stars.
#include "play/HistoryRecorder.hpp"

#include <gtest/gtest.h>

#include "../data/ShippedGame.hpp"

namespace zorva {
namespace {

using test::ShippedGame;

TEST(HistoryRecorder, AWonLevelWithAWrongTapIsInTheHistoryOnce) {
    ShippedGame game;
    game.Boot();
    ASSERT_TRUE(game.UntilScene("MainMenuScene"));
    game.Choose(Mode::Lev1E);
    ASSERT_TRUE(game.Enter("A1"));
    ASSERT_TRUE(game.StepUntil([&] { return game.level().playGame; }));
    ASSERT_TRUE(game.StepUntil([&] { return !game.voice().IsPlaying(); }));
    // One tap on a letter that is not the one asked for.
    std::string asked = game.Expected();
    Object* wrong = nullptr;
    for (Object* c : game.engine.FindWithTag("Clone"))
        if (c->shown() && c->name() != asked) wrong = c;
    ASSERT_NE(wrong, nullptr);
    std::string tapped = wrong->name();
    game.backend.Tap(game.engine.WorldToScreen(wrong->position));
    game.Frames(2);
    ASSERT_NO_FATAL_FAILURE(game.Win());
    game.RunFor(5);  // the end state goes on; the level is kept once
    game.session.histories().Flush();

    History history(
        game.progress().SavePath().substr(0, game.progress().SavePath().rfind('/')) + "/history.db",
        UtcNow());
    ASSERT_EQ(history.LevelsPlayed(), 1);
    Database::Statement level(history.database(),
                              "SELECT mode, level, word, asked, stars, seconds FROM levels");
    ASSERT_TRUE(level.Step());
    EXPECT_EQ(level.Text(0), "Lev1E");
    EXPECT_EQ(level.Int(1), 1);
    EXPECT_EQ(level.Text(2), "cat");
    EXPECT_EQ(level.Text(3), asked);
    EXPECT_EQ(level.Int(4), game.level().score);
    EXPECT_GT(level.Real(5), 0);
    auto confusions = history.Confusions(3);
    ASSERT_EQ(confusions.size(), 1u);
    EXPECT_EQ(confusions[0].count, 1);
    EXPECT_EQ(std::string({confusions[0].a, confusions[0].b}),
              asked < tapped ? asked + tapped : tapped + asked);
    EXPECT_EQ(game.Log(), "");
}

}  // namespace
}  // namespace zorva
