// A level played on the shipped data lands in the child's history: the word, the
// letters asked for, the wrong taps, the time and the stars.
#include "play/HistoryRecorder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <utility>

#include "../data/ShippedGame.hpp"
#include "LevelFixture.hpp"
#include "TestLanguage.hpp"
#include "play/LevelLibrary.hpp"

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
    EXPECT_EQ(confusions[0].a + confusions[0].b, asked < tapped ? asked + tapped : tapped + asked);
    EXPECT_EQ(game.Log(), "");
}

// Letters of more than one byte (ñ) or character (ch) are kept as the letters they are,
// asked or tapped.
TEST(HistoryRecorder, AWrongTapOnLettersBeyondAToZIsKept) {
    test::LevelGame g;
    g.session.SetLanguage(test::Ñandú());
    std::filesystem::create_directory(g.data / "xx");
    std::ofstream(g.data / "xx/words.txt") << "A1 \xC3\xB1"
                                              "acho 1 2 3 1 2 3 1 2 3\n";
    InstallLevelLibrary(g.engine, g.data.path());
    g.Choose(Mode::Lev1H);  // three of its four letters hidden: ñ or ch among them
    g.engine.LoadScene("A1");
    g.Frames(1);
    ASSERT_EQ(g.engine.sceneName(), "A1") << g.backend.log().back();
    g.UntilReady();
    std::set<std::pair<std::string, std::string>> wrong;
    while (g.level().CompleteCount < static_cast<int>(g.level().count.size()) &&
           g.engine.time() < 60) {
        Object* right = g.CopyNamed(g.Expected());
        if (!g.level().playGame || g.voice().IsPlaying() || !right || !right->shown()) {
            g.Frames(1);
            continue;
        }
        const std::string asked = g.Expected();
        if (asked.size() > 1 && !wrong.contains({asked, g.WrongName()})) {
            wrong.insert({asked, g.WrongName()});
            g.TapCopy(g.WrongName());
        } else {
            g.TapCopy(asked);
        }
        g.Frames(1);
    }
    ASSERT_EQ(g.level().CompleteCount, 3);
    ASSERT_FALSE(wrong.empty());
    g.RunFor(3);
    g.session.histories().Flush();
    History history(g.save / History::kFileName, UtcNow());
    Database::Statement taps(history.database(), "SELECT asked, tapped FROM wrong_taps");
    std::set<std::pair<std::string, std::string>> kept;
    while (taps.Step())
        kept.insert({taps.Text(0), taps.Text(1)});
    EXPECT_EQ(kept, wrong);
}

// The stars of each play of A1, as the history keeps them.
std::vector<int64_t> KeptStars(test::LevelGame& game) {
    game.session.histories().Flush();
    History history(game.save / History::kFileName, UtcNow());
    Database::Statement rows(history.database(), "SELECT stars FROM levels ORDER BY id");
    std::vector<int64_t> stars;
    while (rows.Step())
        stars.push_back(rows.Int(0));
    return stars;
}

// A slow play is what a parent most wants to see: it is kept with the stars it earned,
// 0 when it was past every gold time, even after a faster play kept a better grade.
TEST(HistoryRecorder, EveryFinishedLevelIsKeptWithTheStarsThatPlayEarned) {
    struct Case {
        const char* name;
        double gold;  // every gold time of Easy
        std::vector<int64_t> kept;
    };
    for (const Case& c : {Case{"fast: three stars", 60, {3, 3}},
                          Case{"past every gold time: none", 0.01, {0, 0}}}) {
        SCOPED_TRACE(c.name);
        test::LevelGame game;
        test::LevelSpec layout;
        for (double& g : layout.gold[0])
            g = c.gold;
        for (int play = 0; play < 2; ++play) {
            game.Enter(layout, Mode::Lev1E);
            game.FindAll();
            game.RunFor(3);  // the end state goes on; the level is kept once
        }
        EXPECT_EQ(KeptStars(game), c.kept);
    }
    // A slow play after a fast one: the record is kept, the history says how it went.
    test::LevelGame game;
    test::LevelSpec fast, slow;
    for (double& g : slow.gold[0])
        g = 0.01;
    game.Enter(fast, Mode::Lev1E);
    game.FindAll();
    game.RunFor(3);
    game.Enter(slow, Mode::Lev1E);
    game.FindAll();
    game.RunFor(3);
    EXPECT_EQ(KeptStars(game), (std::vector<int64_t>{3, 0}));
    EXPECT_EQ(game.progress().Result(Mode::Lev1E, 1), 3);
}

}  // namespace
}  // namespace zorva
