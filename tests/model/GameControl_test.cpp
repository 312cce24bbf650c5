/*
 * Checks the progress record that lives on a scene object and is reached through the session. The
 * fixture starts a scene, which registers the record; the tests then change it in memory, move it
 * to and from disk with Save, Load and UseFolder, and read the file separately with ReadSaveFile
 * to tell the two apart. Much of this concerns failure: a save or load that goes wrong must lose
 * neither the values in memory nor the old file. The last test covers the tables that tie modes
 * and levels to their names.
 */
#include "model/GameControl.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>

#include "FullDisk.hpp"
#include "TestGame.hpp"
#include "model/Session.hpp"
#include "progress/SaveFile.hpp"
#include "progress/SaveFormat.hpp"

namespace zorva {
namespace {

using test::TestGame;

// These are the values of a first start. Tests below rely on L1E and BL1E being 1 and not 0, which
// tells a record reset to the scene's values from a blank one.
constexpr const char* kProgressScene = R"(
object Progress
  component GameControl
    L1E = 1
    BL1E = 1
    Level1 = 3
    MaxCount = 2
)";

class GameControlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.AddScene("First", kProgressScene);
        // L1E and MuteAudio differ from the first scene, so a second record that took over, or
        // copied its values into the first, would be noticed.
        game.AddScene("Second", R"(
object Progress
  component GameControl
    L1E = 9
    MuteAudio = true
object Other
)");
        game.engine.StartWith("First");
    }
    // Asks the session on each call, so a test sees whichever record is registered at that moment.
    GameControl& gc() { return game.session.Record(); }
    TestGame game;
};

TEST_F(GameControlTest, TheFirstRecordRegistersAndSurvivesALaterOneRemovesItself) {
    GameControl* first = &gc();
    EXPECT_EQ(first->Counter(Mode::Lev1E), 1);
    EXPECT_TRUE(first->object().survives());
    first->Flag(Mode::BLev2E) = true;
    game.engine.LoadScene("Second");
    game.Frames(1);
    EXPECT_EQ(&gc(), first);
    EXPECT_TRUE(gc().Flag(Mode::BLev2E));
    EXPECT_EQ(gc().Counter(Mode::Lev1E), 1);
    EXPECT_FALSE(gc().MuteAudio);
    // The newcomer is gone before its first frame, with its scene object.
    int records = 0;
    game.engine.ForEachObject([&](Object& o) { records += o.Get<GameControl>() != nullptr; });
    EXPECT_EQ(records, 1);
    // Shows that the second scene really was loaded, so the single record above is not just the
    // result of a load that did not happen.
    EXPECT_NE(game.engine.Find("Other"), nullptr);
}

TEST_F(GameControlTest, LevelCountsAreFixedFromTheFirstFrameAndNoModeIsActive) {
    // The scene sets Level1 to 3, yet each count is 10 or 20 once the game has started, whereas
    // MaxCount keeps the scene's 2.
    for (const StageRow& s : kStages)
        EXPECT_EQ(gc().LevelCount(s.stage), s.stage == Stage::BLevel1 ? 10 : 20) << s.countField;
    for (const ModeRow& m : kModes)
        EXPECT_FALSE(gc().Flag(m.mode)) << m.flag;
    EXPECT_TRUE(gc().isStart);
    EXPECT_EQ(gc().MaxCount, 2);
}

TEST_F(GameControlTest, SaveThenLoadGivesBackEveryCounterAndResultAndNothingElse) {
    for (const ModeRow& m : kModes) {
        gc().Counter(m.mode) = static_cast<int>(Index(m.mode)) + 1;
        // The results run through 0 to 3 and start at a different point for neighbouring modes, so
        // shifted values show up. For a mode at index 2, levels 1 to 4 get 3, 0, 1 and 2.
        for (int level = 1; level <= LevelCount(m.mode); ++level)
            gc().Result(m.mode, level) = (level + static_cast<int>(Index(m.mode))) % 4;
    }
    gc().MuteAudio = true;
    gc().Save();
    GameData saved = gc().Snapshot();

    gc().Restore(GameData{});
    // From here on, values that do not belong to the save are changed. Load must leave them as
    // they are while it brings back the counters and results that Restore has just blanked.
    gc().Flag(Mode::Lev2N) = true;
    gc().MaxCount = 3;
    gc().isStart = false;
    gc().LevelCount(Stage::Level2) = 7;
    gc().Load();
    EXPECT_EQ(gc().Snapshot(), saved);
    EXPECT_TRUE(gc().Flag(Mode::Lev2N));
    EXPECT_EQ(gc().MaxCount, 3);
    EXPECT_FALSE(gc().isStart);
    EXPECT_EQ(gc().LevelCount(Stage::Level2), 7);
}

TEST_F(GameControlTest, LoadWithoutAFileChangesNothing) {
    GameData before = gc().Snapshot();
    gc().Load();
    EXPECT_EQ(gc().Snapshot(), before);
    EXPECT_FALSE(std::filesystem::exists(gc().SavePath()));
}

TEST_F(GameControlTest, ABrokenFileFailsTheLoadAndKeepsEveryValue) {
    gc().Counter(Mode::Lev3H) = 4;
    gc().Save();
    std::filesystem::resize_file(gc().SavePath(), 100);
    // The record now holds 5 and the file held 4 before it was cut to 100 bytes, so a partly
    // applied load would differ from the snapshot.
    gc().Counter(Mode::Lev3H) = 5;
    GameData before = gc().Snapshot();
    EXPECT_THROW(gc().Load(), SaveError);
    EXPECT_EQ(gc().Snapshot(), before);
}

TEST_F(GameControlTest, AFailedSaveIsReportedAndLeavesTheRecordAndTheOldFile) {
    gc().Counter(Mode::Lev1E) = 3;
    gc().Save();
    game.engine.SetPersistentDataPath(game.save / "missing/dir");
    gc().Counter(Mode::Lev1E) = 4;
    EXPECT_THROW(gc().Save(), SaveError);
    EXPECT_EQ(gc().Counter(Mode::Lev1E), 4);
    // The save path follows the engine's folder, so setting it back makes SavePath name the
    // earlier file again, which must still hold 3.
    game.engine.SetPersistentDataPath(game.save.path());
    auto onDisk = ReadSaveFile(gc().SavePath());
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->counters[Index(Mode::Lev1E)], 3);
}

// The session hears of each file its writers put on disk: the save, in whichever folder it
// is, the family's file and a history.
TEST_F(GameControlTest, TheSessionIsToldOfEachFileItsWritersPutOnDisk) {
    std::mutex m;
    // A set, since a file may be reported more than once. The lock guards it against a writer that
    // reports from another thread.
    std::set<std::string> told;
    game.session.committed().Listen([&](const std::string& file) {
        std::lock_guard lock(m);
        told.insert(file);
    });
    gc().Save();
    Family* family = game.session.BeginHousehold(game.engine, game.save.path()).family();
    ASSERT_TRUE(family);
    Child ben = family->Add("Ben", "bear");
    game.session.histories().Post(game.save / History::kFileName,
                                  LevelAttempt{UtcNow(), "Lev1E", 1, "cat", "c", 5.0, 3, {}});
    // The attempt has only been posted so far; flushing puts it on disk before the set is
    // compared.
    game.session.histories().Flush();
    gc().UseFolder(family->FolderOf(ben).string());
    gc().Counter(Mode::Lev1E) = 2;
    gc().Save();
    std::lock_guard lock(m);
    EXPECT_EQ(told, (std::set<std::string>{game.save / "Zorva.dat", game.save / "family.db",
                                           game.save / "history.db",
                                           game.save / "children/2/Zorva.dat"}));
}

TEST_F(GameControlTest, TheSavePathJoinsTheFolderAndTheFileNameOnce) {
    EXPECT_EQ(gc().SavePath(), game.save.path() + "/Zorva.dat");
    game.engine.SetPersistentDataPath(game.save.path() + "/");
    EXPECT_EQ(gc().SavePath(), game.save.path() + "/Zorva.dat");
}

TEST_F(GameControlTest, MainMenuSavesThenAsksForTheMenu) {
    gc().Result(Mode::BLev1H, 10) = 3;
    game.engine.Invoke(gc(), "MainMenu");
    EXPECT_EQ(game.engine.pendingScene(), "MainMenuScene");
    auto onDisk = ReadSaveFile(gc().SavePath());
    ASSERT_TRUE(onDisk);
    // Levels count from 1 but the stored array from 0, so level 10 is at index 9. It is also the
    // last level of this mode, which is why 11 throws below.
    EXPECT_EQ(onDisk->results[Index(Mode::BLev1H)][9], 3);
    EXPECT_THROW(gc().Result(Mode::BLev1H, 11), std::out_of_range);
}

TEST_F(GameControlTest, AfterAFailedSaveALoadKeepsTheRecordUntilASaveSucceeds) {
    gc().Counter(Mode::Lev1E) = 3;
    gc().Save();
    gc().Counter(Mode::Lev1E) = 4;
    {
        test::FullDisk full;
        EXPECT_THROW(gc().Save(), SaveError);
        EXPECT_THROW(gc().Save(), SaveError);
    }
    // The file still holds 3 from the first save. Reading it would undo the progress that could
    // not be written, so each load keeps 4, and the three together add one log line, not three.
    for (int i = 0; i < 3; ++i)
        gc().Load();
    EXPECT_EQ(gc().Counter(Mode::Lev1E), 4);
    ASSERT_EQ(game.backend.log().size(), 1u);
    EXPECT_NE(game.backend.log()[0].find("the last save failed"), std::string::npos);

    gc().Save();
    EXPECT_EQ(ReadSaveFile(gc().SavePath())->counters[Index(Mode::Lev1E)], 4);
    // Once saved, a load reads the file again, whoever wrote it.
    GameData other = gc().Snapshot();
    other.counters[Index(Mode::Lev1E)] = 7;
    WriteSaveFile(gc().SavePath(), other);
    gc().Load();
    EXPECT_EQ(gc().Counter(Mode::Lev1E), 7);
    EXPECT_EQ(game.backend.log().size(), 1u);
}

// Another child's folder: the old child's progress is saved to the old file only, and the
// record becomes the new folder's save, or the first start's record if it has none, even
// when the old child's last save had failed and the record held progress the file lacked.
TEST_F(GameControlTest, UsingAnotherFolderNeverCarriesProgressAcross) {
    const std::string first = game.save.path(), second = game.save / "b", third = game.save / "c";
    std::filesystem::create_directories(second);
    std::filesystem::create_directories(third);
    GameData saved = gc().Snapshot();
    saved.counters[Index(Mode::Lev2N)] = 5;
    WriteSaveFile(third + "/Zorva.dat", saved);

    gc().Counter(Mode::Lev1E) = 4;
    gc().Result(Mode::Lev1E, 1) = 3;
    gc().MuteAudio = true;
    gc().UseFolder(second);
    EXPECT_EQ(gc().SavePath(), second + "/Zorva.dat");
    EXPECT_EQ(ReadSaveFile(first + "/Zorva.dat")->counters[Index(Mode::Lev1E)], 4);
    // Back to the scene's 1, neither the old child's 4 nor 0: the second folder has no save, so
    // the first start's record is used.
    EXPECT_EQ(gc().Counter(Mode::Lev1E), 1);
    EXPECT_EQ(gc().Counter(Mode::BLev1E), 1);
    EXPECT_EQ(gc().Result(Mode::Lev1E, 1), 0);
    EXPECT_FALSE(gc().MuteAudio);
    EXPECT_FALSE(std::filesystem::exists(second + "/Zorva.dat"));

    gc().Counter(Mode::Lev3H) = 2;
    {
        test::FullDisk full;
        EXPECT_THROW(gc().Save(), SaveError);
        // The switch goes through although the old record cannot be written. Its Lev3H of 2 is
        // given up and must not turn up in the third folder's record or in a later save there.
        gc().UseFolder(third);
    }
    EXPECT_EQ(gc().Counter(Mode::Lev2N), 5);
    EXPECT_EQ(gc().Counter(Mode::Lev3H), 0);
    gc().Save();
    EXPECT_EQ(ReadSaveFile(third + "/Zorva.dat")->counters[Index(Mode::Lev3H)], 0);
    EXPECT_FALSE(std::filesystem::exists(second + "/Zorva.dat"));

    gc().UseFolder(first);
    EXPECT_EQ(gc().Counter(Mode::Lev1E), 4);
    EXPECT_EQ(gc().Result(Mode::Lev1E, 1), 3);

    // Leaving a child who never played writes no save for them.
    gc().UseFolder(second);
    gc().UseFolder(first);
    EXPECT_FALSE(std::filesystem::exists(second + "/Zorva.dat"));
}

TEST_F(GameControlTest, ASaveOverAnUnreadableFileKeepsItAsideAndSaysWhere) {
    const std::string path = gc().SavePath();
    std::ofstream(path) << "not a save";
    gc().Counter(Mode::Lev2E) = 2;
    EXPECT_THROW(gc().Load(), SaveError);
    gc().Save();
    ASSERT_EQ(game.backend.log().size(), 1u);
    const std::string& line = game.backend.log()[0];
    const std::string prefix = path + ": not a valid save file";
    EXPECT_EQ(line.rfind(prefix, 0), 0u) << line;
    size_t at = line.find("; kept it as " + path + ".damaged-");
    ASSERT_NE(at, std::string::npos) << line;
    // Takes everything from the kept file's path to the end of the line as its name, so the
    // message has to end with that path.
    std::string kept = line.substr(line.find(path + ".damaged-", at));
    std::ifstream in(kept);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a save");
    EXPECT_EQ(ReadSaveFile(path)->counters[Index(Mode::Lev2E)], 2);
}

// Uses its own TestGame because the leftovers must exist before StartWith, which the fixture has
// already called by the time a test body runs.
TEST(GameControlStart, TheFirstRecordRemovesTemporaryFilesOfUnfinishedSaves) {
    TestGame game;
    game.AddScene("First", kProgressScene);
    std::ofstream(game.save / "Zorva.dat.tmp.Ab12Cd") << "half a save";
    std::ofstream(game.save / "Zorva.dat.tmp.4242") << "half a save";
    game.engine.StartWith("First");
    EXPECT_FALSE(std::filesystem::exists(game.save / "Zorva.dat.tmp.Ab12Cd"));
    EXPECT_FALSE(std::filesystem::exists(game.save / "Zorva.dat.tmp.4242"));
    ASSERT_EQ(game.backend.log().size(), 1u);
    EXPECT_NE(game.backend.log()[0].find("removed 2 temporary file(s)"), std::string::npos);
}

TEST(ModeTable, NamesFollowTheStageDifficultyAndLevel) {
    EXPECT_EQ(ResultName(Mode::Lev2N, 7), "Level2N07");
    EXPECT_EQ(ResultName(Mode::BLev4H, 20), "BLevel4H20");
    EXPECT_EQ(ResultByName("BLevel1E10"), (std::pair{Mode::BLev1E, 10}));
    // BLevel1 has ten levels, so 11 is no result although a twenty-level stage would have it.
    // Level 0 is refused too, as levels start at 1.
    EXPECT_FALSE(ResultByName("BLevel1E11"));
    EXPECT_FALSE(ResultByName("Level1E00"));
    EXPECT_EQ(ModeByOperation("BLevel3Normal"), Mode::BLev3N);
    EXPECT_EQ(ModeByCounter("L2H"), Mode::Lev2H);
    int results = 0;
    // Three modes of 10 levels and eighteen of 20 give 30 + 360 = 390 results.
    for (const ModeRow& m : kModes)
        results += LevelCount(m.mode);
    EXPECT_EQ(results, kLevelResultCount);
    const auto& members = GameDataMembers();
    // One member comes first, then 21 counters, then the 390 results, which makes 412. The
    // positions below follow from this: results start at 22, BLevel1 takes 30 of them, so BLevel2
    // starts at 52, and three stages of 60 later Level1 starts at 232.
    ASSERT_EQ(members.size(), 412u);
    EXPECT_EQ(members[1].name, "BL1E");
    EXPECT_EQ(members[13].name, "L1E");
    EXPECT_EQ(members[22].name, "BLevel1E01");
    EXPECT_EQ(members[52].name, "BLevel2E01");
    EXPECT_EQ(members[232].name, "Level1E01");
    EXPECT_EQ(members[411].name, "Level3H20");
}

}  // namespace
}  // namespace zorva
