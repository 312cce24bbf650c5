// A child's road through the shipped scenes, headless with a fixed seed: the
// title, the main menu, the level selection and level 1 won with three stars, in
// Level 1 Easy and in a Hard mode, and a stage's last level on to its results.
#include <gtest/gtest.h>

#include <algorithm>

#include "FullDisk.hpp"
#include "ShippedGame.hpp"
#include "progress/SaveFile.hpp"

namespace zorva {
namespace {

using test::IntoLevel;
using test::ShippedGame;
using test::ToTheMainMenu;

// The end panel as a won level shows it.
void ExpectWonWithThreeStars(ShippedGame& game) {
    auto& level = game.level();
    EXPECT_EQ(level.score, 3);
    for (const char* star : {"EndPanel/Star1G", "EndPanel/Star2G", "EndPanel/Star3G"}) {
        EXPECT_TRUE(game.Obj(star).shown()) << star;
        EXPECT_TRUE(game.Get<Animator>(star).enabled) << star;
    }
    for (const char* button : {"EndPanel/Next", "EndPanel/Replay", "EndPanel/Menu"})
        EXPECT_TRUE(game.Get<Button>(button).interactable) << button;
}

TEST(PlayThrough, TitleToThreeStarsInLevel1Easy) {
    ShippedGame game;
    ToTheMainMenu(game);
    IntoLevel(game, "Modes/Level1Easy", 1, "A1");
    ASSERT_NO_FATAL_FAILURE(game.Win());
    ExpectWonWithThreeStars(game);
    EXPECT_EQ(game.progress().Result(Mode::Lev1E, 1), 3);
    EXPECT_EQ(game.progress().Counter(Mode::Lev1E), 2);

    // What the child heard first: the word, then its letters one by one.
    const auto& heard = game.backend.audio().played();
    auto word = std::find(heard.begin(), heard.end(), "voice/words/cat.ogg");
    ASSERT_LE(word + 4, heard.end());
    EXPECT_EQ(std::vector<std::string>(word, word + 4),
              (std::vector<std::string>{"voice/words/cat.ogg", "voice/letters/c.ogg",
                                        "voice/letters/a.ogg", "voice/letters/t.ogg"}));

    // The won level is on disk, and continue opens level 2, now unlocked.
    auto saved = ReadSaveFile(game.progress().SavePath());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->results[Index(Mode::Lev1E)][0], 3);
    game.Tap("EndPanel/Next");
    EXPECT_EQ(game.engine.sceneName(), "A2");
    EXPECT_EQ(game.Log(), "");
}

// The end panel lies over the word's speaker: once it shows, a tap there says nothing.
TEST(PlayThrough, TheSpeakerTakesNoTapsThroughTheShownEndPanel) {
    ShippedGame game;
    ToTheMainMenu(game);
    IntoLevel(game, "Modes/Level1Easy", 1, "A1");
    ASSERT_NO_FATAL_FAILURE(game.Win());
    game.RunFor(3);  // praise and the stars are over
    const auto& heard = game.backend.audio().played();
    size_t before = heard.size();
    game.Tap("Hear");
    game.RunFor(1);
    EXPECT_EQ(std::vector<std::string>(heard.begin() + before, heard.end()),
              std::vector<std::string>{});
}

TEST(PlayThrough, TheFirstLevelOfAHardModeHidesTheWholeWord) {
    ShippedGame game;
    game.Boot();
    game.Frames(1);
    // Opened as the results of Level 1 Normal would open it, and saved.
    game.progress().Counter(Mode::Lev1H) = 1;
    game.progress().Save();
    ASSERT_TRUE(game.UntilScene("MainMenuScene"));
    ASSERT_TRUE(game.StepUntil(
        [&] { return game.Get<Animator>("Modes").CurrentStateName() == "Open"; }, 2));
    game.Frames(1);
    IntoLevel(game, "Modes/Level1Hard", 1, "A1");
    EXPECT_EQ(game.level().count, (std::vector<int32_t>{0, 1, 2}));
    ASSERT_NO_FATAL_FAILURE(game.Win());
    ExpectWonWithThreeStars(game);
    EXPECT_EQ(game.progress().Result(Mode::Lev1H, 1), 3);
    EXPECT_EQ(game.progress().Result(Mode::Lev1E, 1), 0);
    EXPECT_EQ(game.progress().Counter(Mode::Lev1H), 2);

    // Replay plays the same level again, afresh; the main menu button goes home.
    game.Tap("EndPanel/Replay");
    ASSERT_EQ(game.engine.sceneName(), "A1");
    EXPECT_EQ(game.level().CompleteCount, 0);
    game.Tap("EndPanel/Menu");
    EXPECT_EQ(game.engine.sceneName(), "A1") << "the end panel took a tap before the end";
    ASSERT_NO_FATAL_FAILURE(game.Win());
    game.Tap("EndPanel/Menu");
    EXPECT_EQ(game.engine.sceneName(), "MainMenuScene");
    EXPECT_EQ(game.Log(), "");
}

TEST(PlayThrough, AStagesLastLevelContinuesToItsResults) {
    ShippedGame game;
    ToTheMainMenu(game);
    ASSERT_NO_FATAL_FAILURE(test::ToBonusLevel1sResults(game));
    EXPECT_EQ(game.Get<Text>("Title").text, "Bonus Level 1 Easy");
    EXPECT_EQ(game.Get<Text>("Score/Count").text, "21");
    EXPECT_EQ(game.Get<Text>("Score/Most").text, "/ 30");
    EXPECT_EQ(game.Get<Text>("Unlocks/First").text, "Bonus Level 1 Normal Unlock");
    EXPECT_EQ(game.Get<Text>("Unlocks/Second").text, "Bonus Level 2 Easy Unlock");
    EXPECT_EQ(game.Get<Text>("Unlocks/First").fontSize, 44);
    EXPECT_TRUE(game.Obj("Fireworks/Left").shown());

    // Back in the menu, which reads the save, the two modes opened are open.
    game.Tap("Menu");
    ASSERT_EQ(game.engine.sceneName(), "MainMenuScene");
    game.Frames(1);
    EXPECT_EQ(game.progress().Counter(Mode::BLev1N), 1);
    EXPECT_EQ(game.progress().Counter(Mode::BLev2E), 1);
    EXPECT_TRUE(game.Get<Button>("Bonus/BLevel1Normal").interactable);
    EXPECT_TRUE(game.Get<Button>("Bonus/BLevel2Easy").interactable);
    EXPECT_FALSE(game.Get<Button>("Bonus/BLevel1Hard").interactable);
    EXPECT_EQ(game.Log(), "");
}

TEST(PlayThrough, AWinWhileTheDiskIsFullSurvivesAVisitToTheMainMenu) {
    ShippedGame game;
    ToTheMainMenu(game);
    game.progress().Save();  // the old progress on disk: level 1 not yet won
    IntoLevel(game, "Modes/Level1Easy", 1, "A1");
    {
        test::FullDisk full;
        ASSERT_NO_FATAL_FAILURE(game.Win());
        game.Tap("EndPanel/Menu");
        ASSERT_TRUE(game.UntilScene("MainMenuScene")) << game.Log();
        game.Frames(2);  // the menu panels start and load
    }
    EXPECT_EQ(game.progress().Result(Mode::Lev1E, 1), 3) << game.Log();
    EXPECT_NE(game.Log().find("the last save failed"), std::string::npos) << game.Log();

    // Room again: the next save writes the win.
    game.progress().Save();
    auto saved = ReadSaveFile(game.progress().SavePath());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->results[Index(Mode::Lev1E)][0], 3);
    EXPECT_EQ(saved->counters[Index(Mode::Lev1E)], 2);
}

}  // namespace
}  // namespace zorva
