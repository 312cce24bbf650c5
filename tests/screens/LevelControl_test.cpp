/*
 * Puts a LevelControl into a small generated scene, invokes its operations by name and checks the
 * mode flags, the scene asked for and the save file. An operation only requests a scene, which
 * stays pending until a frame runs, so several can be invoked in turn on the same component, while
 * tests that need the new scene run a frame first. Choosing a mode, Next and Replay must leave the
 * disk alone, whereas MainMenu must save because the menu loads the file on entry.
 */
#include "screens/LevelControl.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "screens/ScreenGame.hpp"

namespace zorva {
namespace {

using test::ScreenGame;

std::string LevelScene(const std::string& stage, int current, int next) {
    return "object Flow\n  component LevelControl\n    Stage = \"" + stage +
           "\"\n    CurrentLevelNum = " + std::to_string(current) +
           "\n    NextLevelNum = " + std::to_string(next) + "\n";
}

class LevelControlTest : public ::testing::Test {
  protected:
    LevelControl& Flow() { return game.Get<LevelControl>("Flow"); }
    // Collects every set flag, not just the expected one, so comparing with a one-element list
    // also proves the others are off.
    std::vector<std::string> SetFlags() {
        std::vector<std::string> set;
        for (const ModeRow& row : kModes)
            if (game.progress().Flag(row.mode)) set.emplace_back(row.flag);
        return set;
    }
    ScreenGame game;
};

// The flag and letter count an operation's own name calls for: "BLevel2Normal" is BLev2N, 2.
std::pair<std::string, int> NamedMode(std::string op) {
    const std::pair<const char*, int> difficulties[] = {{"Easy", 1}, {"Normal", 2}, {"Hard", 3}};
    for (auto [word, count] : difficulties) {
        size_t at = op.rfind(word);
        // The word must end the name, and the npos test comes first because npos plus a length
        // would wrap round. In BLevel2Normal, Normal is found at 7, and 7 + 6 = 13 is the whole
        // length; the rest, BLevel2, becomes BLev2 and gains the N.
        if (at != std::string::npos && at + std::string(word).size() == op.size()) {
            std::string stage = op.substr(0, at);
            return {stage.replace(stage.find("Level"), 5, "Lev") + word[0], count};
        }
    }
    // No mode has this flag, so an operation with an unrecognised name fails the comparison.
    return {"?", 0};
}

TEST_F(LevelControlTest, EachModeOperationLeavesOnlyItsOwnFlagAndOpensTheLevelSelection) {
    game.AddScene("Level", LevelScene("A", 1, 2));
    game.Enter("Level");
    for (const ModeRow& row : kModes) {
        SCOPED_TRACE(std::string(row.operation));
        // Starting from every flag set shows that the operation clears the other modes and does
        // not merely set its own.
        game.progress().modeFlags.fill(true);
        game.engine.Invoke(Flow(), row.operation);
        auto [flag, maxCount] = NamedMode(std::string(row.operation));
        EXPECT_EQ(SetFlags(), std::vector<std::string>{flag});
        EXPECT_EQ(game.progress().MaxCount, maxCount);
        EXPECT_EQ(game.engine.pendingScene(), "LevelSelectionScene");
    }
    // A mode operation changes nothing else and saves nothing.
    EXPECT_EQ(game.progress().Counter(Mode::Lev1E), 1);
    EXPECT_FALSE(std::filesystem::exists(game.progress().SavePath()));
}

TEST_F(LevelControlTest, TheLastOfTwoModeButtonsWins) {
    struct Case {
        const char *first, *second, *flag;
        int maxCount;
    };
    const Case cases[] = {
        {"BLevel2Easy", "Level1Normal", "Lev1N", 2},
        {"Level3Hard", "BLevel4Easy", "BLev4E", 1},
        {"Level1Easy", "BLevel1Hard", "BLev1H", 3},
    };
    game.AddScene("Level", LevelScene("A", 1, 2));
    game.Enter("Level");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        game.engine.Invoke(Flow(), c.first);
        // No frame runs between the two, so the second acts while the first one's scene request is
        // still pending.
        game.engine.Invoke(Flow(), c.second);
        EXPECT_EQ(SetFlags(), std::vector<std::string>{c.flag});
        EXPECT_EQ(game.progress().MaxCount, c.maxCount);
    }
}

TEST_F(LevelControlTest, NextAndReplayNameTheLevelSceneWithoutLeadingZeros) {
    struct Case {
        const char* stage;
        int current, next;
        const char *operation, *scene;
    };
    // Next takes the second number and Replay the first, appended to the stage as plain decimal:
    // BL2S with 13 and 14 gives BL2S14, BL1S with 3 and 4 gives BL1S3.
    const Case cases[] = {
        {"BL2S", 13, 14, "Next", "BL2S14"}, {"A", 7, 8, "Replay", "A7"},
        {"C", 19, 20, "Next", "C20"},       {"BL1S", 3, 4, "Replay", "BL1S3"},
        {"BL1S", 2, 3, "Next", "BL1S3"},
    };
    game.Choose(Mode::BLev2N);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stage) + " " + c.operation);
        game.AddScene("Level", LevelScene(c.stage, c.current, c.next));
        game.AddScene(c.scene, test::kLevelStub);
        game.Enter("Level");
        game.engine.Invoke(Flow(), c.operation);
        game.Frames(1);
        EXPECT_EQ(game.engine.sceneName(), c.scene);
    }
    // The next level and the replay are played in the same mode; neither saves.
    EXPECT_EQ(SetFlags(), std::vector<std::string>{"BLev2N"});
    EXPECT_FALSE(std::filesystem::exists(game.progress().SavePath()));
}

TEST_F(LevelControlTest, EachScreenOperationAsksForItsScene) {
    const std::pair<const char*, const char*> cases[] = {
        {"LoadLevel", "LevelSelectionScene"},
        {"Results", "ResultsScene"},
        {"MainMenu", "MainMenuScene"},
    };
    game.AddScene("Level", LevelScene("B", 20, 20));
    game.Enter("Level");
    for (auto [operation, scene] : cases) {
        game.engine.Invoke(Flow(), operation);
        EXPECT_EQ(game.engine.pendingScene(), scene) << operation;
    }
}

TEST_F(LevelControlTest, MainMenuSavesSoTheMenuReadsTheLevelsResultBack) {
    // An older save: without a new one the menu would bring these values back.
    game.progress().Save();
    game.Choose(Mode::Lev1E);
    game.AddScene("Level", LevelScene("A", 3, 4));
    game.Enter("Level");
    // These two values exist only in memory until MainMenu saves.
    game.progress().Result(Mode::Lev1E, 3) = 2;
    game.progress().Counter(Mode::Lev1E) = 4;
    game.engine.Invoke(Flow(), "MainMenu");
    // The frame enters the menu, which loads the file, so the checks below see what MainMenu
    // wrote.
    game.Frames(1);
    ASSERT_EQ(game.engine.sceneName(), "MainMenuScene");
    EXPECT_EQ(game.progress().Result(Mode::Lev1E, 3), 2);
    EXPECT_EQ(game.progress().Counter(Mode::Lev1E), 4);
}

}  // namespace
}  // namespace zorva
