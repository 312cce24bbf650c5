#include "model/History.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "TestGame.hpp"
#include "TestLanguage.hpp"

namespace zorva {
namespace {

namespace fs = std::filesystem;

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

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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
    auto slow = h.SlowestWords(2);
    ASSERT_EQ(slow.size(), 2u);
    EXPECT_EQ(slow[0].word, "dog");
    EXPECT_EQ(slow[1].word, "bun");
    auto days = h.RecentDays(7);
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].date, "2026-12-21");
    EXPECT_EQ(days[0].levels, 2);
    EXPECT_EQ(days[0].stars, 3);
    EXPECT_EQ(days[0].wrong, 2);
    EXPECT_EQ(h.problem(), "");
}

// The letters counted are the alphabet's: another language's leaves out what is no letter
// of it, and its letters of more than one byte are not kept by the history.
TEST(History, TheLettersAskedAreCountedInTheAlphabetOfTheLanguage) {
    test::TempDir dir;
    History h(dir / "history.db", "2026-12-20 10:00:00");
    LevelAttempt a = Played("2026-12-20", "xab", 12, 3, {{'x', 'b'}, {'a', 'o'}});
    a.asked =
        "xa\xC3\xB1"
        "b";
    h.Record(a);
    auto letters = [](const std::vector<LetterTrouble>& found) {
        std::string out;
        for (const LetterTrouble& t : found)
            out +=
                std::string(1, t.letter) + std::to_string(t.asked) + std::to_string(t.wrong) + " ";
        return out;
    };
    EXPECT_EQ(letters(h.Letters()), "a11 b10 x11 ");
    const Language other = test::Ñandú();  // no x; ñ is two bytes
    EXPECT_EQ(letters(h.Letters(other.alphabet())), "a11 b10 ");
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
    std::string before = Bytes(dir / "history.db");
    EXPECT_THROW(History(dir / "history.db", "2026-12-21 10:00:00"), DatabaseError);
    EXPECT_EQ(Bytes(dir / "history.db"), before);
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
                 h.database().Exec("PRAGMA synchronous = OFF");
                 for (int i = 0; i < 200; ++i)
                     h.Record(Played("2026-12-01", "word" + std::to_string(i), i, 1, {{'a', 'b'}}));
             }
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             ASSERT_GT(fs::file_size(f), 4u * 4096);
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
        std::string damaged = Bytes(file);
        History h(file.string(), "2026-12-24 08:30:00");
        auto aside = Aside(dir.path());
        ASSERT_EQ(aside.size(), 1u);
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
    db.Exec("PRAGMA max_page_count = " + std::to_string([&] {
                Database::Statement s(db, "PRAGMA page_count");
                s.Step();
                return s.Int(0) + 2;
            }()));
    std::vector<WrongTap> many(400, WrongTap{'b', 'd'});
    int recorded = 0;
    try {
        for (; recorded < 1000; ++recorded)
            h.Record(Played("2026-12-24", "bed", 10, 2, many));
        FAIL() << "the disk never filled";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.code() & 0xff, SQLITE_FULL) << e.what();
    }
    EXPECT_EQ(h.LevelsPlayed(), recorded);
    Database::Statement taps(db, "SELECT COUNT(*) FROM wrong_taps");
    ASSERT_TRUE(taps.Step());
    EXPECT_EQ(taps.Int(0), int64_t{recorded} * 400);
}

// A list's progress as stored: each win keeps the better grade and the further reach,
// never lowering either; wins of other lists and difficulties stay apart.
TEST(History, AListsWinsKeepTheBetterGradeAndTheFurtherReach) {
    struct Step {
        ListWin win;
        std::vector<int> easy;  // list 7's Easy stars after it, by level
        std::array<int, 3> reached;
    };
    const std::vector<Step> steps = {
        {{7, 'E', 1, 2, 2}, {2}, {2, 0, 0}},
        {{7, 'E', 1, 3, 2}, {3}, {2, 0, 0}},
        {{7, 'E', 1, 1, 2}, {3}, {2, 0, 0}},  // a worse grade keeps the better one
        {{7, 'E', 2, 0, 3}, {3}, {3, 0, 0}},  // too slow for a star: only the reach
        {{7, 'N', 1, 0, 1}, {3}, {3, 1, 0}},  // Normal opened
        {{7, 'E', 2, 1, 2}, {3, 1}, {3, 1, 0}},
        {{8, 'E', 1, 3, 2}, {3, 1}, {3, 1, 0}},  // another list
    };
    test::TempDir dir;
    History h(dir / "history.db", "2026-12-24 08:00:00");
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        h.RecordListWin(steps[i].win);
        ListStanding s = h.ListStandingOf(7);
        EXPECT_EQ(s.stars[0], steps[i].easy);
        EXPECT_EQ(s.reached, steps[i].reached);
        EXPECT_EQ(History::ReadListStanding(dir / "history.db", 7).stars, s.stars);
    }
    EXPECT_EQ(h.ListStandingOf(8).stars[0], std::vector<int>{3});
    EXPECT_TRUE(h.ListStandingOf(9).stars[0].empty());
    for (const ListWin& bad : {ListWin{7, 'X', 1, 1, 2}, ListWin{7, 'E', 0, 1, 1},
                               ListWin{7, 'E', 1, 4, 2}, ListWin{7, 'E', 1, -1, 2}})
        EXPECT_THROW(h.RecordListWin(bad), DatabaseError);
    EXPECT_EQ(h.ListStandingOf(7).stars[0], (std::vector<int>{3, 1}));
    // Reading never makes a file.
    EXPECT_EQ(History::ReadListStanding(dir / "none.db", 7).reached, (std::array<int, 3>{}));
    EXPECT_FALSE(fs::exists(dir / "none.db"));
}

// A history of the schema before word lists: its levels come through the migration, and
// until it is migrated a reader finds no list progress in it.
TEST(History, AHistoryFromBeforeWordListsKeepsItsLevelsWhenMigrated) {
    test::TempDir dir;
    {
        Database old(dir / "history.db");
        old.Exec(R"(CREATE TABLE levels(id INTEGER PRIMARY KEY, played_at TEXT NOT NULL,
                      mode TEXT NOT NULL, level INTEGER NOT NULL, word TEXT NOT NULL,
                      asked TEXT NOT NULL, seconds REAL NOT NULL, stars INTEGER NOT NULL);
                    CREATE TABLE wrong_taps(level_id INTEGER NOT NULL
                      REFERENCES levels(id) ON DELETE CASCADE,
                      asked TEXT NOT NULL, tapped TEXT NOT NULL);
                    CREATE INDEX levels_played_at ON levels(played_at);
                    CREATE INDEX wrong_taps_level ON wrong_taps(level_id);
                    INSERT INTO levels VALUES(1, '2026-12-20 10:00:00', 'Lev1E', 1, 'cat', 'c',
                      5.5, 3);
                    INSERT INTO wrong_taps VALUES(1, 'c', 'k');)");
        old.SetUserVersion(1);
    }
    EXPECT_TRUE(History::ReadListStanding(dir / "history.db", 1).stars[0].empty());
    History h(dir / "history.db", "2026-12-24 08:00:00");
    EXPECT_EQ(h.database().UserVersion(), History::SchemaVersion());
    EXPECT_EQ(h.LevelsPlayed(), 1);
    auto slow = h.SlowestWords(1);
    ASSERT_EQ(slow.size(), 1u);
    EXPECT_EQ(slow[0].word, "cat");
    EXPECT_DOUBLE_EQ(slow[0].seconds, 5.5);
    EXPECT_EQ(h.Confusions(1).size(), 1u);
    h.RecordListWin({1, 'E', 1, 3, 2});
    EXPECT_EQ(h.ListStandingOf(1).stars[0], std::vector<int>{3});
}

}  // namespace
}  // namespace zorva
