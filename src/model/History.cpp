#include "model/History.hpp"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace zorva {

namespace {

// Migration i takes a file from schema version i to i + 1. Only ever append.
const std::vector<const char*> kMigrations = {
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
    // Word lists' progress: kept here, as the save file holds only the shipped stages.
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
};

constexpr int kListTablesVersion = 2;
constexpr std::string_view kDifficulties = "ENH";
constexpr int kMostStars = 3;
constexpr int64_t kMostListLevels = 100;  // far past the longest list

}  // namespace

std::string FileStamp(const std::string& now) {
    std::string stamp;
    for (char c : now)
        if (c != '-' && c != ':') stamp += c == ' ' ? '-' : c;
    return stamp;
}

std::filesystem::path AsideName(const std::filesystem::path& file, const std::string& now) {
    std::string stamp = FileStamp(now);
    std::filesystem::path aside = file.string() + ".damaged-" + stamp;
    for (int n = 2; std::filesystem::exists(aside); ++n)
        aside = file.string() + ".damaged-" + stamp + "-" + std::to_string(n);
    return aside;
}

int History::SchemaVersion() { return static_cast<int>(kMigrations.size()); }

History::History(const std::string& path, const std::string& now) {
    try {
        db_ = std::make_unique<Database>(path);
        std::string check = db_->Check();
        if (!check.empty()) throw DatabaseError(path + ": damaged: " + check, SQLITE_CORRUPT);
        Migrate();
        return;
    } catch (const DatabaseError& e) {
        if (!e.damaged()) throw;
        db_.reset();
        std::filesystem::path file(path);
        std::filesystem::path aside = AsideName(file, now);
        std::error_code ec;
        std::filesystem::rename(file, aside, ec);
        if (ec)
            throw DatabaseError(path + ": damaged, and cannot be moved aside: " + ec.message(),
                                e.code());
        // A journal left by a write that never finished belongs to the damaged file.
        std::filesystem::path journal = path + "-journal";
        if (std::filesystem::exists(journal, ec))
            std::filesystem::rename(journal, aside.string() + "-journal", ec);
        problem_ = "The history was damaged (" + std::string(e.what()) +
                   "); a new one was started and the old file kept as " + aside.string();
    }
    db_ = std::make_unique<Database>(path);
    Migrate();
}

void History::Migrate() {
    db_->Exec("PRAGMA foreign_keys = ON");
    int64_t version = db_->UserVersion();
    if (version > SchemaVersion())
        throw DatabaseError("history schema " + std::to_string(version) +
                                " is newer than this game knows (" +
                                std::to_string(SchemaVersion()) + ")",
                            SQLITE_ERROR);
    for (; version < SchemaVersion(); ++version) {
        Database::Transaction t(*db_);
        db_->Exec(kMigrations[static_cast<size_t>(version)]);
        db_->SetUserVersion(version + 1);
        t.Commit();
    }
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
    int64_t id = db_->LastInsertId();
    for (const WrongTap& w : a.wrongTaps) {
        Database::Statement tap(*db_,
                                "INSERT INTO wrong_taps(level_id, asked, tapped) VALUES (?, ?, ?)");
        tap.Bind(id).Bind(std::string_view(&w.asked, 1)).Bind(std::string_view(&w.tapped, 1)).Run();
    }
    t.Commit();
}

void History::RecordListWin(const ListWin& w) {
    if (kDifficulties.find(w.difficulty) == std::string_view::npos || w.level < 1 || w.stars < 0 ||
        w.stars > kMostStars)
        throw DatabaseError("not a list level's win: difficulty " + std::string(1, w.difficulty) +
                                ", level " + std::to_string(w.level) + ", stars " +
                                std::to_string(w.stars),
                            SQLITE_MISUSE);
    const std::string_view difficulty(&w.difficulty, 1);
    Database::Transaction t(*db_);
    if (w.stars > 0) {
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
        size_t d = kDifficulties.find(levels.Text(0));
        int64_t level = levels.Int(1), stars = levels.Int(2);
        // A row no build writes (edited by hand) is passed over, never trusted.
        if (d == std::string_view::npos || levels.Text(0).size() != 1 || level < 1 ||
            level > kMostListLevels || stars < 0 || stars > kMostStars)
            continue;
        auto& row = out.stars[d];
        if (row.size() < static_cast<size_t>(level)) row.resize(static_cast<size_t>(level));
        row[static_cast<size_t>(level - 1)] = static_cast<int>(stars);
    }
    Database::Statement reached(db,
                                "SELECT difficulty, reached FROM list_reached WHERE list_id = ?");
    reached.Bind(listId);
    while (reached.Step()) {
        size_t d = kDifficulties.find(reached.Text(0));
        int64_t n = reached.Int(1);
        if (d == std::string_view::npos || reached.Text(0).size() != 1 || n < 0 ||
            n > kMostListLevels + 1)
            continue;
        out.reached[d] = static_cast<int>(n);
    }
    return out;
}

}  // namespace

ListStanding History::ListStandingOf(int64_t listId) { return ReadStanding(*db_, listId); }

ListStanding History::ReadListStanding(const std::string& path, int64_t listId) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return {};
    Database db(path);
    if (db.UserVersion() < kListTablesVersion) return {};
    return ReadStanding(db, listId);
}

std::vector<LetterTrouble> History::Letters(const Alphabet& alphabet) {
    std::map<char, LetterTrouble> letters;
    Database::Statement asked(*db_, "SELECT asked FROM levels");
    while (asked.Step())
        for (const std::string& l : alphabet.Split(asked.Text(0)))
            if (l.size() == 1 && alphabet.Contains(l)) {
                const char c = l[0];
                letters[c].letter = c;
                ++letters[c].asked;
            }
    Database::Statement wrong(*db_, "SELECT asked, COUNT(*) FROM wrong_taps GROUP BY asked");
    while (wrong.Step()) {
        std::string letter = wrong.Text(0);
        if (letter.size() != 1 || !alphabet.Contains(letter)) continue;
        letters[letter[0]].letter = letter[0];
        letters[letter[0]].wrong = static_cast<int>(wrong.Int(1));
    }
    std::vector<LetterTrouble> out;
    for (auto& [c, t] : letters)
        out.push_back(t);
    return out;
}

std::vector<Confusion> History::Confusions(int most) {
    Database::Statement s(*db_,
                          "SELECT MIN(asked, tapped) AS a, MAX(asked, tapped) AS b, COUNT(*) AS n "
                          "FROM wrong_taps WHERE asked <> tapped GROUP BY a, b "
                          "ORDER BY n DESC, a, b LIMIT ?");
    s.Bind(int64_t{most});
    std::vector<Confusion> out;
    while (s.Step()) {
        std::string a = s.Text(0), b = s.Text(1);
        if (a.size() == 1 && b.size() == 1) out.push_back({a[0], b[0], static_cast<int>(s.Int(2))});
    }
    return out;
}

std::vector<SlowWord> History::SlowestWords(int most) {
    Database::Statement s(*db_,
                          "SELECT word, AVG(seconds) AS t, COUNT(*) FROM levels GROUP BY word "
                          "ORDER BY t DESC, word LIMIT ?");
    s.Bind(int64_t{most});
    std::vector<SlowWord> out;
    while (s.Step())
        out.push_back({s.Text(0), s.Real(1), static_cast<int>(s.Int(2))});
    return out;
}

std::vector<Day> History::RecentDays(int most) {
    Database::Statement s(*db_,
                          "SELECT substr(played_at, 1, 10) AS day, COUNT(*), SUM(stars), "
                          "SUM((SELECT COUNT(*) FROM wrong_taps w WHERE w.level_id = levels.id)) "
                          "FROM levels GROUP BY day ORDER BY day DESC LIMIT ?");
    s.Bind(int64_t{most});
    std::vector<Day> out;
    while (s.Step())
        out.push_back({s.Text(0), static_cast<int>(s.Int(1)), static_cast<int>(s.Int(2)),
                       static_cast<int>(s.Int(3))});
    return out;
}

int History::LevelsPlayed() {
    Database::Statement s(*db_, "SELECT COUNT(*) FROM levels");
    return s.Step() ? static_cast<int>(s.Int(0)) : 0;
}

std::string UtcNow() {
    std::time_t t = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

}  // namespace zorva
