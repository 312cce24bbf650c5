// A SQLite file of the save folder (family.db, a child's history.db), opened the one way
// every such file is:
//
//   - made if it is missing; its connection enforces foreign keys (`ON DELETE CASCADE`
//     and the rest of what the schema declares);
//   - checked (PRAGMA quick_check) before anything is written to it;
//   - brought to its schema by an append-only list of migrations, one transaction a step
//     with the version it reaches (PRAGMA user_version), so a file of any older version
//     comes up step by step, and a start stopped half way leaves it at a step;
//   - refused untouched when its version is newer than the list knows (a later build
//     wrote it): DatabaseError, not damaged();
//   - when it is not a database or fails its check, moved aside
//     (`NAME.damaged-YYYYMMDD-HHMMSS`) with its -journal, -wal and -shm, and made anew;
//     setAside() tells what moved.
//
// What its owner reports wrong with the file (Report) is problem() until a later write to
// the file commits: a problem told once does not outlive the file's next success. Each
// commit that wrote to the file is told to the run's Committed, when one is given.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/Database.hpp"

namespace zorva {

class Committed;

// One step of a schema: it takes a file from version - 1 to `version`. Either SQL, run as
// it is, or a function, for a step that SQL alone cannot take.
struct Migration {
    int64_t version = 0;
    std::string_view sql;
    std::function<void(Database&)> run;
};

// A damaged file moved out of the way.
struct SetAside {
    std::string why;  // what was wrong with it, in SQLite's words
    // Where the files went: the file's new name first, then its journal's, -wal's, -shm's.
    std::vector<std::filesystem::path> moved;
    // The file's new name, and its companions' if any moved with it, for a message.
    std::string Where() const;
};

class SqliteFile {
  public:
    // `migrations`: versions 1, 2, 3 ... in order. `now`: the UTC time, "YYYY-MM-DD
    // HH:MM:SS", that names a file moved aside. Throws DatabaseError when no file can be
    // had (an unwritable folder, a newer schema, a damaged file that cannot be moved).
    // `committed`, if given, must outlive the file.
    SqliteFile(std::string path, const std::vector<Migration>& migrations, const std::string& now,
               const Committed* committed = nullptr);
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    Database& database() { return *db_; }
    const std::string& path() const { return path_; }
    // What was moved aside when the file was opened; nothing when it was sound.
    const std::optional<SetAside>& setAside() const { return setAside_; }

    // What went wrong, as the owner put it; empty once a later transaction committed.
    const std::string& problem() const { return problem_; }
    void Report(std::string problem) { problem_ = std::move(problem); }

  private:
    void Open(const std::vector<Migration>& migrations);
    void MoveAside(const DatabaseError& damage, const std::string& now);

    std::string path_;
    const Committed* committed_;
    std::unique_ptr<Database> db_;
    std::optional<SetAside> setAside_;
    std::string problem_;
};

// What can still be read of one table of a damaged file. `select` is a query of the form
// "SELECT rowid, ... FROM table" whose first column is the rowid; `row` is called once
// for each row that can be read: first in rowid order up to the first that cannot, then
// from the last row back to it. Returns true if every row was read; false if some could
// not be (or the table not at all: `select` cannot be prepared).
bool SalvageRows(Database& db, const std::string& select,
                 const std::function<void(const Database::Statement&)>& row);

// That time as a file name's part: "YYYYMMDD-HHMMSS".
std::string FileStamp(const std::string& now);
// Where a damaged file goes: beside it, named by the time, never over an earlier one (nor
// over an earlier one's journal).
std::filesystem::path AsideName(const std::filesystem::path& file, const std::string& now);

}  // namespace zorva
