/*
 * Runs History against real SQLite files in temporary folders, so that what is checked is what
 * reached the disk. The usual path is to record levels or list wins through one History, close it,
 * open the file again and compare the figures it gives. Files of earlier schemas are made by hand
 * through a plain Database, which leaves migration to the History opened afterwards; for that
 * reason the plain connection or the first History is closed in its own block. The kept totals are
 * checked against a second count made straight from the stored rows. The rest covers refusal of a
 * newer schema, damage, a full disk and the progress of word lists.
 */
#include "model/History.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "TestGame.hpp"
#include "TestLanguage.hpp"

namespace zorva {
namespace {

namespace fs = std::filesystem;

// Only the first byte of the word counts as asked, so "bed" asks for b alone, whatever letters its
// wrong taps name. A test that needs several letters, or one longer than a byte, sets asked itself
// afterwards. The time of day is fixed, so levels differ in time by their day only.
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

// Binary mode keeps each byte as it is on disk, so two results are equal only if the files are. A
// file that cannot be opened gives an empty string, not an error.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Looks in the folder itself, not below it, for the mark History puts in the name of a file it has
// set aside. An empty result means that nothing was taken for damaged.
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
        // The block ends this History before the next one opens the same file, so the figures
        // below cannot come from anything held in memory.
        History h(dir / "history.db", "2026-12-20 10:00:00");
        h.Record(Played("2026-12-20", "bed", 12, 3, {{"b", "d"}, {"b", "p"}}));
        h.Record(Played("2026-12-21", "dog", 40, 1, {{"d", "b"}, {"d", "b"}}));
        h.Record(Played("2026-12-21", "bun", 20, 2));
    }
    History h(dir / "history.db", "2026-12-22 10:00:00");  // reopened: it was on disk
    EXPECT_EQ(h.LevelsPlayed(), 3);
    // b is asked by "bed" and "bun" and missed twice within "bed" alone; d is asked once, by
    // "dog", and missed twice. Wrong taps are counted one by one, so wrong may be more than asked.
    auto letters = h.Letters();
    ASSERT_EQ(letters.size(), 2u);
    EXPECT_EQ(letters[0].letter, "b");
    EXPECT_EQ(letters[0].asked, 2);
    EXPECT_EQ(letters[0].wrong, 2);
    EXPECT_EQ(letters[1].letter, "d");
    EXPECT_EQ(letters[1].wrong, 2);
    // b for d and d for b are one confusion.
    auto confusions = h.Confusions(5);
    // The one tap of d for b in "bed" and the two of b for d in "dog" add up to 3, stored under
    // the earlier letter as a. The pair b and p follows with 1.
    ASSERT_EQ(confusions.size(), 2u);
    EXPECT_EQ(confusions[0].a, "b");
    EXPECT_EQ(confusions[0].b, "d");
    EXPECT_EQ(confusions[0].count, 3);
    EXPECT_EQ(confusions[1].b, "p");
    // The limit of 2 drops "bed" at 12 seconds, after "dog" at 40 and "bun" at 20.
    auto slow = h.SlowestWords(2);
    ASSERT_EQ(slow.size(), 2u);
    EXPECT_EQ(slow[0].word, "dog");
    EXPECT_EQ(slow[1].word, "bun");
    // Days come newest first. The 21st has two levels, with 1 + 2 = 3 stars, and both its wrong
    // taps come from "dog".
    auto days = h.RecentDays(7);
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].date, "2026-12-21");
    EXPECT_EQ(days[0].levels, 2);
    EXPECT_EQ(days[0].stars, 3);
    EXPECT_EQ(days[0].wrong, 2);
    EXPECT_EQ(h.problem(), "");
}

// The letters counted are the alphabet's, whatever their length: another language's
// leaves out what is no letter of it, ñ and ch count as the letters they are, and the
// mixed-up pairs are the alphabet's, in its order.
TEST(History, TheLettersAskedAndMixedUpAreCountedInTheAlphabetOfTheLanguage) {
    test::TempDir dir;
    History h(dir / "history.db", "2026-12-20 10:00:00");
    // The three Cyrillic letters take two bytes each in UTF-8. By code point ё comes after ж, but
    // the Cyrillic case expects it between е and ж, so a plain sort of the bytes would fail there.
    const std::string ñ = "\xC3\xB1", ё = "\u0451", е = "\u0435", ж = "\u0436";
    LevelAttempt a = Played("2026-12-20", "xab", 12, 3,
                            {{"x", "b"}, {"a", "o"}, {ñ, "n"}, {ñ, "n"}, {"ch", "d"}, {"n", ñ}});
    // The closing "ch" is read by the alphabet in use: English counts a c and an h, the
    // Spanish-like one a single ch. This replaces the one letter that Played took from the word.
    a.asked = "xa" + ñ + "bch";
    h.Record(a);
    LevelAttempt b = Played("2026-12-21", ж + ё, 9, 3, {{ё, е}, {е, ё}, {ж, е}, {ж, ё}});
    // ё is asked twice and е once, while ж is missed twice without being asked, which gives the
    // "02" after ж in the Cyrillic case.
    b.asked = ё + е + ё;
    h.Record(b);
    // Writes the letter, then asked, then wrong with nothing between, so "ñ12" is ñ asked once and
    // missed twice. This can be read only while the counts stay below ten.
    auto letters = [](const std::vector<LetterTrouble>& found) {
        std::string out;
        for (const LetterTrouble& t : found)
            out += t.letter + std::to_string(t.asked) + std::to_string(t.wrong) + " ";
        return out;
    };
    // Writes the pair and its count, as in "a-o1". The order is kept as found, so the comparison
    // checks the ranking too.
    auto mixed = [](const std::vector<Confusion>& found) {
        std::string out;
        for (const Confusion& c : found)
            out += c.a + "-" + c.b + std::to_string(c.count) + " ";
        return out;
    };
    // One file holds both levels, and each case reads it with another alphabet. In English the tap
    // of ñ for n still counts as a miss of n, "n01", but makes no pair, since ñ is no English
    // letter. The Spanish-like alphabet has both, and its pair gets 2 + 1 = 3.
    struct Case {
        const char* language;
        Language played;
        std::string letters, confusions;
    } cases[] = {
        {"English", Language::English(), "a11 b10 c10 h10 n01 x11 ", "a-o1 b-x1 "},
        {"Spanish-like", test::Ñandú(), "a11 b10 ch11 n01 " + ñ + "12 ",
         "n-" + ñ + "3 a-o1 ch-d1 "},
        {"Cyrillic", test::Азбука(), е + "11 " + ё + "21 " + ж + "02 ",
         е + "-" + ё + "2 " + е + "-" + ж + "1 " + ё + "-" + ж + "1 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(letters(h.Letters(c.played.alphabet())), c.letters);
        EXPECT_EQ(mixed(h.Confusions(5, c.played.alphabet())), c.confusions);
        // Summary gathers the same figures in one call, so it has to agree with Letters and
        // Confusions asked one at a time.
        HistorySummary s = h.Summary(c.played.alphabet(), {5, 3, 5});
        EXPECT_EQ(letters(s.letters), c.letters);
        EXPECT_EQ(mixed(s.confusions), c.confusions);
    }
    // At most as many pairs as asked for, the most frequent first.
    EXPECT_EQ(mixed(h.Confusions(1, test::Ñandú().alphabet())), "n-" + ñ + "3 ");
}

// Files written by earlier builds hold one byte a letter in the same text columns: they
// read as they always did.
TEST(History, LettersAnEarlierBuildKeptReadTheSame) {
    test::TempDir dir;
    {
        // A plain Database writes the old layout without History taking part, so no totals exist
        // in this file until it is opened below.
        Database db(dir / "history.db");
        db.Exec(R"(PRAGMA user_version = 1;
                   CREATE TABLE levels(id INTEGER PRIMARY KEY, played_at TEXT NOT NULL,
                     mode TEXT NOT NULL, level INTEGER NOT NULL, word TEXT NOT NULL,
                     asked TEXT NOT NULL, seconds REAL NOT NULL, stars INTEGER NOT NULL);
                   CREATE TABLE wrong_taps(
                     level_id INTEGER NOT NULL REFERENCES levels(id) ON DELETE CASCADE,
                     asked TEXT NOT NULL, tapped TEXT NOT NULL);
                   CREATE INDEX levels_played_at ON levels(played_at);
                   CREATE INDEX wrong_taps_level ON wrong_taps(level_id);
                   INSERT INTO levels VALUES(1, '2026-12-20 10:00:00', 'Lev1E', 1, 'bed', 'bd',
                                             12, 3);
                   INSERT INTO wrong_taps VALUES(1, 'b', 'd'), (1, 'd', 'b'), (1, 'b', 'p');)");
    }
    // Opening brings the file from version 1 to the present schema. The totals that Summary reads
    // must then come from the rows already there.
    History h(dir / "history.db", "2026-12-22 10:00:00");
    HistorySummary s = h.Summary(Language::English().alphabet(), {3, 3, 5});
    // The stored "bd" has to be split into b and d. b is missed twice, for d and for p, and d
    // once; the taps between b and d, one each way, make one pair with a count of 2.
    ASSERT_EQ(s.letters.size(), 2u);
    EXPECT_EQ(s.letters[0].letter, "b");
    EXPECT_EQ(s.letters[0].wrong, 2);
    EXPECT_EQ(s.letters[1].letter, "d");
    ASSERT_EQ(s.confusions.size(), 2u);
    EXPECT_EQ(s.confusions[0].a + s.confusions[0].b, "bd");
    EXPECT_EQ(s.confusions[0].count, 2);
}

// The corner's figures as counted from the levels and wrong taps themselves, each time:
// what the totals kept as levels are written must always equal.
HistorySummary CountedFromTheLevels(Database& db, SummarySizes most) {
    HistorySummary out;
    // The text is taken a byte at a time below, which is right only because the levels compared
    // here hold nothing but a to z. The map's order then equals the order of the English alphabet.
    std::map<std::string, LetterTrouble> letters;  // a to z: in their order
    Database::Statement asked(db, "SELECT asked FROM levels");
    while (asked.Step())
        for (char c : asked.Text(0)) {
            letters[std::string(1, c)].letter = std::string(1, c);
            ++letters[std::string(1, c)].asked;
        }
    Database::Statement wrong(db, "SELECT asked, COUNT(*) FROM wrong_taps GROUP BY asked");
    // A letter may have been missed without being asked, so its entry can be new here and needs
    // its name set as well as its count.
    while (wrong.Step()) {
        const std::string c = wrong.Text(0);
        letters[c].letter = c;
        letters[c].wrong = static_cast<int>(wrong.Int(1));
    }
    for (auto& [c, t] : letters)
        out.letters.push_back(t);
    // With two arguments SQLite's MIN and MAX compare the values within one row, so b for d and d
    // for b fall into the same group. A tap equal to the letter asked is no confusion and is left
    // out here, though the query above counts it as wrong. Equal counts are put in order by
    // letter, so the limit cuts at the same place each time.
    Database::Statement mixed(
        db,
        "SELECT MIN(asked, tapped) AS a, MAX(asked, tapped) AS b, COUNT(*) AS "
        "n FROM wrong_taps WHERE asked <> tapped GROUP BY a, b "
        "ORDER BY n DESC, a, b LIMIT ?");
    mixed.Bind(int64_t{most.confusions});
    while (mixed.Step())
        out.confusions.push_back({mixed.Text(0), mixed.Text(1), static_cast<int>(mixed.Int(2))});
    // The time is the average over all plays of a word: "bed" at 12.25 and 20.5 seconds gives
    // 16.375. Equal averages are put in order by the word.
    Database::Statement slow(db,
                             "SELECT word, AVG(seconds) AS t, COUNT(*) FROM levels GROUP BY word "
                             "ORDER BY t DESC, word LIMIT ?");
    slow.Bind(int64_t{most.words});
    while (slow.Step())
        out.slowest.push_back({slow.Text(0), slow.Real(1), static_cast<int>(slow.Int(2))});
    // The wrong taps are counted in a subquery for each level. Joining the two tables would repeat
    // a level's row for each of its taps and add its stars again each time. For 2026-12-19 this
    // gives 2 levels, 1 + 2 = 3 stars and 3 + 1 = 4 wrong taps.
    Database::Statement days(
        db,
        "SELECT substr(played_at, 1, 10) AS day, COUNT(*), SUM(stars), "
        "SUM((SELECT COUNT(*) FROM wrong_taps w WHERE w.level_id = levels.id)) "
        "FROM levels GROUP BY day ORDER BY day DESC LIMIT ?");
    days.Bind(int64_t{most.days});
    while (days.Step())
        out.days.push_back({days.Text(0), static_cast<int>(days.Int(1)),
                            static_cast<int>(days.Int(2)), static_cast<int>(days.Int(3))});
    return out;
}

// Turns a whole summary into one line, so a single comparison covers each figure and its order,
// and a failure prints both sides in full. A letter asked twice and missed three times reads
// "b2/3".
std::string Described(const HistorySummary& s) {
    std::ostringstream o;
    for (const LetterTrouble& t : s.letters)
        o << t.letter << t.asked << "/" << t.wrong << " ";
    o << "| ";
    for (const Confusion& c : s.confusions)
        o << c.a << c.b << c.count << " ";
    o << "| ";
    for (const SlowWord& w : s.slowest)
        o << w.word << " " << w.seconds << "x" << w.plays << " ";
    o << "| ";
    for (const Day& d : s.days)
        o << d.date << " " << d.levels << "/" << d.stars << "/" << d.wrong << " ";
    return o.str();
}

// What an older build writes: the level and its wrong taps, nothing else.
void WriteAsAnOlderBuild(Database& db, int64_t id, const LevelAttempt& a) {
    // The values are bound by position, so they must follow the order of the table's columns. The
    // caller gives the id because the taps need it to point to their level, and the level goes in
    // first so that they point to a row that exists.
    Database::Statement level(db, "INSERT INTO levels VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    level.Bind(id)
        .Bind(a.playedAt)
        .Bind(a.mode)
        .Bind(int64_t{a.level})
        .Bind(a.word)
        .Bind(a.asked)
        .Bind(a.seconds)
        .Bind(int64_t{a.stars})
        .Run();
    for (const WrongTap& w : a.wrongTaps) {
        Database::Statement tap(db, "INSERT INTO wrong_taps VALUES (?, ?, ?)");
        tap.Bind(id).Bind(w.asked).Bind(w.tapped).Run();
    }
}

// The corner's figures come from totals kept as levels are written, and they are the
// figures the levels themselves give: for levels written by this build, for a file of
// the schema before the totals (counted when it is migrated), and for levels an older
// build added to a file that has them (counted when it is next opened).
TEST(History, TheTotalsGiveTheFiguresTheLevelsThemselvesGive) {
    // Chosen to reach the awkward spots: words played twice, a day with two levels, a level
    // without wrong taps, and d tapped for d, which is wrong but no confusion. The seconds are
    // whole, halves or quarters, so they add up exactly in binary whatever the order.
    const std::vector<LevelAttempt> played = {
        Played("2026-12-18", "bed", 12.25, 3, {{"b", "d"}, {"b", "p"}}),
        Played("2026-12-19", "dog", 40, 1, {{"d", "b"}, {"d", "b"}, {"d", "d"}}),
        Played("2026-12-19", "bed", 20.5, 2, {{"b", "d"}}),
        Played("2026-12-20", "sun", 7, 3),
        Played("2026-12-20", "pig", 33.75, 1, {{"p", "q"}, {"p", "b"}, {"p", "q"}}),
        Played("2026-12-21", "dog", 18, 2, {{"d", "p"}}),
        Played("2026-12-22", "hen", 9, 3, {{"h", "n"}}),
    };
    // Three pairs and three words are fewer than the levels hold, so the cuts are tested too. b
    // and d lead with 4; b with p and p with q both have 2 and are placed by letter.
    const SummarySizes most{3, 3, 5};
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> write;
    };
    const Case cases[] = {
        {"written by this build",
         [&](const fs::path& f) {
             History h(f.string(), "2026-12-18 10:00:00");
             for (const LevelAttempt& a : played)
                 h.Record(a);
         }},
        {"a file from before the totals, migrated",
         [&](const fs::path& f) {
             {
                 // Takes an empty file of the present schema back to version 2 by dropping the
                 // totals. It has to be closed before the levels are added, so that the next
                 // History to open the file finds the old version and migrates it.
                 History h(f.string(), "2026-12-18 10:00:00");
                 h.database().Exec(
                     "DROP TABLE totals; DROP TABLE asked_totals; DROP TABLE wrong_totals; "
                     "DROP TABLE word_totals; DROP TABLE day_totals; PRAGMA user_version = 2");
             }
             Database old(f.string());
             for (size_t i = 0; i < played.size(); ++i)
                 WriteAsAnOlderBuild(old, static_cast<int64_t>(i) + 1, played[i]);
         }},
        {"levels an older build added later",
         [&](const fs::path& f) {
             {
                 // The first three levels go through Record and so enter the totals; the other
                 // four are added behind its back. Their ids start at 4 to keep clear of the rows
                 // already there.
                 History h(f.string(), "2026-12-18 10:00:00");
                 for (size_t i = 0; i < 3; ++i)
                     h.Record(played[i]);
             }
             Database old(f.string());
             for (size_t i = 3; i < played.size(); ++i)
                 WriteAsAnOlderBuild(old, static_cast<int64_t>(i) + 1, played[i]);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        c.write(dir / "history.db");
        History h(dir / "history.db", "2026-12-23 10:00:00");
        const HistorySummary counted = CountedFromTheLevels(h.database(), most);
        // Shows that the count made for comparison really saw the levels, which fall on five days.
        // Without it two empty summaries would pass as equal.
        ASSERT_EQ(counted.days.size(), 5u);
        EXPECT_EQ(Described(h.Summary(Language::English().alphabet(), most)), Described(counted));
        EXPECT_EQ(h.LevelsPlayed(), static_cast<int>(played.size()));
        // And so it stays as this build goes on writing.
        h.Record(Played("2026-12-23", "sun", 50, 1, {{"s", "z"}}));
        // The new level adds a sixth day, so 2026-12-18 drops out of the five shown. "sun" now
        // averages (7 + 50) / 2 = 28.5 seconds and takes the third place from "bed". Totals that
        // were only added to, without the ranking being made anew, would fail here.
        EXPECT_EQ(Described(h.Summary(Language::English().alphabet(), most)),
                  Described(CountedFromTheLevels(h.database(), most)));
    }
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
        // A plain connection sets the version, since History itself would not write one above its
        // own. It closes before the bytes are read, so the copy taken for comparison already holds
        // the new version.
        Database db(dir / "history.db");
        db.SetUserVersion(History::SchemaVersion() + 1);
    }
    std::string before = Bytes(dir / "history.db");
    // A newer schema is an error for the caller, not damage: the file must keep its bytes, and no
    // copy may be set aside with a fresh history put in its place.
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
                 // Spares the wait for the disk after each of the 200 writes. The file needs to be
                 // large, not to survive a loss of power.
                 h.database().Exec("PRAGMA synchronous = OFF");
                 for (int i = 0; i < 200; ++i)
                     h.Record(Played("2026-12-01", "word" + std::to_string(i), i, 1, {{"a", "b"}}));
             }
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             // Makes sure that the junk lands inside the file: it covers bytes 8192 to 11191, and
             // the file must be longer than 16384. The beginning, where SQLite keeps its header,
             // is left as it was, so unlike the first case the file still starts like a database.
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
        // Read before History opens the file, because afterwards the same path holds the new
        // history.
        std::string damaged = Bytes(file);
        History h(file.string(), "2026-12-24 08:30:00");
        auto aside = Aside(dir.path());
        ASSERT_EQ(aside.size(), 1u);
        // The end of the name is the time passed to the constructor, with its separators taken
        // out: 2026-12-24 08:30:00 becomes 20261224-083000.
        EXPECT_EQ(aside[0].filename(), "history.db.damaged-20261224-083000");
        EXPECT_EQ(Bytes(aside[0]), damaged);
        EXPECT_NE(h.problem().find(aside[0].string()), std::string::npos) << h.problem();
        // The history put in its place starts empty and can be written: the count is 1, even where
        // the damaged file had 200 levels.
        h.Record(Played("2026-12-24", "cat", 5, 3));
        EXPECT_EQ(h.LevelsPlayed(), 1);
    }
}

// A full disk fails the whole level's write, never half of it.
TEST(History, AWriteThatFindsTheDiskFullLeavesNothingHalfWritten) {
    test::TempDir dir;
    History h(dir / "history.db", "2026-12-24 08:00:00");
    Database& db = h.database();
    // Lets the file grow by two pages at most, after which SQLite reports a full disk. The size is
    // asked in a lambda so that its statement is finished before the limit is set.
    db.Exec("PRAGMA max_page_count = " + std::to_string([&] {
                Database::Statement s(db, "PRAGMA page_count");
                s.Step();
                return s.Int(0) + 2;
            }()));
    // With 400 taps a level takes many inserts, so the space can run out in the middle of one.
    std::vector<WrongTap> many(400, WrongTap{"b", "d"});
    int recorded = 0;
    try {
        // The count goes up only after Record has returned, so when it throws, recorded is the
        // number of levels written whole. The bound of 1000 ends the loop if the limit has no
        // effect.
        for (; recorded < 1000; ++recorded)
            h.Record(Played("2026-12-24", "bed", 10, 2, many));
        FAIL() << "the disk never filled";
    } catch (const DatabaseError& e) {
        // SQLite's extended result codes keep the basic code in the low byte, so the mask accepts
        // each variant of a full disk.
        EXPECT_EQ(e.code() & 0xff, SQLITE_FULL) << e.what();
    }
    EXPECT_EQ(h.LevelsPlayed(), recorded);
    Database::Statement taps(db, "SELECT COUNT(*) FROM wrong_taps");
    ASSERT_TRUE(taps.Step());
    // A level cut off part way would leave taps beyond 400 for each counted level, even if its own
    // row were gone.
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
    // A win gives the list, the difficulty, the level, its stars and the level reached. In the
    // sixth step level 2 gets its first star, while the reach stays at 3 although this win only
    // says 2. A win without stars adds no entry to the easy stars.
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
        // Reads the file on its own while h is still open, so each win must already be on disk
        // when RecordListWin returns.
        EXPECT_EQ(History::ReadListStanding(dir / "history.db", 7).stars, s.stars);
    }
    EXPECT_EQ(h.ListStandingOf(8).stars[0], std::vector<int>{3});
    EXPECT_TRUE(h.ListStandingOf(9).stars[0].empty());
    // An unknown difficulty, level 0 and stars outside 0 to 3 are each refused. The check after
    // the loop shows that none of them changed what list 7 had.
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
    // Has to come before the History below, whose constructor migrates the file. The read must
    // cope with a version 1 file as it stands and give an empty standing, not an error.
    EXPECT_TRUE(History::ReadListStanding(dir / "history.db", 1).stars[0].empty());
    History h(dir / "history.db", "2026-12-24 08:00:00");
    EXPECT_EQ(h.database().UserVersion(), History::SchemaVersion());
    EXPECT_EQ(h.LevelsPlayed(), 1);
    auto slow = h.SlowestWords(1);
    ASSERT_EQ(slow.size(), 1u);
    EXPECT_EQ(slow[0].word, "cat");
    EXPECT_DOUBLE_EQ(slow[0].seconds, 5.5);
    EXPECT_EQ(h.Confusions(1).size(), 1u);
    // The migrated file must also take new list wins, not just keep its old levels.
    h.RecordListWin({1, 'E', 1, 3, 2});
    EXPECT_EQ(h.ListStandingOf(1).stars[0], std::vector<int>{3});
}

}  // namespace
}  // namespace zorva
