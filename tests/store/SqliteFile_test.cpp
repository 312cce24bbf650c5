#include "store/SqliteFile.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <utility>

#include "TestGame.hpp"
#include "core/Committed.hpp"

namespace zorva {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNow = "2026-12-24 08:30:00";

// A small schema of three steps: two of SQL, then a function that writes down the version
// it found the file at, so a test sees each step start where the one before it ended.
const std::vector<Migration> kSchema = {
    {1,
     "CREATE TABLE lists(id INTEGER PRIMARY KEY, name TEXT NOT NULL);"
     "CREATE TABLE words(list_id INTEGER NOT NULL REFERENCES lists(id) ON DELETE CASCADE,"
     "  word TEXT NOT NULL);",
     {}},
    {2, "ALTER TABLE words ADD COLUMN picture TEXT NOT NULL DEFAULT '';", {}},
    {3,
     {},
     [](Database& db) {
         db.Exec("CREATE TABLE found(version INTEGER NOT NULL)");
         Database::Statement s(db, "INSERT INTO found VALUES (?)");
         s.Bind(db.UserVersion()).Run();
     }},
};

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Entries(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

int64_t Count(Database& db, const std::string& table) {
    Database::Statement s(db, "SELECT COUNT(*) FROM " + table);
    return s.Step() ? s.Int(0) : -1;
}

// The file as a build of the first version left it: one list of two words.
void VersionOne(const std::string& path) {
    Database db(path);
    db.Exec(std::string(kSchema[0].sql));
    db.Exec(
        "INSERT INTO lists VALUES (1, 'pets'); INSERT INTO words VALUES (1, 'cat');"
        "INSERT INTO words VALUES (1, 'dog');");
    db.SetUserVersion(1);
}

TEST(SqliteFile, OpensMigratesRefusesOrSetsAsideAsTheFileFoundThere) {
    using Moves = std::vector<std::pair<std::string, std::string>>;  // from, to
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;  // the folder as found
        bool heldOpen;                                      // by another connection meanwhile
        bool refused;                     // DatabaseError, and every file as it was
        std::vector<std::string> folder;  // after opening
        int64_t words;                    // rows kept
        Moves moved;                      // set aside, in the order told
    };
    const std::string aside = "f.db.damaged-20261224-083000";
    auto garbage = [](const std::string& p) { std::ofstream(p) << std::string(4096, 'x'); };
    const Case cases[] = {
        {"no file", [](const std::string&) {}, false, false, {"f.db"}, 0, {}},
        {"an empty file",
         [](const std::string& p) { std::ofstream{p}; },
         false,
         false,
         {"f.db"},
         0,
         {}},
        {"the first version, migrated step by step", VersionOne, false, false, {"f.db"}, 2, {}},
        {"a newer version",
         [](const std::string& p) {
             VersionOne(p);
             Database(p).SetUserVersion(4);
         },
         false,
         true,
         {"f.db"},
         0,
         {}},
        // SQLite removes a -wal and a -shm itself when the last connection closes, and
        // passes over a journal whose first byte is 0: another connection keeps all three.
        {"not a database, held open elsewhere, with a journal, a wal and a shm beside it",
         [&](const std::string& p) {
             garbage(p);
             std::ofstream(p + "-journal") << '\0' << "left by -journal";
             for (const char* c : {"-wal", "-shm"})
                 std::ofstream(p + c) << "left by " << c;
         },
         true,
         false,
         {"f.db", aside, aside + "-journal", aside + "-shm", aside + "-wal"},
         0,
         {{"f.db", aside},
          {"f.db-journal", aside + "-journal"},
          {"f.db-wal", aside + "-wal"},
          {"f.db-shm", aside + "-shm"}}},
        {"not a database, the journal of one set aside earlier at that time",
         [&](const std::string& p) {
             garbage(p);
             std::ofstream(fs::path(p).parent_path() / (aside + "-journal")) << "earlier";
         },
         false,
         false,
         {"f.db", aside + "-2", aside + "-journal"},
         0,
         {{"f.db", aside + "-2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const std::string path = dir / "f.db";
        c.make(path);
        std::map<std::string, std::string> before;
        for (const std::string& name : Entries(dir.path()))
            before[name] = Bytes(dir / name);
        sqlite3* other = nullptr;
        if (c.heldOpen) {
            ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
            EXPECT_NE(sqlite3_exec(other, "PRAGMA schema_version", nullptr, nullptr, nullptr),
                      SQLITE_OK);
        }
        struct Closer {
            sqlite3*& db;
            ~Closer() { sqlite3_close(db); }
        } closer{other};
        if (c.refused) {
            try {
                SqliteFile file(path, kSchema, kNow);
                ADD_FAILURE() << "opened";
            } catch (const DatabaseError& e) {
                EXPECT_FALSE(e.damaged());
                EXPECT_NE(std::string(e.what()).find("schema version 4 is newer"),
                          std::string::npos)
                    << e.what();
            }
            for (const auto& [name, bytes] : before)
                EXPECT_EQ(Bytes(dir / name), bytes) << name;
            EXPECT_EQ(Entries(dir.path()), c.folder);
            continue;
        }
        SqliteFile file(path, kSchema, kNow);
        Database& db = file.database();
        EXPECT_EQ(db.UserVersion(), 3);
        EXPECT_EQ(Count(db, "words"), c.words);
        // The function's step found the file where the SQL steps had left it.
        Database::Statement found(db, "SELECT version FROM found");
        ASSERT_TRUE(found.Step());
        EXPECT_EQ(found.Int(0), 2);
        EXPECT_EQ(Entries(dir.path()), c.folder);
        if (c.moved.empty()) {
            EXPECT_FALSE(file.setAside());
            continue;
        }
        // What moved is told, the file first, and each kept its bytes.
        ASSERT_TRUE(file.setAside());
        const SetAside& told = *file.setAside();
        EXPECT_NE(told.why.find("not a database"), std::string::npos) << told.why;
        ASSERT_EQ(told.moved.size(), c.moved.size());
        for (size_t i = 0; i < c.moved.size(); ++i) {
            EXPECT_EQ(told.moved[i], fs::path(dir / c.moved[i].second));
            // The -shm is only the wal's index, which the other connection rewrote.
            if (!c.moved[i].first.ends_with("-shm")) {
                EXPECT_TRUE(Bytes(told.moved[i]) == before[c.moved[i].first]) << c.moved[i].first;
            }
            EXPECT_NE(told.Where().find(told.moved[i].string()), std::string::npos) << told.Where();
        }
    }
}

// A commit that wrote to the file is told, and ends the problem its owner reported;
// reading, a write rolled back or refused, or a transaction that wrote nothing do neither.
TEST(SqliteFile, ACommitThatWroteIsToldAndEndsTheProblemReported) {
    struct Case {
        const char* name;
        std::function<void(Database&)> then;
        bool committed;
    };
    const Case cases[] = {
        {"a read",
         [](Database& db) {
             Database::Statement s(db, "SELECT * FROM words");
             s.Step();
         },
         false},
        {"a write rolled back",
         [](Database& db) {
             Database::Transaction t(db);
             db.Exec("INSERT INTO lists VALUES (1, 'pets')");
         },
         false},
        {"a write refused",
         [](Database& db) {
             EXPECT_THROW(db.Exec("INSERT INTO words(list_id, word) VALUES (9, 'x')"),
                          DatabaseError);
         },
         false},
        {"a transaction that wrote nothing",
         [](Database& db) { Database::Transaction(db).Commit(); }, false},
        {"a transaction committed",
         [](Database& db) {
             Database::Transaction t(db);
             db.Exec("INSERT INTO lists VALUES (1, 'pets')");
             t.Commit();
         },
         true},
        {"a write outside a transaction",
         [](Database& db) { db.Exec("INSERT INTO lists VALUES (1, 'pets')"); }, true},
        {"a transaction larger than the cache, which writes pages before its commit",
         [](Database& db) {
             db.Exec("PRAGMA cache_size = 2");
             Database::Transaction t(db);
             db.Exec("INSERT INTO lists VALUES (1, 'pets')");
             for (int i = 0; i < 200; ++i) {
                 Database::Statement s(db, "INSERT INTO words(list_id, word) VALUES (1, ?)");
                 s.Bind(std::string(200, static_cast<char>('a' + i % 26))).Run();
             }
             t.Commit();
         },
         true},
        {"a change of the schema alone", [](Database& db) { db.Exec("CREATE TABLE more(x)"); },
         true},
        {"a statement's write",
         [](Database& db) {
             Database::Statement s(db, "INSERT INTO lists VALUES (?, 'pets')");
             s.Bind(int64_t{1}).Run();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const std::string path = dir / "f.db";
        std::ofstream(path) << "not a database";
        Committed committed;
        std::vector<std::string> told;
        committed.Listen([&](const std::string& file) { told.push_back(file); });
        SqliteFile file(path, kSchema, kNow, &committed);
        ASSERT_TRUE(file.setAside());
        // The new file's steps, each in place when told.
        EXPECT_EQ(told, std::vector<std::string>(3, path));
        EXPECT_EQ(file.problem(), "");  // the owner words it
        file.Report("kept as " + file.setAside()->Where());
        told.clear();
        c.then(file.database());
        EXPECT_EQ(told, std::vector<std::string>(c.committed ? 1 : 0, path));
        EXPECT_EQ(file.problem().empty(), c.committed) << file.problem();
    }
}

// A step that fails leaves the file at the step before it, and the next start goes on
// from there.
TEST(SqliteFile, AStepThatFailsLeavesTheFileAtTheStepBefore) {
    test::TempDir dir;
    const std::string path = dir / "f.db";
    VersionOne(path);
    std::vector<Migration> broken = kSchema;
    broken[2].run = [](Database& db) {
        db.Exec("CREATE TABLE found(version INTEGER NOT NULL)");
        db.Exec("INSERT INTO no_such_table VALUES (1)");
    };
    EXPECT_THROW(SqliteFile(path, broken, kNow), DatabaseError);
    {
        Database db(path);
        EXPECT_EQ(db.UserVersion(), 2);
        Database::Statement s(db, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'found'");
        ASSERT_TRUE(s.Step());
        EXPECT_EQ(s.Int(0), 0);
    }
    SqliteFile file(path, kSchema, kNow);
    EXPECT_EQ(file.database().UserVersion(), 3);
    EXPECT_EQ(Count(file.database(), "words"), 2);
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"f.db"});
}

// The schema's foreign keys hold on the file's connection: a list's words go with it, and
// no word names a list that is not there.
TEST(SqliteFile, ForeignKeysAreEnforced) {
    test::TempDir dir;
    VersionOne(dir / "f.db");
    SqliteFile file(dir / "f.db", kSchema, kNow);
    Database& db = file.database();
    Database::Statement on(db, "PRAGMA foreign_keys");
    ASSERT_TRUE(on.Step());
    EXPECT_EQ(on.Int(0), 1);
    EXPECT_THROW(db.Exec("INSERT INTO words(list_id, word) VALUES (7, 'sun')"), DatabaseError);
    db.Exec("DELETE FROM lists WHERE id = 1");
    EXPECT_EQ(Count(db, "words"), 0);
}

TEST(SqliteFile, AListOfStepsOutOfOrderIsRefusedBeforeTheFileIsTouched) {
    test::TempDir dir;
    for (const std::vector<Migration>& bad :
         {std::vector<Migration>{{2, "CREATE TABLE a(x)", {}}},
          std::vector<Migration>{{1, "CREATE TABLE a(x)", {}}, {1, "CREATE TABLE b(x)", {}}},
          std::vector<Migration>{{1, {}, {}}}})
        EXPECT_THROW(SqliteFile(dir / "f.db", bad, kNow), std::logic_error);
    EXPECT_TRUE(Entries(dir.path()).empty());
}

}  // namespace
}  // namespace zorva
