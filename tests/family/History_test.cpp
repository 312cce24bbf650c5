/*
 * Checks a play history kept in a SQLite file, from ordinary use to failure. Levels go in through
 * Record and come back as totals per letter, confusion, word and day, while a separate Database
 * handle or raw file writes put the file into states that Record would not. The tests share no
 * state: each works in a temporary directory of its own. The current time is passed to the
 * constructor as text, which makes a file name built from it predictable. Inner blocks matter,
 * because they close one connection before the file is reopened, altered or compared.
 */
#include "family/History.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "TestGame.hpp"

namespace zorva {
namespace {

namespace fs = std::filesystem;

// The first letter of the word becomes the letter asked, so "bed" and "bun" both count towards b.
// In each wrong tap the first letter is the one the mistake is counted under.
LevelAttempt Played(const std::string& day, const std::string& word, double seconds, int stars,
                    std::vector<WrongTap> wrong = {}) {
    LevelAttempt a;
    a.playedAt = day + " 10:00:00";
    a.mode = "Lev1E";
    a.level = 1;
    a.word = word;
    a.asked = word.substr(0, 1);
    a.seconds = seconds;
    a.stars = stars;
    a.wrongTaps = std::move(wrong);
    return a;
}

// Binary mode keeps the bytes exact for comparison. A file that can't be opened gives an empty
// string.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Directory order is unspecified, so callers check the count before they look at an entry.
std::vector<fs::path> Aside(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".damaged-") != std::string::npos)
            found.push_back(e.path());
    return found;
}

TEST(History, WhatIsRecordedComesBackAsLettersConfusionsSlowWordsAndDays) {
    test::TempDir dir;
    {
        History h(dir / "history.db", "2026-12-20 10:00:00");
        h.Record(Played("2026-12-20", "bed", 12, 3, {{'b', 'd'}, {'b', 'p'}}));
        h.Record(Played("2026-12-21", "dog", 40, 1, {{'d', 'b'}, {'d', 'b'}}));
        h.Record(Played("2026-12-21", "bun", 20, 2));
    }
    History h(dir / "history.db", "2026-12-22 10:00:00");  // reopened: it was on disk
    EXPECT_EQ(h.LevelsPlayed(), 3);
    // b was asked twice, in "bed" and "bun", and both its wrong taps came from "bed". The two for
    // d came from "dog".
    auto letters = h.Letters();
    ASSERT_EQ(letters.size(), 2u);
    EXPECT_EQ(letters[0].letter, 'b');
    EXPECT_EQ(letters[0].asked, 2);
    EXPECT_EQ(letters[0].wrong, 2);
    EXPECT_EQ(letters[1].letter, 'd');
    EXPECT_EQ(letters[1].wrong, 2);
    // b for d and d for b are one confusion.
    auto confusions = h.Confusions(5);
    ASSERT_EQ(confusions.size(), 2u);
    EXPECT_EQ(confusions[0].a, 'b');
    EXPECT_EQ(confusions[0].b, 'd');
    EXPECT_EQ(confusions[0].count, 3);
    EXPECT_EQ(confusions[1].b, 'p');
    // Seconds were 40, 20 and 12, so a limit of two leaves out "bed".
    auto slow = h.SlowestWords(2);
    ASSERT_EQ(slow.size(), 2u);
    EXPECT_EQ(slow[0].word, "dog");
    EXPECT_EQ(slow[1].word, "bun");
    // The newest day comes first, and its 3 stars are 1 for "dog" plus 2 for "bun".
    auto days = h.RecentDays(7);
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].date, "2026-12-21");
    EXPECT_EQ(days[0].levels, 2);
    EXPECT_EQ(days[0].stars, 3);
    EXPECT_EQ(days[0].wrong, 2);
    EXPECT_EQ(h.problem(), "");
}

TEST(History, AnOldFileIsMigratedAndANewerOneRefusedUntouched) {
    test::TempDir dir;
    { Database old(dir / "history.db"); }  // an empty file at version 0
    {
        History h(dir / "history.db", "2026-12-20 10:00:00");
        EXPECT_EQ(h.database().UserVersion(), History::SchemaVersion());
        h.Record(Played("2026-12-20", "cat", 5, 3));
    }
    {
        Database db(dir / "history.db");
        db.SetUserVersion(History::SchemaVersion() + 1);
    }
    // Read after the block above has closed its connection, so the raised version is already part
    // of the bytes compared.
    std::string before = Bytes(dir / "history.db");
    EXPECT_THROW(History(dir / "history.db", "2026-12-21 10:00:00"), DatabaseError);
    EXPECT_EQ(Bytes(dir / "history.db"), before);
    // A newer file must not be taken for a damaged one, which would be moved aside and replaced by
    // an empty history.
    EXPECT_TRUE(Aside(dir.path()).empty());
}

TEST(History, ADamagedFileIsKeptAsideAndANewOneStarted) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
    };
    const Case cases[] = {
        {"not a database", [](const fs::path& f) { std::ofstream(f) << "this is not SQLite"; }},
        {"pages overwritten",
         [](const fs::path& f) {
             {
                 History h(f.string(), "2026-12-01 00:00:00");
                 // Without waiting for the disk on each commit, the 200 separate records finish
                 // quickly.
                 h.database().Exec("PRAGMA synchronous = OFF");
                 for (int i = 0; i < 200; ++i)
                     h.Record(Played("2026-12-01", "word" + std::to_string(i), i, 1, {{'a', 'b'}}));
             }
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             ASSERT_GT(fs::file_size(f), 4u * 4096);
             // With pages of 4096 bytes this is the start of the third page, at byte 8192. The
             // 3000 junk bytes end inside that page and well within the file, so the size stays
             // the same and the SQLite header on the first page remains intact.
             io.seekp(2 * 4096);
             std::string junk(3000, '\xa5');
             io.write(junk.data(), static_cast<std::streamsize>(junk.size()));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        fs::path file = dir / "history.db";
        c.damage(file);
        // Taken before History opens the file, as the constructor moves it to another name.
        std::string damaged = Bytes(file);
        History h(file.string(), "2026-12-24 08:30:00");
        auto aside = Aside(dir.path());
        ASSERT_EQ(aside.size(), 1u);
        // The suffix is the constructor's time without its punctuation: 2026-12-24 08:30:00 gives
        // 20261224-083000.
        EXPECT_EQ(aside[0].filename(), "history.db.damaged-20261224-083000");
        EXPECT_EQ(Bytes(aside[0]), damaged);
        EXPECT_NE(h.problem().find(aside[0].string()), std::string::npos) << h.problem();
        h.Record(Played("2026-12-24", "cat", 5, 3));
        EXPECT_EQ(h.LevelsPlayed(), 1);
    }
}

// A full disk fails the whole level's write, never half of it.
TEST(History, AWriteThatFindsTheDiskFullLeavesNothingHalfWritten) {
    test::TempDir dir;
    History h(dir / "history.db", "2026-12-24 08:00:00");
    Database& db = h.database();
    // The limit belongs to this connection, so it has to be set through the history's own handle.
    // A file of 6 pages could grow to 8, which levels of 400 taps soon exceed.
    db.Exec("PRAGMA max_page_count = " + std::to_string([&] {
                Database::Statement s(db, "PRAGMA page_count");
                s.Step();
                return s.Int(0) + 2;
            }()));
    std::vector<WrongTap> many(400, WrongTap{'b', 'd'});
    int recorded = 0;
    try {
        // The counter goes up only after Record returns, so it holds the number of levels fully
        // written when the exception arrives.
        for (; recorded < 1000; ++recorded)
            h.Record(Played("2026-12-24", "bed", 10, 2, many));
        FAIL() << "the disk never filled";
    } catch (const DatabaseError& e) {
        // SQLite may report an extended code, whose low byte is the primary one.
        EXPECT_EQ(e.code() & 0xff, SQLITE_FULL) << e.what();
    }
    EXPECT_EQ(h.LevelsPlayed(), recorded);
    Database::Statement taps(db, "SELECT COUNT(*) FROM wrong_taps");
    ASSERT_TRUE(taps.Step());
    // Had the failed level left some taps behind, the total would not be an exact multiple: 3
    // recorded levels must give 1200 rows.
    EXPECT_EQ(taps.Int(0), int64_t{recorded} * 400);
}

}  // namespace
}  // namespace zorva
