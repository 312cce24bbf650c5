// A child's history of play: every level played and every wrong tap, in a SQLite file
// beside the child's save file. The save file stays the record of stars and unlocks;
// this is what the parents' corner draws its pictures from.
//
// The history never stops play. A file that is not a database or fails its check is
// moved aside (`history.db.damaged-<UTC time>`) and a new one started; problem() says so
// for the parents' corner. A failing write (a full disk) throws DatabaseError and leaves
// the file as it was.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Language.hpp"
#include "store/Database.hpp"
#include "store/SqliteFile.hpp"

namespace zorva {

// Letters are kept as the alphabet's small forms, UTF-8 of any length ("b", "ñ", "ch").
struct WrongTap {
    std::string asked;   // the letter the child was looking for
    std::string tapped;  // the letter tapped instead
};

// One level as played to its end.
struct LevelAttempt {
    std::string playedAt;  // UTC, "YYYY-MM-DD HH:MM:SS"
    std::string mode;      // the mode's flag name, e.g. "Lev1E"
    int level = 0;
    std::string word;
    std::string asked;  // the hidden letters, in the order they were asked for
    double seconds = 0;
    int stars = 0;
    std::vector<WrongTap> wrongTaps;
};

struct LetterTrouble {
    std::string letter;
    int asked = 0;  // times the letter was asked for
    int wrong = 0;  // wrong taps while it was
};
struct Confusion {
    std::string a, b;  // in the alphabet's order: "b <-> d" counts either way round
    int count = 0;
};
struct SlowWord {
    std::string word;
    double seconds = 0;  // the mean over its plays
    int plays = 0;
};
struct Day {
    std::string date;  // "YYYY-MM-DD"
    int levels = 0, stars = 0, wrong = 0;
};

// How many of each the parents' corner shows.
struct SummarySizes {
    int confusions = 3, words = 3, days = 5;
};
// What the parents' corner shows of a history, read at one moment.
struct HistorySummary {
    std::vector<LetterTrouble> letters;
    std::vector<Confusion> confusions;
    std::vector<SlowWord> slowest;
    std::vector<Day> days;  // newest first
};

// A level of a parent's word list won: its grade, and how far the win opened its
// difficulty. Difficulties are 'E', 'N' and 'H'.
struct ListWin {
    int64_t listId = 0;
    char difficulty = 'E';
    int level = 0;    // from 1
    int stars = 0;    // 0 to 3; 0 keeps the stored grade
    int reached = 0;  // the highest open level of the difficulty after the win
};
// The child's stars and open levels in one list, by difficulty (0 Easy, 1 Normal, 2 Hard).
struct ListStanding {
    std::array<std::vector<int>, 3> stars;  // by level - 1, as far as any level was won
    std::array<int, 3> reached{};           // 0 where the difficulty was never opened
};

class History {
  public:
    static constexpr const char* kFileName = "history.db";
    // The schema this build writes; older files are brought up to it when opened.
    static int SchemaVersion();

    // Opens or creates the file; a damaged one is moved aside first. Throws DatabaseError
    // only when no history can be had at all (an unwritable folder, a newer schema).
    // `committed`, if given, is told of every write and must outlive the history.
    explicit History(const std::string& path, const std::string& now,
                     const Committed* committed = nullptr);

    // What happened to the old file when it was found damaged; empty when nothing did, or
    // once a later write was committed.
    const std::string& problem() const { return file_->problem(); }

    // One transaction: the level and its wrong taps, or nothing.
    void Record(const LevelAttempt& attempt);
    // Keeps the better grade and the further reach: a win never lowers what is stored.
    void RecordListWin(const ListWin& win);
    ListStanding ListStandingOf(int64_t listId);
    // Every list's standing the file holds, by list.
    std::map<int64_t, ListStanding> ListStandings();
    // Reads a list's standing from the file at `path` without writing to it (the writer's
    // thread may have it open): nothing for a missing file or one not yet migrated to the
    // list tables. Throws DatabaseError for a file that cannot be read.
    static ListStanding ReadListStanding(const std::string& path, int64_t listId);

    // Every letter of the alphabet asked at least once, in the alphabet's order; what the
    // file holds of letters outside it (another language's) is left out.
    std::vector<LetterTrouble> Letters(const Alphabet& alphabet = Language::English().alphabet());
    // The pairs of the alphabet's letters most often tapped one for the other, most first.
    std::vector<Confusion> Confusions(int most,
                                      const Alphabet& alphabet = Language::English().alphabet());
    std::vector<SlowWord> SlowestWords(int most);
    std::vector<Day> RecentDays(int most);  // newest first
    int LevelsPlayed();
    // All of the above for the corner, in one read. The figures come from totals kept as
    // levels are written, so reading them costs the same however long the history.
    HistorySummary Summary(const Alphabet& alphabet, SummarySizes most);

    // The file itself, for the parents' corner's own questions (and tests).
    Database& database() { return *db_; }

  private:
    // Counts into the totals what an older build wrote without them.
    void CatchUp();

    std::unique_ptr<SqliteFile> file_;
    Database* db_;  // the file's
};

// "YYYY-MM-DD HH:MM:SS" for now, in UTC.
std::string UtcNow();

}  // namespace zorva
