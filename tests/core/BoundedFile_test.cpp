/*
 * Checks a size-limited file read against real files, links, a folder, a pipe and a device. A read
 * gives either the file's bytes or an error text, and a separate flag tells a path with no file
 * behind it from one that is refused. The limit shown in an error is worded as a byte count, whose
 * units are tested on their own.
 */
#include "core/BoundedFile.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "TestGame.hpp"

namespace zorva {
namespace {

TEST(BoundedFile, OnlyARegularFileUpToTheLimitIsReadAndAnythingElseSaysWhyNot) {
    test::TempDir dir;
    std::ofstream(dir / "ten.txt") << "0123456789";
    std::ofstream(dir / "empty.txt");
    std::filesystem::create_directory(dir / "folder");
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);  // no writer: a plain read would block
    std::filesystem::create_symlink("loop-b", dir / "loop-a");
    std::filesystem::create_symlink("loop-a", dir / "loop-b");
    std::filesystem::create_symlink("ten.txt", dir / "link.txt");
    std::string longName = dir / std::string(300, 'n');
    struct Case {
        std::string path;
        size_t limit;
        std::string bytes, error;
        bool missing = false;
    };
    for (const Case& c : {
             // The limit is inclusive: ten bytes pass at 10 and are refused at 9.
             Case{dir / "ten.txt", 10, "0123456789", ""},
             Case{dir / "link.txt", 100, "0123456789", ""},
             Case{dir / "empty.txt", 10, "", ""},
             Case{dir / "ten.txt", 9, "", "larger than 9 bytes"},
             Case{dir / "missing.txt", 10, "", "No such file or directory", true},
             Case{dir / "ten.txt/below", 10, "", "Not a directory", true},
             Case{dir / "folder", 10, "", "is a folder, not a file"},
             Case{dir / "pipe", 10, "", "is a pipe, not a file"},
             Case{"/dev/zero", size_t{4} << 20, "", "is a device, not a file"},
             Case{dir / "loop-a", 10, "", "Too many levels of symbolic links"},
             Case{longName, 10, "", "File name too long"},
             Case{"", 10, "", "no file named", true},
         }) {
        SCOPED_TRACE(c.path.substr(0, 80));
        FileBytes read = ReadBoundedFile(c.path, c.limit);
        // An empty file gives bytes of length zero while a refusal gives none at all; "(none)"
        // keeps the two apart.
        EXPECT_EQ(read.bytes.value_or("(none)"), c.error.empty() ? c.bytes : "(none)");
        EXPECT_EQ(read.error, c.error);
        EXPECT_EQ(read.missing, c.missing);
    }
}

TEST(BoundedFile, AFileInAFolderItCannotEnterIsRefusedWithTheReason) {
    if (geteuid() == 0) GTEST_SKIP() << "root enters every folder";
    test::TempDir dir;
    std::filesystem::create_directory(dir / "locked");
    std::ofstream(dir / "locked/file.txt") << "x";
    chmod((dir / "locked").c_str(), 0);
    FileBytes read = ReadBoundedFile(dir / "locked/file.txt", 10);
    // Access is restored before the checks, so the folder can be entered and emptied again
    // whatever they find.
    chmod((dir / "locked").c_str(), 0700);
    EXPECT_FALSE(read.bytes);
    EXPECT_EQ(read.error, "Permission denied");
}

TEST(BoundedFile, LimitsAreShownInTheirLargestWholeUnit) {
    // A larger unit needs a whole multiple of 1024: 4 << 20 bytes make 4 MiB, while 1000 stays in
    // bytes.
    EXPECT_EQ(ByteCount(size_t{4} << 20), "4 MiB");
    EXPECT_EQ(ByteCount(size_t{64} << 10), "64 KiB");
    EXPECT_EQ(ByteCount(1000), "1000 bytes");
}

}  // namespace
}  // namespace zorva
