/*
 * Checks reading and writing of the save file against a real folder on disk. The tests follow a
 * file through its life: a save replaces the old file as a whole, a read tells a missing file from
 * one that cannot be used, and a SaveFile that already knows what the file holds skips a write
 * that would change nothing. Besides contents they compare inode numbers, times and the folder's
 * entries, so that a needless rewrite or a leftover temporary file shows. Later tests cover
 * damaged files, which are kept under a stamped name when a save takes their place, and stale
 * temporary files.
 */
#include "progress/SaveFile.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sys/file.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "FullDisk.hpp"
#include "core/Committed.hpp"

namespace zorva {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Gives a test its own empty folder, which is why Entries can be compared with an exact list of
// names.
class SaveFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "zorva-save-XXXXXX";
        // mkdtemp fills in the six X characters within pattern itself, so dir may be taken from it
        // only after this call.
        ASSERT_TRUE(mkdtemp(pattern.data()));
        dir = pattern;
        path = dir + "/Zorva.dat";
    }
    void TearDown() override { fs::remove_all(dir); }

    // Builds a record whose values depend on the member: base 1, a name of five characters and
    // level 3 give 1 + 5000 + 3 = 5004. Levels swapped within a name therefore show, and records
    // with different bases differ in each member.
    static GameData Record(int32_t base) {
        GameData data;
        for (const GameDataMember& m : GameDataMembers())
            SetMemberValue(data, m, base + static_cast<int32_t>(m.name.size()) * 1000 + m.level);
        return data;
    }
    // A file that cannot be opened comes back as no bytes, the same as an empty one.
    static Bytes Contents(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Writes into an existing file in place, so its inode stays the same, unlike a save through
    // SaveFile.
    static void Put(const std::string& file, const Bytes& bytes) {
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    }
    // The word struct is needed because the function stat hides the type of the same name. A
    // failed call is reported by EXPECT, since ASSERT cannot be used in a function that returns a
    // value.
    static struct stat Stat(const std::string& file) {
        struct stat st {};
        EXPECT_EQ(::stat(file.c_str(), &st), 0) << file;
        return st;
    }
    // Sets the file's modification time, as an old save or a careful editor would leave it.
    static void SetMtime(const std::string& file, timespec when) {
        // The first entry is the access time and the second the modification time; both get the
        // same value.
        timespec times[2] = {when, when};
        ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    }
    // Far enough back that a file written during the test cannot carry the same second.
    static constexpr timespec kLongAgo{1700000000, 123456789};
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        // The order of a directory listing is unspecified, so the names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string dir;
    std::string path;
};

TEST_F(SaveFileTest, WhatIsWrittenIsReadBack) {
    for (const GameData& data : {Record(1), GameData{}, Record(-50)}) {
        WriteSaveFile(path, data);
        EXPECT_EQ(Contents(path), EncodeGameData(data));
        EXPECT_EQ(ReadSaveFile(path), data);
    }
    // Three saves leave a single entry, so no temporary file stays behind after a success.
    EXPECT_EQ(Entries(), std::vector<std::string>{"Zorva.dat"});
}

TEST_F(SaveFileTest, NoFileIsNothing) {
    EXPECT_EQ(ReadSaveFile(path), std::nullopt);
    // A missing parent folder also counts as no save, whereas a parent that is a plain file is an
    // error in the next test.
    EXPECT_EQ(ReadSaveFile(dir + "/missing/dir/Zorva.dat"), std::nullopt);
}

TEST_F(SaveFileTest, AFileThatCannotBeUsedIsAnError) {
    // Returns a maker that holds its own copy of the bytes, because it runs later, in the loop
    // over the cases.
    auto put = [](Bytes bytes) {
        return [bytes](const std::string& p) {
            Put(p, bytes);
            return p;
        };
    };
    Bytes cut = EncodeGameData(Record(3));
    // 100 bytes are less than a whole record, so the file begins properly and then breaks off.
    cut.resize(100);
    const struct {
        const char* name;
        std::function<std::string(const std::string&)> make;  // returns the path to read
        const char* message;
    } cases[] = {
        {"a folder",
         [](const std::string& p) {
             fs::create_directory(p);
             return p;
         },
         "not a regular file"},
        {"a pipe",
         [](const std::string& p) {
             // An ordinary open of a pipe for reading waits for a writer, and none comes here, so
             // a read that did not guard against this would hang the test.
             EXPECT_EQ(::mkfifo(p.c_str(), 0600), 0);
             return p;
         },
         "not a regular file"},
        {"too large", put(Bytes(kMaxSaveFileBytes + 1)), "too large"},
        {"cut short", put(cut), "not a valid save file"},
        {"empty", put({}), "not a valid save file"},
        {"under a file",
         [](const std::string& p) {
             // With a plain file in the place of the folder, the system reports that a path
             // component is not a directory, which is different from a missing file.
             Put(p, {});
             return p + "/Zorva.dat";
         },
         "Not a directory"},
    };
    for (const auto& c : cases) {
        // The case before may have left a file, a pipe or a folder at path; remove_all takes each
        // of them and accepts that nothing is there.
        fs::remove_all(path);
        std::string file = c.make(path);
        try {
            ReadSaveFile(file);
            ADD_FAILURE() << c.name << ": read";
        } catch (const SaveError& e) {
            std::string what = e.what();
            // rfind with position 0 looks only at the start, so the message must begin with the
            // path that was read.
            EXPECT_EQ(what.rfind(file + ": ", 0), 0u) << c.name << ": " << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << c.name << ": " << what;
        }
    }
}

TEST_F(SaveFileTest, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    WriteSaveFile(path, Record(1));
    const Bytes old = Contents(path);
    const struct {
        const char* name;
        std::string target;
    } cases[] = {
        {"folder missing", dir + "/missing/Zorva.dat"},
        {"target is a folder", dir + "/Folder.dat"},
        {"parent is a file", path + "/Zorva.dat"},
    };
    // A plain file cannot be renamed over a folder, so this save can fail even after its temporary
    // file was written. The entries compared at the end show whether that file was cleaned up.
    fs::create_directory(dir + "/Folder.dat");
    for (const auto& c : cases) {
        try {
            WriteSaveFile(c.target, Record(2));
            ADD_FAILURE() << c.name << ": written";
        } catch (const SaveError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.target + ": ", 0), 0u) << e.what();
        }
    }
    EXPECT_TRUE(fs::is_directory(dir + "/Folder.dat"));
    EXPECT_TRUE(fs::is_empty(dir + "/Folder.dat"));
    // The third case uses the good save as if it were a folder, and this must not harm it.
    EXPECT_EQ(Contents(path), old);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Folder.dat", "Zorva.dat"}));
}

// Each file a save puts in place is told once it is there with its new bytes; a save that
// writes nothing, or fails, tells nothing.
TEST_F(SaveFileTest, EachFilePutInPlaceIsTold) {
    // Declared before save, which holds a pointer to it, so it is destroyed after save.
    Committed committed;
    std::vector<std::string> told;
    Bytes toldBytes;
    committed.Listen([&](const std::string& file) {
        told.push_back(file);
        // Reads the file inside the callback, so the later comparison proves that the new bytes
        // were in place when the listener was told.
        toldBytes = Contents(file);
    });
    SaveFile save(&committed);
    const struct {
        const char* name;
        std::string target;
        GameData data;
        std::vector<std::string> told;
    } steps[] = {
        {"a new file", path, Record(1), {path}},
        {"the same bytes", path, Record(1), {}},
        {"new bytes", path, Record(2), {path}},
        {"a folder that is not there", dir + "/missing/Zorva.dat", Record(3), {}},
        {"another file", dir + "/Other.dat", Record(3), {dir + "/Other.dat"}},
    };
    // One SaveFile goes through the steps in order, and they build on each other: the same bytes
    // tell nothing only because the step before has written them.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        told.clear();
        // The step with the missing folder throws. The error itself is covered elsewhere; here it
        // matters that told stays empty.
        try {
            save.Write(step.target, step.data);
        } catch (const SaveError&) {
        }
        EXPECT_EQ(told, step.told);
        if (!told.empty()) {
            EXPECT_EQ(toldBytes, EncodeGameData(step.data));
        }
    }
}

TEST_F(SaveFileTest, AWriteThatFailsHalfwayLeavesTheOldFile) {
    WriteSaveFile(path, Record(1));
    const Bytes old = Contents(path);
    // A file size limit makes the write itself fail, for root too.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Once the signal is
    // ignored, the write returns an error instead, and that is the failure wanted here.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // The limit must lie below the size of a save. Only the soft limit is lowered, so the process
    // may raise it again afterwards.
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    EXPECT_THROW(WriteSaveFile(path, Record(2)), SaveError);
    // Restored before any further check, because the limit holds for the whole process, including
    // later tests and files the test run itself writes.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(Contents(path), old);
    EXPECT_EQ(Entries(), std::vector<std::string>{"Zorva.dat"});
    WriteSaveFile(path, Record(2));
    EXPECT_EQ(ReadSaveFile(path), Record(2));
}

TEST_F(SaveFileTest, AChangedSaveReplacesTheFileAndKeepsItsPermissions) {
    SaveFile save;
    save.Write(path, Record(1));
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    // Where a new file is written beside the old one and then renamed, both exist for a moment, so
    // they cannot share an inode number. Equal numbers would mean that the old file was
    // overwritten.
    ino_t before = Stat(path).st_ino;
    save.Write(path, Record(2));
    struct stat after = Stat(path);
    EXPECT_NE(after.st_ino, before) << "written in place, not replaced";
    // The mask drops the file type bits, which st_mode holds as well.
    EXPECT_EQ(after.st_mode & 0777, 0600u);
    EXPECT_EQ(ReadSaveFile(path), Record(2));
}

TEST_F(SaveFileTest, AnUnchangedSaveDoesNotTouchTheFile) {
    const struct {
        const char* name;
        std::function<void(SaveFile&, const std::string&)> before;  // how it came to know the file
    } cases[] = {
        {"written by it", [](SaveFile& save, const std::string& p) { save.Write(p, Record(1)); }},
        {"read by it",
         [](SaveFile& save, const std::string& p) {
             Put(p, EncodeGameData(Record(1)));
             ASSERT_TRUE(save.Read(p));
         }},
        {"written, then read back",
         [](SaveFile& save, const std::string& p) {
             save.Write(p, Record(1));
             ASSERT_TRUE(save.Read(p));
         }},
    };
    for (const auto& c : cases) {
        fs::remove_all(path);
        // A new object for each case, so what it knows about the file comes from c.before alone.
        SaveFile save;
        c.before(save, path);
        struct stat old = Stat(path);
        for (int i = 0; i < 3; ++i)
            save.Write(path, Record(1));
        struct stat now = Stat(path);
        // A replaced file would have another inode and one written in place another modification
        // time, so together these checks catch both kinds of write.
        EXPECT_EQ(now.st_ino, old.st_ino) << c.name;
        EXPECT_EQ(now.st_mtim.tv_sec, old.st_mtim.tv_sec) << c.name;
        EXPECT_EQ(now.st_mtim.tv_nsec, old.st_mtim.tv_nsec) << c.name;
        EXPECT_EQ(Entries(), std::vector<std::string>{"Zorva.dat"}) << c.name;
    }
}

// Only what it wrote or read itself tells it what the file holds.
TEST_F(SaveFileTest, AFileItDoesNotKnowIsWrittenOnceThenLeftAlone) {
    Put(path, EncodeGameData(Record(1)));
    SaveFile save;
    const ino_t theirs = Stat(path).st_ino;
    save.Write(path, Record(1));
    struct stat ours = Stat(path);
    // The file is replaced although its bytes were right already, since this object had neither
    // read nor written it.
    EXPECT_NE(ours.st_ino, theirs);
    save.Write(path, Record(1));
    EXPECT_EQ(Stat(path).st_ino, ours.st_ino);
    EXPECT_EQ(Stat(path).st_mtim.tv_nsec, ours.st_mtim.tv_nsec);
}

TEST_F(SaveFileTest, AFileChangedBySomeoneElseIsWrittenAgain) {
    const Bytes other = EncodeGameData(Record(9));
    const struct {
        const char* name;
        std::function<void(const std::string&)> change;
    } cases[] = {
        {"rewritten in place",
         [&](const std::string& p) {
             // Put keeps the inode, so this change has to be noticed by something other than the
             // file's identity.
             Put(p, other);
             SetMtime(p, kLongAgo);
         }},
        {"replaced",
         [&](const std::string& p) {
             // Written beside the save and renamed over it, so path now leads to another inode.
             Put(p + ".new", other);
             fs::rename(p + ".new", p);
         }},
        {"removed", [](const std::string& p) { fs::remove(p); }},
        {"cut short", [](const std::string& p) { fs::resize_file(p, 10); }},
        {"touched", [](const std::string& p) { SetMtime(p, kLongAgo); }},
    };
    for (const auto& c : cases) {
        fs::remove_all(path);
        SaveFile save;
        save.Write(path, Record(1));
        c.change(path);
        // The record is the one this object wrote last, so only a look at the file can tell it
        // that a write is needed.
        save.Write(path, Record(1));
        EXPECT_EQ(Contents(path), EncodeGameData(Record(1))) << c.name;
        // In the touched case the contents were right all along, so they cannot show the second
        // write. The time moving away from kLongAgo does.
        EXPECT_NE(Stat(path).st_mtim.tv_sec, kLongAgo.tv_sec) << c.name;
    }
}

// 2026-12-24 06:17:00 UTC, the time the kept files of these tests are named by.
constexpr std::time_t kChristmasEve = 1798093020;
// The moment of kChristmasEve in UTC as it appears in file names. The expected names are built
// from it, so the two must change together.
constexpr const char* kStamp = "20261224T061700Z";

TEST_F(SaveFileTest, AFileThatIsNotASaveIsKeptAsideBeforeASaveReplacesIt) {
    Bytes cut = EncodeGameData(Record(3));
    cut.resize(100);
    Bytes flipped = EncodeGameData(Record(3));
    // The length stays that of a full save, so the file can be refused only for what it holds.
    flipped[0] = 7;
    const struct {
        const char* name;
        Bytes bytes;
        const char* problem;
    } cases[] = {
        {"cut short", cut, "not a valid save file"},
        {"another record type first", flipped, "not a valid save file"},
        {"empty", {}, "not a valid save file"},
        {"too large", Bytes(kMaxSaveFileBytes + 1, 'x'), "too large"},
    };
    for (const auto& c : cases) {
        fs::remove_all(dir);
        fs::create_directory(dir);
        Put(path, c.bytes);
        SaveFile save;
        // A fixed clock makes the name of the kept file predictable.
        save.SetClock([] { return kChristmasEve; });
        // The failed read leaves the file where it is; the write that follows is what keeps it
        // aside.
        EXPECT_THROW(save.Read(path), SaveError) << c.name;
        std::optional<KeptFile> kept = save.Write(path, Record(1));
        ASSERT_TRUE(kept) << c.name;
        EXPECT_EQ(kept->path, path + ".damaged-" + kStamp) << c.name;
        // The problem names the file by the path it had as the save, not by the name it is kept
        // under.
        EXPECT_EQ(kept->problem.rfind(path + ": ", 0), 0u) << c.name << ": " << kept->problem;
        EXPECT_NE(kept->problem.find(c.problem), std::string::npos) << kept->problem;
        EXPECT_EQ(Contents(kept->path), c.bytes) << c.name;
        EXPECT_EQ(ReadSaveFile(path), Record(1)) << c.name;
        // The kept file still tells what is wrong with it.
        try {
            ReadSaveFile(kept->path);
            ADD_FAILURE() << c.name << ": the kept file reads";
        } catch (const SaveError& e) {
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
        // Once replaced, the file is the save's own and nothing more is kept.
        EXPECT_FALSE(save.Write(path, Record(2))) << c.name;
        // Two entries after two saves: the second one replaced a good save and kept nothing.
        EXPECT_EQ(Entries(), (std::vector<std::string>{
                                 "Zorva.dat", "Zorva.dat.damaged-" + std::string(kStamp)}));
    }
}

TEST_F(SaveFileTest, AKeptFileNeverReplacesAnEarlierOne) {
    const std::string first = path + ".damaged-" + kStamp;
    // The plain stamped name is taken from the start, and the clock stands still, so each round
    // meets a name in use: the first falls back to -2, the second to -3.
    Put(first, {'o', 'l', 'd'});
    for (const std::string suffix : {"-2", "-3"}) {
        // The round before left a good save at path, so the bad bytes have to be put there again.
        Put(path, {'b', 'a', 'd'});
        SaveFile save;
        save.SetClock([] { return kChristmasEve; });
        std::optional<KeptFile> kept = save.Write(path, Record(1));
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->path, first + suffix);
        EXPECT_EQ(Contents(kept->path), (Bytes{'b', 'a', 'd'}));
    }
    EXPECT_EQ(Contents(first), (Bytes{'o', 'l', 'd'}));
}

TEST_F(SaveFileTest, NothingIsKeptOfASaveOrOfWhatIsNoFile) {
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
    } cases[] = {
        {"no file", [](const std::string&) {}},
        {"another writer's save", [](const std::string& p) { Put(p, EncodeGameData(Record(5))); }},
        {"a link to a broken file",
         [this](const std::string& p) {
             Put(dir + "/elsewhere", {'x'});
             // What stands at path is a link and not a regular file, so the broken bytes behind it
             // are not kept, and the save must still read back from path.
             fs::create_symlink(dir + "/elsewhere", p);
         }},
    };
    for (const auto& c : cases) {
        fs::remove_all(dir);
        fs::create_directory(dir);
        c.make(path);
        // An empty optional counts as false here, which means that the save was written and
        // nothing was kept.
        EXPECT_FALSE(WriteSaveFile(path, Record(1))) << c.name;
        EXPECT_EQ(ReadSaveFile(path), Record(1)) << c.name;
        for (const std::string& name : Entries())
            EXPECT_EQ(name.find("damaged"), std::string::npos) << c.name << ": " << name;
    }
}

TEST_F(SaveFileTest, StaleTemporaryFilesAreRemovedAndNothingElse) {
    const std::vector<std::string> stale = {"Zorva.dat.tmp.12345", "Zorva.dat.tmp.aB3xYz"};
    // These names each miss something that marks a stale file: another file's prefix, nothing
    // after the dot, a hyphen in the suffix, a folder, a link, a lock held on it, or no dot after
    // tmp.
    const std::vector<std::string> kept = {
        "Other.dat.tmp.123456",
        "Zorva.dat",
        "Zorva.dat.damaged-20261224T061700Z",
        "Zorva.dat.tmp.",
        "Zorva.dat.tmp.a-b1",
        "Zorva.dat.tmp.dir123",
        "Zorva.dat.tmp.link12",
        "Zorva.dat.tmp.live01",
        "Zorva.dat.tmp1",
    };
    for (const std::string& name : stale)
        Put(dir + "/" + name, {1, 2});
    // The folder and the link need their own kind of entry, so they are left out here and made
    // below.
    for (const std::string& name : kept)
        if (name != "Zorva.dat.tmp.dir123" && name != "Zorva.dat.tmp.link12")
            Put(dir + "/" + name, {1, 2});
    fs::create_directory(dir + "/Zorva.dat.tmp.dir123");
    fs::create_symlink(dir + "/Zorva.dat", dir + "/Zorva.dat.tmp.link12");
    // A save that another process is writing now holds its temporary file locked.
    int live = ::open((dir + "/Zorva.dat.tmp.live01").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(live, 0);
    // A flock lock belongs to the opened file, not to the process, so another open in this same
    // process meets it just as a second process would.
    ASSERT_EQ(::flock(live, LOCK_EX), 0);

    // Must run while live is open, because closing it gives up the lock and live01 would then
    // count as stale.
    EXPECT_EQ(SaveFile::RemoveStaleTemporaries(path), 2);
    ::close(live);
    std::vector<std::string> left = kept;
    std::sort(left.begin(), left.end());
    EXPECT_EQ(Entries(), left);
    // A folder that is not there is no error; there is just nothing to remove.
    EXPECT_EQ(SaveFile::RemoveStaleTemporaries(dir + "/missing/Zorva.dat"), 0);
}

TEST_F(SaveFileTest, StaleFilesOfAnyNameNeverMakeASaveFail) {
    // Names an earlier build or a crash could have left; a folder cannot be removed.
    for (const char* name : {"Zorva.dat.tmp.XXXXXX", "Zorva.dat.tmp.000000"})
        Put(dir + "/" + name, {1});
    // Names built from the process number or from a fixed pattern would run into these entries,
    // and a folder cannot be opened as a file to write.
    fs::create_directory(dir + "/Zorva.dat.tmp." + std::to_string(::getpid()));
    fs::create_directory(dir + "/Zorva.dat.tmp.aaaaaa");
    SaveFile save;
    // Each round saves another record, so none of the fifty saves is skipped as unchanged and each
    // has to get past the leftovers.
    for (int i = 0; i < 50; ++i)
        save.Write(path, Record(i));
    EXPECT_EQ(ReadSaveFile(path), Record(49));
    // Two stale files, two folders and the save itself: saving neither clears the leftovers away
    // nor adds to them.
    EXPECT_EQ(Entries().size(), 5u);
}

TEST_F(SaveFileTest, AFailedSaveLeavesAnUnreadableFileWhereItWas) {
    Put(path, {'b', 'a', 'd'});
    SaveFile save;
    {
        // The block limits the full disk to this one save, so the second try below runs with room
        // again.
        test::FullDisk full;
        EXPECT_THROW(save.Write(path, Record(1)), SaveError);
    }
    // The bad file must still stand under its own name. Keeping it aside before the new file was
    // ready would have left path empty after the failure.
    EXPECT_EQ(Entries(), std::vector<std::string>{"Zorva.dat"});
    EXPECT_EQ(Contents(path), (Bytes{'b', 'a', 'd'}));
    // The same object succeeds on the second try, and now the bad file is kept, which gives the
    // two entries checked next.
    ASSERT_TRUE(save.Write(path, Record(1)));
    EXPECT_EQ(Entries().size(), 2u);
}

}  // namespace
}  // namespace zorva
