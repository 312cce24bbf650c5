// One SQLite database file, and the few things the family's data does with one:
// statements with bound values, transactions that roll back unless committed, and the
// schema version kept in the file's header (`PRAGMA user_version`).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace zorva {

// A failure of the database: the file cannot be opened, is not a database, is damaged,
// or the disk refused a write. what() says which, with SQLite's own words.
class DatabaseError : public std::runtime_error {
  public:
    DatabaseError(const std::string& what, int code) : std::runtime_error(what), code_(code) {}
    int code() const { return code_; }  // SQLite's primary result code
    // The file is not a database or its pages are broken; keeping it serves nothing.
    bool damaged() const;
    // Another connection holds the file locked: the same step may succeed later.
    bool busy() const;

  private:
    int code_;
};

class Database {
  public:
    enum class Access {
        kWrite,  // read and write, creating the file if need be
        // Read only, the file as it stands: no lock is taken and a journal beside it is not
        // played back, so a file kept aside is read without being changed.
        kAsItStands,
    };
    // Opens the file; throws DatabaseError.
    explicit Database(const std::string& path, Access access = Access::kWrite);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    class Statement {
      public:
        Statement(Database& db, std::string_view sql);
        ~Statement();
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;

        // Values bind to ?1, ?2, ... in order of the calls.
        Statement& Bind(int64_t value);
        Statement& Bind(double value);
        Statement& Bind(std::string_view text);
        // One row more: true while there is a row to read.
        bool Step();
        // Runs to the end, for statements without rows.
        void Run();
        int64_t Int(int column) const;
        double Real(int column) const;
        std::string Text(int column) const;

      private:
        Database& db_;
        sqlite3_stmt* stmt_ = nullptr;
        int next_ = 1;
    };

    // BEGIN IMMEDIATE now; ROLLBACK at destruction unless Commit ran.
    class Transaction {
      public:
        explicit Transaction(Database& db);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void Commit();

      private:
        Database& db_;
        bool done_ = false;
    };

    void Exec(std::string_view sql);
    int64_t UserVersion();
    void SetUserVersion(int64_t version);
    // PRAGMA quick_check: empty if the file is sound, else what is wrong.
    std::string Check();
    int64_t LastInsertId() const;
    // Rows the last statement inserted, changed or deleted.
    int64_t Changes() const;

    // Called after each transaction that this connection commits, once the commit has
    // returned (a write outside BEGIN is a transaction of its own); never for a rollback, a
    // commit that failed, or a transaction that changed nothing.
    void OnCommit(std::function<void()> committed) { onCommit_ = std::move(committed); }

    [[noreturn]] void Fail(const std::string& doing, int code);

  private:
    static int Committing(void* self);
    static void RolledBack(void* self);
    // After a statement: tells of the commit it made, if it made one.
    void Done(bool ok);

    sqlite3* db_ = nullptr;
    std::string path_;
    std::function<void()> onCommit_;
    bool committing_ = false;  // SQLite began a commit in the statement running
    int written_ = 0;          // pages written when the last transaction ended
};

}  // namespace zorva
