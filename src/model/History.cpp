/*
 * Keeps a child's finished levels, their wrong taps and the progress in word lists in an SQLite
 * file, and draws the parents' figures from it. Record writes the raw rows and adds them to
 * running totals in one transaction, and the figures are then read from those totals alone.
 * `totals.through` ties the two halves together: levels up to that id are counted, later ones are
 * not, so the constructor catches up before anything is asked. List progress takes a separate
 * path, through two tables that keep the best result and never touch the totals.
 */
#include "model/History.hpp"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

namespace zorva {

namespace {

// Adds the levels written since the totals were last brought up to date (and their wrong
// taps) to the totals. Through the indexes of levels' ids and wrong taps' levels, it costs
// what the new levels cost, not the whole history.
void FoldNewLevels(Database& db) {
    // All four inserts pick their levels by the same `through`, so the update that moves it must
    // stay last; run earlier, it would hide the new levels from the inserts after it. Callers need
    // a transaction around the whole, or a stop half-way would count some levels twice. With
    // `through` at 5 and new levels 6 and 7 on one word, lasting 4 and 6 seconds, that word gains
    // 10 seconds and 2 plays, and `through` becomes 7.
    db.Exec(R"(
      INSERT INTO asked_totals(asked, plays)
        SELECT asked, COUNT(*) FROM levels WHERE id > (SELECT through FROM totals)
        GROUP BY asked
        ON CONFLICT(asked) DO UPDATE SET plays = plays + excluded.plays;
      INSERT INTO wrong_totals(asked, tapped, taps)
        SELECT asked, tapped, COUNT(*) FROM wrong_taps
        WHERE level_id > (SELECT through FROM totals) GROUP BY asked, tapped
        ON CONFLICT(asked, tapped) DO UPDATE SET taps = taps + excluded.taps;
      INSERT INTO word_totals(word, seconds, plays)
        SELECT word, SUM(seconds), COUNT(*) FROM levels WHERE id > (SELECT through FROM totals)
        GROUP BY word
        ON CONFLICT(word) DO UPDATE SET seconds = seconds + excluded.seconds,
                                        plays = plays + excluded.plays;
      INSERT INTO day_totals(day, levels, stars, wrong)
        SELECT substr(played_at, 1, 10) AS d, COUNT(*), SUM(stars),
               SUM((SELECT COUNT(*) FROM wrong_taps w WHERE w.level_id = levels.id))
        FROM levels WHERE id > (SELECT through FROM totals) GROUP BY d
        ON CONFLICT(day) DO UPDATE SET levels = levels + excluded.levels,
                                       stars = stars + excluded.stars,
                                       wrong = wrong + excluded.wrong;
      UPDATE totals SET through = MAX(through, (SELECT COALESCE(MAX(id), 0) FROM levels));)");
}

// Each step takes a file to its version. Only ever append.
const std::vector<Migration> kMigrations = {
    {1,
     R"(CREATE TABLE levels(
         id INTEGER PRIMARY KEY,
         played_at TEXT NOT NULL,
         mode TEXT NOT NULL,
         level INTEGER NOT NULL,
         word TEXT NOT NULL,
         asked TEXT NOT NULL,
         seconds REAL NOT NULL,
         stars INTEGER NOT NULL);
       CREATE TABLE wrong_taps(
         level_id INTEGER NOT NULL REFERENCES levels(id) ON DELETE CASCADE,
         asked TEXT NOT NULL,
         tapped TEXT NOT NULL);
       CREATE INDEX levels_played_at ON levels(played_at);
       CREATE INDEX wrong_taps_level ON wrong_taps(level_id);)",
     {}},
    // Word lists' progress: kept here, as the save file holds only the shipped stages.
    {2,
     R"(CREATE TABLE list_levels(
         list_id INTEGER NOT NULL,
         difficulty TEXT NOT NULL,
         level INTEGER NOT NULL,
         stars INTEGER NOT NULL,
         PRIMARY KEY(list_id, difficulty, level));
       CREATE TABLE list_reached(
         list_id INTEGER NOT NULL,
         difficulty TEXT NOT NULL,
         reached INTEGER NOT NULL,
         PRIMARY KEY(list_id, difficulty));)",
     {}},
    // What the parents' corner shows, kept as levels are written (FoldNewLevels): reading
    // it costs the same at ten levels as at a hundred thousand. `totals.through` is the
    // last level counted, so levels an older build wrote are counted when next opened.
    {3,
     {},
     [](Database& db) {
         // The one row in `totals` must exist from the start: without it the comparison with
         // `through` would be with NULL, no level would match, and the closing update would have
         // no row to change.
         db.Exec(R"(CREATE TABLE totals(through INTEGER NOT NULL);
                    INSERT INTO totals VALUES(0);
                    CREATE TABLE asked_totals(
                      asked TEXT PRIMARY KEY,
                      plays INTEGER NOT NULL);
                    CREATE TABLE wrong_totals(
                      asked TEXT NOT NULL,
                      tapped TEXT NOT NULL,
                      taps INTEGER NOT NULL,
                      PRIMARY KEY(asked, tapped));
                    CREATE TABLE word_totals(
                      word TEXT PRIMARY KEY,
                      seconds REAL NOT NULL,
                      plays INTEGER NOT NULL);
                    CREATE TABLE day_totals(
                      day TEXT PRIMARY KEY,
                      levels INTEGER NOT NULL,
                      stars INTEGER NOT NULL,
                      wrong INTEGER NOT NULL);)");
         // This step shares its SQL with everyday writing, but runs on a file that has only the
         // tables up to version 3. A change to FoldNewLevels that needs a newer table or column
         // would fail here for an older file.
         FoldNewLevels(db);
     }},
};

// The step above that makes the list tables. It stays 2 however many steps are appended.
constexpr int kListTablesVersion = 2;
// A letter's place here is its index in ListStanding's arrays: E is 0, N is 1, H is 2.
constexpr std::string_view kDifficulties = "ENH";
constexpr int kMostStars = 3;
// Also bounds how far a single row can make ReadStanding grow its vector.
constexpr int64_t kMostListLevels = 100;  // far past the longest list

}  // namespace

int History::SchemaVersion() { return static_cast<int>(kMigrations.back().version); }

// `db_` points into what `file_` owns, so the class must declare `file_` first.
History::History(const std::string& path, const std::string& now, const Committed* committed)
    : file_(std::make_unique<SqliteFile>(path, kMigrations, now, committed)),
      db_(&file_->database()) {
    if (const std::optional<SetAside>& aside = file_->setAside())
        file_->Report("The history was damaged (" + aside->why +
                      "); a new one was started and the old file kept as " + aside->Where());
    // The third migration counts old levels only once. Levels added afterwards by a build that
    // knows no totals are picked up here.
    CatchUp();
}

void History::Record(const LevelAttempt& a) {
    Database::Transaction t(*db_);
    Database::Statement level(*db_,
                              "INSERT INTO levels(played_at, mode, level, word, asked, seconds, "
                              "stars) VALUES (?, ?, ?, ?, ?, ?, ?)");
    level.Bind(a.playedAt)
        .Bind(a.mode)
        .Bind(int64_t{a.level})
        .Bind(a.word)
        .Bind(a.asked)
        .Bind(a.seconds)
        .Bind(int64_t{a.stars})
        .Run();
    // Taken before the wrong taps go in, as each of those inserts changes the last insert id.
    int64_t id = db_->LastInsertId();
    for (const WrongTap& w : a.wrongTaps) {
        Database::Statement tap(*db_,
                                "INSERT INTO wrong_taps(level_id, asked, tapped) VALUES (?, ?, ?)");
        tap.Bind(id).Bind(w.asked).Bind(w.tapped).Run();
    }
    // Must follow the wrong taps: once `through` has passed this level's id, taps added to it
    // later would never be counted.
    FoldNewLevels(*db_);
    t.Commit();
}

void History::RecordListWin(const ListWin& w) {
    if (kDifficulties.find(w.difficulty) == std::string_view::npos || w.level < 1 || w.stars < 0 ||
        w.stars > kMostStars)
        throw DatabaseError("not a list level's win: difficulty " + std::string(1, w.difficulty) +
                                ", level " + std::to_string(w.level) + ", stars " +
                                std::to_string(w.stars),
                            SQLITE_MISUSE);
    // A single char has no terminator, so the view is given its length; it points into `w`, which
    // outlives the statements.
    const std::string_view difficulty(&w.difficulty, 1);
    Database::Transaction t(*db_);
    // A win with no stars leaves no row in `list_levels`, but still moves the level reached.
    if (w.stars > 0) {
        // Playing again can only improve the row: 3 stars stored and 2 earned now stay 3.
        Database::Statement level(*db_,
                                  "INSERT INTO list_levels(list_id, difficulty, level, stars) "
                                  "VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET "
                                  "stars = MAX(stars, excluded.stars)");
        level.Bind(w.listId).Bind(difficulty).Bind(int64_t{w.level}).Bind(int64_t{w.stars}).Run();
    }
    Database::Statement reached(*db_,
                                "INSERT INTO list_reached(list_id, difficulty, reached) "
                                "VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET "
                                "reached = MAX(reached, excluded.reached)");
    reached.Bind(w.listId).Bind(difficulty).Bind(int64_t{w.reached}).Run();
    t.Commit();
}

namespace {

ListStanding ReadStanding(Database& db, int64_t listId) {
    ListStanding out;
    Database::Statement levels(
        db, "SELECT difficulty, level, stars FROM list_levels WHERE list_id = ? ORDER BY level");
    levels.Bind(listId);
    while (levels.Step()) {
        // `find` would also accept "EN" or an empty text, both at place 0, so the check below asks
        // for a length of exactly one.
        size_t d = kDifficulties.find(levels.Text(0));
        int64_t level = levels.Int(1), stars = levels.Int(2);
        // A row no build writes (edited by hand) is passed over, never trusted.
        if (d == std::string_view::npos || levels.Text(0).size() != 1 || level < 1 ||
            level > kMostListLevels || stars < 0 || stars > kMostStars)
            continue;
        auto& row = out.stars[d];
        // Levels without a row count as 0 stars: rows for levels 1 and 4 alone give four entries,
        // with zeros at levels 2 and 3.
        if (row.size() < static_cast<size_t>(level)) row.resize(static_cast<size_t>(level));
        row[static_cast<size_t>(level - 1)] = static_cast<int>(stars);
    }
    Database::Statement reached(db,
                                "SELECT difficulty, reached FROM list_reached WHERE list_id = ?");
    reached.Bind(listId);
    while (reached.Step()) {
        size_t d = kDifficulties.find(reached.Text(0));
        int64_t n = reached.Int(1);
        // The level reached may lie one past the last level, so 101 still passes.
        if (d == std::string_view::npos || reached.Text(0).size() != 1 || n < 0 ||
            n > kMostListLevels + 1)
            continue;
        out.reached[d] = static_cast<int>(n);
    }
    return out;
}

}  // namespace

ListStanding History::ListStandingOf(int64_t listId) { return ReadStanding(*db_, listId); }

std::map<int64_t, ListStanding> History::ListStandings() {
    std::map<int64_t, ListStanding> out;
    // The union names each list once, including one with a level reached but no stars yet.
    Database::Statement lists(
        *db_, "SELECT list_id FROM list_levels UNION SELECT list_id FROM list_reached");
    while (lists.Step())
        out[lists.Int(0)];
    for (auto& [id, standing] : out)
        standing = ReadStanding(*db_, id);
    return out;
}

ListStanding History::ReadListStanding(const std::string& path, int64_t listId) {
    std::error_code ec;
    // With an error code this does not throw; a path that cannot be examined gives an empty
    // standing, like a missing file.
    if (!std::filesystem::is_regular_file(path, ec)) return {};
    Database db(path);
    // No migrations run on this connection, so an older file still lacks the list tables and the
    // query would fail.
    if (db.UserVersion() < kListTablesVersion) return {};
    return ReadStanding(db, listId);
}

void History::CatchUp() {
    Database::Statement behind(*db_,
                               "SELECT (SELECT COALESCE(MAX(id), 0) FROM levels) > through "
                               "FROM totals");
    // After an ordinary Record nothing is behind, so opening the file usually ends here without a
    // write.
    if (!behind.Step() || behind.Int(0) == 0) return;
    Database::Transaction t(*db_);
    FoldNewLevels(*db_);
    t.Commit();
}

std::vector<LetterTrouble> History::Letters(const Alphabet& alphabet) {
    std::map<std::string, LetterTrouble, std::less<>> letters;
    Database::Statement asked(*db_, "SELECT asked, plays FROM asked_totals");
    // A level counts for each letter it hid: "ab" played 3 times adds 3 to both a and b.
    while (asked.Step()) {
        const int plays = static_cast<int>(asked.Int(1));
        // A level's hidden letters are kept together ("ab"), split again by the alphabet.
        for (const std::string& l : alphabet.Split(asked.Text(0)))
            if (alphabet.Contains(l)) letters[l].asked += plays;
    }
    Database::Statement wrong(*db_, "SELECT asked, SUM(taps) FROM wrong_totals GROUP BY asked");
    while (wrong.Step()) {
        std::string letter = wrong.Text(0);
        if (alphabet.Contains(letter)) letters[letter].wrong = static_cast<int>(wrong.Int(1));
    }
    std::vector<LetterTrouble> out;
    out.reserve(letters.size());
    // Walking the alphabet puts the result in its order, not the map's byte order, and leaves out
    // letters with no figures.
    for (const Alphabet::Letter& l : alphabet.letters())
        if (auto it = letters.find(l.small); it != letters.end()) {
            it->second.letter = l.small;
            out.push_back(it->second);
        }
    return out;
}

// Both directions of a mix-up are one pair: b tapped for d 3 times and d for b twice make 5. The
// query has no LIMIT because skipped pairs must not use up `most`.
std::vector<Confusion> History::Confusions(int most, const Alphabet& alphabet) {
    // Every pair is read, as a pair of letters outside the alphabet is no confusion of it;
    // there are at most as many as pairs of letters.
    Database::Statement s(*db_,
                          "SELECT MIN(asked, tapped) AS a, MAX(asked, tapped) AS b, SUM(taps) AS n "
                          "FROM wrong_totals WHERE asked <> tapped GROUP BY a, b "
                          "ORDER BY n DESC, a, b");
    const std::vector<Alphabet::Letter>& order = alphabet.letters();
    // Counts from the start of the vector, so it relies on `Find` returning pointers into that
    // same vector.
    auto place = [&](const Alphabet::Letter* l) { return l - order.data(); };
    std::vector<Confusion> out;
    while (static_cast<int>(out.size()) < most && s.Step()) {
        const Alphabet::Letter* a = alphabet.Find(s.Text(0));
        const Alphabet::Letter* b = alphabet.Find(s.Text(1));
        if (!a || !b) continue;
        // SQL ordered the pair by its bytes, which need not be the alphabet's order.
        if (place(b) < place(a)) std::swap(a, b);
        out.push_back({a->small, b->small, static_cast<int>(s.Int(2))});
    }
    return out;
}

std::vector<SlowWord> History::SlowestWords(int most) {
    // Ranks by average time: 30 seconds over 4 plays is 7.5. A negative `most` means no limit to
    // SQLite.
    Database::Statement s(*db_,
                          "SELECT word, seconds / plays AS t, plays FROM word_totals "
                          "WHERE plays > 0 ORDER BY t DESC, word LIMIT ?");
    s.Bind(int64_t{most});
    std::vector<SlowWord> out;
    while (s.Step())
        out.push_back({s.Text(0), s.Real(1), static_cast<int>(s.Int(2))});
    return out;
}

std::vector<Day> History::RecentDays(int most) {
    // Days are year-first text, so sorting the text sorts by date. A day without play has no row,
    // so seven rows may span more than a week.
    Database::Statement s(*db_,
                          "SELECT day, levels, stars, wrong FROM day_totals "
                          "ORDER BY day DESC LIMIT ?");
    s.Bind(int64_t{most});
    std::vector<Day> out;
    while (s.Step())
        out.push_back({s.Text(0), static_cast<int>(s.Int(1)), static_cast<int>(s.Int(2)),
                       static_cast<int>(s.Int(3))});
    return out;
}

int History::LevelsPlayed() {
    Database::Statement s(*db_, "SELECT COALESCE(SUM(levels), 0) FROM day_totals");
    return s.Step() ? static_cast<int>(s.Int(0)) : 0;
}

HistorySummary History::Summary(const Alphabet& alphabet, SummarySizes most) {
    // One read transaction: the figures agree with each other even while another
    // connection writes.
    db_->Exec("BEGIN");
    try {
        HistorySummary out{Letters(alphabet), Confusions(most.confusions, alphabet),
                           SlowestWords(most.words), RecentDays(most.days)};
        db_->Exec("COMMIT");
        return out;
    } catch (...) {
        // A failing ROLLBACK is swallowed so that the caller gets the error that broke the
        // reading, not this one.
        try {
            db_->Exec("ROLLBACK");
        } catch (const DatabaseError&) {
            // A failed read may have ended the transaction already.
        }
        throw;
    }
}

std::string UtcNow() {
    std::time_t t = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    // The day totals cut the first ten characters off a time in this form, so the date must stay
    // in front and days turn at midnight UTC.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

}  // namespace zorva
