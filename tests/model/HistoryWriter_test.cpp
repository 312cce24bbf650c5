#include "model/HistoryWriter.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <mutex>

#include "TestGame.hpp"

namespace zorva {
namespace {

LevelAttempt Played(const std::string& word) {
    LevelAttempt a;
    a.playedAt = "2026-12-24 09:00:00";
    a.mode = "Lev1E";
    a.level = 1;
    a.word = word;
    a.asked = word.substr(0, 1);
    a.seconds = 9;
    a.stars = 3;
    a.wrongTaps = {{a.asked, "z"}};
    return a;
}

// Each child's attempts reach that child's file, in the order posted.
TEST(HistoryWriter, PostsReachTheirOwnChildsHistory) {
    test::TempDir dir;
    std::string mia = dir / "mia.db", ben = dir / "ben.db";
    {
        HistoryWriter writer(nullptr);
        writer.Post(mia, Played("cat"));
        writer.Post(ben, Played("dog"));
        writer.Post(mia, Played("hen"));
        writer.Flush();
        EXPECT_EQ(writer.problem(), "");
        writer.Post(ben, Played("pig"));  // written before the writer stops
    }
    History m(mia, "2026-12-24 10:00:00"), b(ben, "2026-12-24 10:00:00");
    EXPECT_EQ(m.LevelsPlayed(), 2);
    EXPECT_EQ(b.LevelsPlayed(), 2);
    EXPECT_EQ(m.SlowestWords(5).size(), 2u);
}

// No history can be had: the posts wait (bounded), it is said once, and the game is not
// held up.
TEST(HistoryWriter, AHistoryThatCannotBeOpenedIsLoggedAndNeverBlocks) {
    test::TempDir dir;
    std::mutex m;
    std::vector<std::string> log;
    HistoryWriter writer([&](const std::string& line) {
        std::lock_guard lock(m);
        log.push_back(line);
    });
    std::string nowhere = dir / "no/such/folder/history.db";
    writer.Post(nowhere, Played("cat"));
    writer.Post(nowhere, Played("dog"));
    writer.Flush();
    EXPECT_NE(writer.problem().find("no history can be kept"), std::string::npos);
    std::lock_guard lock(m);
    EXPECT_EQ(log.size(), 1u);
}

// A history that cannot be opened for a while (here its folder is not there yet, as with a
// lock held by another program) is tried again: what was played meanwhile is kept and
// written, in order, once it opens; the problem it told clears.
TEST(HistoryWriter, WhatWasPlayedWhileTheHistoryCouldNotOpenIsWrittenOnceItCan) {
    test::TempDir dir;
    std::string later = dir / "later/history.db";
    HistoryWriter writer(nullptr);
    writer.Post(later, Played("cat"));
    writer.Post(later, Played("dog"));
    writer.Flush();
    EXPECT_NE(writer.problem().find("no history can be kept"), std::string::npos);
    std::filesystem::create_directories(dir / "later");
    writer.Post(later, Played("hen"));
    writer.Flush();
    EXPECT_EQ(writer.problem(), "");
    History h(later, "2026-12-24 10:00:00");
    EXPECT_EQ(h.LevelsPlayed(), 3);
    Database::Statement words(h.database(), "SELECT word FROM levels ORDER BY id");
    std::string order;
    while (words.Step())
        order += words.Text(0) + " ";
    EXPECT_EQ(order, "cat dog hen ");
}

// Another program holds the history locked (here a connection in an exclusive
// transaction): the game's questions return at once without an answer, and the answers
// come once the file is free.
TEST(HistoryWriter, ReadsOfALockedHistoryAreAnsweredOnceItIsFree) {
    test::TempDir dir;
    std::string file = dir / "history.db";
    {
        History h(file, "2026-12-24 09:00:00");
        h.Record(Played("cat"));
        h.RecordListWin({7, 'E', 1, 3, 2});
    }
    HistoryWriter writer(nullptr);
    auto other = std::make_unique<Database>(file);
    other->Exec("BEGIN EXCLUSIVE");
    uint64_t ticket = writer.AskSummary(file, Language::English().alphabet(), {});
    EXPECT_FALSE(writer.ListStandings(file));
    // However long the writer has waited so far: nothing read, nor taken for an empty file.
    if (auto early = writer.Answer(ticket)) {
        EXPECT_TRUE(early->busy);
        EXPECT_TRUE(early->summary.letters.empty());
        ticket = writer.AskSummary(file, Language::English().alphabet(), {});
    }
    other->Exec("ROLLBACK");
    other.reset();
    writer.Flush();
    std::optional<SummaryAnswer> answer = writer.Answer(ticket);
    if (answer && answer->busy) {  // it gave up just before the lock went
        ticket = writer.AskSummary(file, Language::English().alphabet(), {});
        writer.Flush();
        answer = writer.Answer(ticket);
    }
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->busy);
    EXPECT_EQ(answer->failure, "");
    ASSERT_EQ(answer->summary.slowest.size(), 1u);
    EXPECT_EQ(answer->summary.slowest[0].word, "cat");
    EXPECT_FALSE(writer.Answer(ticket)) << "an answer is given once";
    if (!writer.ListStandings(file)) writer.Flush();  // asked again after a failed read
    auto standings = writer.ListStandings(file);
    ASSERT_TRUE(standings);
    EXPECT_EQ(standings->at(7).stars[0], std::vector<int>{3});
}

// The lists' standings, read once, follow the wins written after: what the game is
// shown is the file, without reading it again.
TEST(HistoryWriter, ListStandingsOnceReadFollowTheWinsWritten) {
    test::TempDir dir;
    std::string file = dir / "history.db";
    HistoryWriter writer(nullptr);
    writer.ListStandings(file);
    writer.Flush();
    ASSERT_TRUE(writer.ListStandings(file));
    EXPECT_TRUE(writer.ListStandings(file)->empty());
    writer.Post(file, ListWin{7, 'E', 1, 2, 2});
    writer.Post(file, ListWin{7, 'E', 1, 1, 2});  // a worse grade keeps the better
    writer.Post(file, ListWin{7, 'N', 1, 0, 1});
    writer.Flush();
    auto kept = writer.ListStandings(file);
    ASSERT_TRUE(kept);
    History h(file, "2026-12-24 10:00:00");
    const ListStanding read = h.ListStandingOf(7);
    EXPECT_EQ(kept->at(7).stars, read.stars);
    EXPECT_EQ(kept->at(7).reached, read.reached);
    EXPECT_EQ(read.reached, (std::array<int, 3>{2, 1, 0}));
}

// A write waiting for a file that cannot be opened yet holds up no read of another.
TEST(HistoryWriter, AReadIsNotHeldUpByAWriteWaitingForItsFile) {
    test::TempDir dir;
    HistoryWriter writer(nullptr);
    writer.Post(dir / "not/yet/history.db", Played("cat"));
    uint64_t ticket = writer.AskSummary(dir / "history.db", Language::English().alphabet(), {});
    writer.Flush();
    auto answer = writer.Answer(ticket);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->failure, "");
    EXPECT_TRUE(answer->summary.days.empty());
    EXPECT_NE(writer.problem().find("no history can be kept"), std::string::npos);
}

}  // namespace
}  // namespace zorva
