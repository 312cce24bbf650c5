#include "model/HistoryWriter.hpp"

#include <gtest/gtest.h>

#include <filesystem>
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
    a.wrongTaps = {{a.asked[0], 'z'}};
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

}  // namespace
}  // namespace zorva
