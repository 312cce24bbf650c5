#include "store/Database.hpp"

#include <sqlite3.h>

#include <utility>

namespace zorva {

namespace {
// How long a write waits for another connection to the same file (the game and the
// command line may both have it open) before it gives up.
constexpr int kBusyMilliseconds = 2000;

// Pages this connection has written to its file so far (a transaction too large for the
// cache writes some before its commit).
int PagesWritten(sqlite3* db) {
    int written = 0, highest = 0;
    sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_WRITE, &written, &highest, 0);
    return written;
}

// A URI naming the file read-only and unchanging. Every byte but the unreserved ones is
// written %XX, so no name can add a parameter of its own.
std::string ImmutableUri(const std::string& path) {
    static constexpr std::string_view hex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (char ch : path) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[static_cast<size_t>(c >> 4)];
            uri += hex[static_cast<size_t>(c & 15)];
        }
    }
    return uri + "?immutable=1";
}
}  // namespace

bool DatabaseError::busy() const {
    int primary = code_ & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool DatabaseError::damaged() const {
    int primary = code_ & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

Database::Database(const std::string& path, Access access) : path_(path) {
    int rc = access == Access::kWrite
                 ? sqlite3_open_v2(
                       path.c_str(), &db_,
                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr)
                 : sqlite3_open_v2(ImmutableUri(path).c_str(), &db_,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW,
                                   nullptr);
    if (rc != SQLITE_OK) {
        std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close(db_);
        db_ = nullptr;
        throw DatabaseError(path + ": cannot open: " + message, rc);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
    sqlite3_commit_hook(db_, &Database::Committing, this);
    sqlite3_rollback_hook(db_, &Database::RolledBack, this);
    // Reading the schema is the first read of the file: a file that is not a database
    // fails here, not at the first write.
    try {
        Exec("PRAGMA schema_version");
    } catch (...) {
        sqlite3_close(db_);  // no destructor runs for a constructor that throws
        throw;
    }
}

Database::~Database() { sqlite3_close(db_); }

void Database::Fail(const std::string& doing, int code) {
    Done(false);
    throw DatabaseError(path_ + ": " + doing + ": " + sqlite3_errmsg(db_), code);
}

int Database::Committing(void* self) {
    static_cast<Database*>(self)->committing_ = true;
    return 0;  // the commit goes on
}

void Database::RolledBack(void* self) {
    auto* db = static_cast<Database*>(self);
    db->written_ = PagesWritten(db->db_);
}

void Database::Done(bool ok) {
    if (!std::exchange(committing_, false) || !ok) return;
    // A transaction that changed nothing ends without writing a page.
    int written = PagesWritten(db_);
    if (written == written_) return;
    written_ = written;
    if (onCommit_) onCommit_();
}

void Database::Exec(std::string_view sql) {
    std::string text(sql);
    char* error = nullptr;
    int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errstr(rc);
        sqlite3_free(error);
        Done(false);
        throw DatabaseError(path_ + ": " + message, rc);
    }
    Done(true);
}

int64_t Database::UserVersion() {
    Statement s(*this, "PRAGMA user_version");
    return s.Step() ? s.Int(0) : 0;
}

void Database::SetUserVersion(int64_t version) {
    Exec("PRAGMA user_version = " + std::to_string(version));
}

std::string Database::Check() {
    Statement s(*this, "PRAGMA quick_check");
    std::string problems;
    while (s.Step()) {
        std::string line = s.Text(0);
        if (line == "ok") continue;
        if (!problems.empty()) problems += "; ";
        problems += line;
    }
    return problems;
}

int64_t Database::LastInsertId() const { return sqlite3_last_insert_rowid(db_); }

int64_t Database::Changes() const { return sqlite3_changes(db_); }

Database::Statement::Statement(Database& db, std::string_view sql) : db_(db) {
    int rc = sqlite3_prepare_v2(db.db_, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK) db.Fail("cannot prepare \"" + std::string(sql) + "\"", rc);
}

Database::Statement::~Statement() { sqlite3_finalize(stmt_); }

Database::Statement& Database::Statement::Bind(int64_t value) {
    int rc = sqlite3_bind_int64(stmt_, next_++, value);
    if (rc != SQLITE_OK) db_.Fail("cannot bind", rc);
    return *this;
}

Database::Statement& Database::Statement::Bind(double value) {
    int rc = sqlite3_bind_double(stmt_, next_++, value);
    if (rc != SQLITE_OK) db_.Fail("cannot bind", rc);
    return *this;
}

Database::Statement& Database::Statement::Bind(std::string_view text) {
    int rc = sqlite3_bind_text(stmt_, next_++, text.data(), static_cast<int>(text.size()),
                               SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) db_.Fail("cannot bind", rc);
    return *this;
}

bool Database::Statement::Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) {
        db_.Done(true);
        return rc == SQLITE_ROW;
    }
    db_.Fail("cannot run \"" + std::string(sqlite3_sql(stmt_)) + "\"", rc);
}

void Database::Statement::Run() {
    while (Step()) {
    }
}

int64_t Database::Statement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }

double Database::Statement::Real(int column) const { return sqlite3_column_double(stmt_, column); }

std::string Database::Statement::Text(int column) const {
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

Database::Transaction::Transaction(Database& db) : db_(db) { db_.Exec("BEGIN IMMEDIATE"); }

Database::Transaction::~Transaction() {
    if (done_) return;
    try {
        db_.Exec("ROLLBACK");
    } catch (const DatabaseError&) {
        // A failed statement may have ended the transaction already.
    }
}

void Database::Transaction::Commit() {
    db_.Exec("COMMIT");
    done_ = true;
}

}  // namespace zorva
