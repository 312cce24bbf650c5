/*
 * Opens a database file and brings its schema up to date, putting a damaged file out of the way
 * first. The constructor drives it: Open connects, checks, then migrates, and only an error that
 * counts as damage leads to MoveAside and a second Open on the now free path. Every other error
 * reaches the caller. SalvageRows stands apart and reads what it can from a database already
 * opened.
 */
#include "store/SqliteFile.hpp"

#include <sqlite3.h>

#include <set>
#include <stdexcept>
#include <system_error>

#include "core/Committed.hpp"

namespace zorva {

namespace fs = std::filesystem;

namespace {

// The files SQLite keeps beside a database while it writes: they belong to that file, and
// one left beside a new file of the same name would be taken for the new file's.
constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};

// Migrate indexes the list by version, so a gap or a wrong order would run the wrong step. The
// second test refuses a step with both SQL and a function as well as one with neither.
void CheckOrder(const std::vector<Migration>& migrations) {
    for (size_t i = 0; i < migrations.size(); ++i) {
        const Migration& m = migrations[i];
        if (m.version != static_cast<int64_t>(i) + 1 || (m.sql.empty() == !m.run))
            throw std::logic_error("migration " + std::to_string(i) +
                                   ": versions go 1, 2, 3 ... and each step is SQL or a function");
    }
}

// The code is SQLITE_ERROR rather than SQLITE_CORRUPT, so the constructor passes the error on
// instead of moving a good file aside.
[[noreturn]] void RefuseNewer(const std::string& path, int64_t version, int64_t latest) {
    throw DatabaseError(path + ": schema version " + std::to_string(version) +
                            " is newer than this game knows (" + std::to_string(latest) + ")",
                        SQLITE_ERROR);
}

void Migrate(Database& db, const std::string& path, const std::vector<Migration>& migrations) {
    const int64_t latest = migrations.empty() ? 0 : migrations.back().version;
    int64_t version = db.UserVersion();
    // Refused before any transaction begins, so a newer file is not written to.
    if (version > latest) RefuseNewer(path, version, latest);
    while (version < latest) {
        Database::Transaction t(db);
        // Read again under the write lock: another process may have taken the step.
        version = db.UserVersion();
        if (version > latest) RefuseNewer(path, version, latest);
        if (version == latest) break;
        // The entry at index `version` is the next step: a file at version 2 takes migrations[2],
        // whose version is 3.
        const Migration& step = migrations[static_cast<size_t>(version)];
        if (step.run)
            step.run(db);
        else
            db.Exec(step.sql);
        // Set in the step's own transaction, so the schema and its number change together or not
        // at all.
        db.SetUserVersion(step.version);
        t.Commit();
        version = step.version;
    }
}

}  // namespace

// "2024-03-05 14:07:09" becomes "20240305-140709".
std::string FileStamp(const std::string& now) {
    std::string stamp;
    for (char c : now)
        if (c != '-' && c != ':') stamp += c == ' ' ? '-' : c;
    return stamp;
}

fs::path AsideName(const fs::path& file, const std::string& now) {
    const std::string base = file.string() + ".damaged-" + FileStamp(now);
    // A name counts as taken even if only a companion of it is left.
    auto taken = [](const std::string& name) {
        std::error_code ec;
        if (fs::exists(name, ec)) return true;
        for (const char* companion : kCompanions)
            if (fs::exists(name + companion, ec)) return true;
        return false;
    };
    std::string aside = base;
    // A second file set aside within the same second gets "-2", the next "-3".
    for (int n = 2; taken(aside); ++n)
        aside = base + "-" + std::to_string(n);
    return aside;
}

bool SalvageRows(Database& db, const std::string& select,
                 const std::function<void(const Database::Statement&)>& row) {
    // Rowids already handed to `row`, shared by both passes so that no row is given twice.
    std::set<int64_t> read;
    // One pass in one direction; false if it stopped at a row it could not read.
    auto pass = [&](const char* order) {
        try {
            Database::Statement s(db, select + " ORDER BY rowid " + order);
            while (s.Step()) {
                if (!read.insert(s.Int(0)).second) return true;  // met the other pass
                row(s);
            }
            return true;
        } catch (const DatabaseError&) {
            return false;
        }
    };
    // With rows 1 to 5 and row 3 unreadable, the first pass gives 1 and 2, the second 5 and 4. The
    // result is then false however the second pass ends.
    if (pass("ASC")) return true;
    pass("DESC");
    return false;
}

std::string SetAside::Where() const {
    std::string where;
    for (size_t i = 0; i < moved.size(); ++i)
        where += (i == 0 ? "" : i == 1 ? ", with " : " and ") + moved[i].string();
    return where;
}

SqliteFile::SqliteFile(std::string path, const std::vector<Migration>& migrations,
                       const std::string& now, const Committed* committed)
    : path_(std::move(path)), committed_(committed) {
    CheckOrder(migrations);
    try {
        Open(migrations);
        return;
    } catch (const DatabaseError& e) {
        if (!e.damaged()) throw;
        // The connection is closed before its files are renamed.
        db_.reset();
        MoveAside(e, now);
    }
    Open(migrations);
}

void SqliteFile::Open(const std::vector<Migration>& migrations) {
    db_ = std::make_unique<Database>(path_);
    // Set before Migrate runs, so the commits of migration steps are told too.
    db_->OnCommit([this] {
        problem_.clear();
        if (committed_) committed_->Tell(path_);
    });
    // Per connection, and only outside a transaction: before anything else.
    db_->Exec("PRAGMA foreign_keys = ON");
    std::string check = db_->Check();
    if (!check.empty()) throw DatabaseError(path_ + ": damaged: " + check, SQLITE_CORRUPT);
    Migrate(*db_, path_, migrations);
}

void SqliteFile::MoveAside(const DatabaseError& damage, const std::string& now) {
    SetAside aside{damage.what(), {AsideName(path_, now)}};
    std::error_code ec;
    fs::rename(path_, aside.moved[0], ec);
    if (ec)
        throw DatabaseError(path_ + ": damaged, and cannot be moved aside: " + ec.message(),
                            damage.code());
    for (const char* companion : kCompanions) {
        std::string from = path_ + companion;
        if (!fs::exists(from, ec)) continue;
        // The suffix is kept, so each companion still matches the database under its new name.
        fs::path to = aside.moved[0].string() + companion;
        fs::rename(from, to, ec);
        // Left in place, it would be played back into the new file.
        if (ec)
            throw DatabaseError(
                from + ": the damaged file's, and cannot be moved aside: " + ec.message(),
                damage.code());
        aside.moved.push_back(to);
    }
    // Set only once everything has moved; a throw above leaves setAside() empty.
    setAside_ = std::move(aside);
}

}  // namespace zorva
