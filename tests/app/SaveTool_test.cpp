/*
 * Runs the save command inside the test, with string streams for its input and output, and checks
 * the exit status, the text and the file on disk. "make" reads a JSON object and writes a save
 * file; "show" prints a save file as JSON. The results are checked against ReadSaveFile and
 * against JSON built here from GameDataMembers, so the two commands are not only compared with
 * each other. Status 0 means success, 1 a problem with the JSON or the file, and 2 wrong
 * arguments.
 */
#include "app/SaveTool.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "progress/SaveFile.hpp"

namespace zorva {
namespace {

namespace fs = std::filesystem;

// What one run of the command leaves: its exit status and the text it wrote to each stream.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Gives each test a new folder and a save file path inside it. The file itself is not made, so a
// test that needs an old one must write it first.
class SaveToolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "zorva-tool-XXXXXX";
        // mkdtemp writes the folder's real name over the six X characters, so it needs the
        // string's own buffer, and the path may be copied to dir only afterwards.
        ASSERT_TRUE(mkdtemp(pattern.data()));
        dir = pattern;
        file = dir + "/Zorva.dat";
    }
    void TearDown() override { fs::remove_all(dir); }

    static Outcome Save(const std::vector<std::string>& args, const std::string& input = "") {
        std::istringstream in(input);
        std::ostringstream out, err;
        int status = RunSaveCommand(args, in, out, err);
        return {status, out.str(), err.str()};
    }
    static std::string Contents(const std::string& path) {
        // Read as binary so that the comparison covers the exact bytes.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::string dir;
    std::string file;
};

// Gives the numeric members values that all differ, so a member that is lost or swapped on its way
// through a file shows up. The first value is -2000000000 + 9700001 = -1990299999, and each next
// one is 9700001 higher; an int32_t has room for 427 such steps before it overflows.
GameData Distinct() {
    GameData data;
    int32_t v = -2000000000;
    for (const GameDataMember& m : GameDataMembers())
        SetMemberValue(data, m, v += 9700001);
    // Set after the loop, which goes over this member as well and would otherwise decide its
    // value.
    data.MuteAudio = true;
    return data;
}

// The JSON `save show` prints, written out here member by member.
std::string ShowText(const GameData& data) {
    std::string text = "{\n";
    for (const GameDataMember& m : GameDataMembers()) {
        text += "  \"" + m.name + "\": ";
        if (m.kind == GameDataMember::Kind::MuteAudio)
            text += data.MuteAudio ? "true" : "false";
        else
            text += std::to_string(MemberValue(data, m));
        // JSON allows no comma after the last member, and Level3H20 is taken to be the last. A
        // member added after it in GameDataMembers must take its place here.
        text += m.name == "Level3H20" ? "\n" : ",\n";
    }
    return text + "}\n";
}

TEST_F(SaveToolTest, MakeThenShowGivesBackTheSameJson) {
    const std::string json = ShowText(Distinct());
    Outcome make = Save({"make", file}, json);
    EXPECT_EQ(make.status, 0) << make.err;
    // A successful make prints nothing on either stream.
    EXPECT_EQ(make.out + make.err, "");
    EXPECT_EQ(ReadSaveFile(file), Distinct());

    Outcome show = Save({"show", file});
    EXPECT_EQ(show.status, 0) << show.err;
    EXPECT_EQ(show.out, json);
    EXPECT_EQ(show.err, "");
}

TEST_F(SaveToolTest, MembersNotGivenAreZeroInAnyOrder) {
    Outcome make = Save({"make", file}, R"({"Level2N07": 3, "MuteAudio": false, "BL4H": -1})");
    ASSERT_EQ(make.status, 0) << make.err;
    GameData expected;
    // Level names count from 1 and the array from 0, so Level2N07 is at index 6.
    expected.results[Index(Mode::Lev2N)][6] = 3;
    expected.counters[Index(Mode::BLev4H)] = -1;
    EXPECT_EQ(ReadSaveFile(file), expected);
    EXPECT_EQ(Save({"show", file}).out, ShowText(expected));
}

TEST_F(SaveToolTest, BadInputIsOneLineAndWritesNothing) {
    const std::string broken = dir + "/Broken.dat";
    std::ofstream(broken) << "not a save file";
    // The word "F" in the arguments stands for the fixture's save file path and is replaced in the
    // loop. 2147483648 and -2147483649 lie just one beyond the range of a 32-bit integer.
    const struct {
        std::vector<std::string> args;
        std::string input;
        int status;
        std::string message;  // part of the one line
    } cases[] = {
        {{"make", "F"},
         R"({"L1E": 1, "Level9E01": 2})",
         1,
         "'Level9E01' is not a save file member"},
        {{"make", "F"}, R"({"L1E": 1,)", 1, "bad JSON"},
        {{"make", "F"}, "", 1, "bad JSON"},
        {{"make", "F"}, R"({"L1E": 1} {"L1E": 2})", 1, "bad JSON"},
        {{"make", "F"}, "[1, 2]", 1, "expected a JSON object"},
        {{"make", "F"}, R"({"MuteAudio": 1})", 1, "'MuteAudio' must be true or false"},
        {{"make", "F"}, R"({"L1E": 2147483648})", 1, "'L1E' must be an integer"},
        {{"make", "F"}, R"({"L1E": -2147483649})", 1, "'L1E' must be an integer"},
        {{"make", "F"}, R"({"L1E": 1.5})", 1, "'L1E' must be an integer"},
        {{"make", "F"}, R"({"L1E": "3"})", 1, "'L1E' must be an integer"},
        {{"make", "F"}, R"({"L1E": 1, "L1E": 2})", 1, "'L1E' is given twice"},
        {{"make", dir + "/missing/Zorva.dat"}, "{}", 1, "missing/Zorva.dat: cannot create"},
        {{"show", dir + "/Nothing.dat"}, "", 1, "Nothing.dat: no such file"},
        {{"show", broken}, "", 1, "Broken.dat: not a valid save file"},
        {{"show", dir}, "", 1, "not a regular file"},
        {{}, "", 2, "usage: zorva save"},
        {{"show"}, "", 2, "usage: zorva save"},
        {{"make", "F", "G"}, "{}", 2, "usage: zorva save"},
        {{"dump", "F"}, "", 2, "usage: zorva save"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        for (std::string& a : args)
            if (a == "F") a = file;
        std::string label = c.input + " " + (args.empty() ? "" : args[0]);
        // Removed before each run, so that the check at the end of the loop speaks of this row
        // alone.
        fs::remove(file);
        Outcome run = Save(args, c.input);
        EXPECT_EQ(run.status, c.status) << label;
        EXPECT_EQ(run.out, "") << label;
        EXPECT_EQ(run.err.rfind("zorva: ", 0), 0u) << label << ": " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << label << ": " << run.err;
        // Exactly one newline means the report is a single line, even where the message quotes a
        // path or a member.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << label << run.err;
        EXPECT_FALSE(fs::exists(file)) << label;
    }
}

TEST_F(SaveToolTest, AFailedMakeLeavesTheOldFile) {
    ASSERT_EQ(Save({"make", file}, ShowText(Distinct())).status, 0);
    const std::string before = Contents(file);
    // The first input has a good member before the bad one, so a make that wrote while still
    // parsing would already have changed the file.
    for (const char* input : {R"({"L1E": 1, "Nope": 0})", "{", R"({"L1E": true})"}) {
        EXPECT_EQ(Save({"make", file}, input).status, 1) << input;
        EXPECT_EQ(Contents(file), before) << input;
    }
}

TEST_F(SaveToolTest, AnUnreadableFileIsKeptBeforeMakeReplacesItAndShowStillSaysWhy) {
    std::ofstream(file) << "GameData?";
    Outcome made = Save({"make", file}, R"({"L1E": 2})");
    EXPECT_EQ(made.status, 0);
    const std::string keptAs = "; kept it as " + file + ".damaged-";
    size_t at = made.err.find(keptAs);
    ASSERT_NE(at, std::string::npos) << made.err;
    EXPECT_EQ(made.err.rfind("zorva: " + file + ": not a valid save file", 0), 0u) << made.err;
    // The match ends with the file's path and ".damaged-", which is 9 characters, so stepping back
    // by that length from the end of the match gives the start of the kept file's path. With a
    // path of 12 characters the step is 21. The substring then runs to the end of the message.
    std::string kept = made.err.substr(at + keptAs.size() - (file.size() + 9));
    kept.pop_back();  // the newline
    EXPECT_EQ(Contents(kept), "GameData?");

    Outcome shown = Save({"show", kept});
    EXPECT_EQ(shown.status, 1);
    EXPECT_EQ(shown.out, "");
    EXPECT_EQ(shown.err.rfind("zorva: " + kept + ": not a valid save file", 0), 0u) << shown.err;
    // The file make put in place of the damaged one can be read again.
    EXPECT_EQ(Save({"show", file}).status, 0);
}

}  // namespace
}  // namespace zorva
