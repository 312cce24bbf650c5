/*
 * Feeds script text to ParseScript and files to LoadScript, then compares the events that come
 * back, or the text of the ScriptError. No event is played on a game; the tests look only at what
 * was parsed. Most cases sit in tables whose loop names the current case with SCOPED_TRACE, so a
 * failure shows which one broke. Tests that need real files, folders or pipes make them in a
 * TempDir, which removes them at the end.
 */
#include "app/InputScript.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "TestGame.hpp"
#include "TestLanguage.hpp"

namespace zorva {
namespace {

using Kind = ScriptEvent::Kind;

// One script line and the event it must give. Fields that the line does not set are left empty
// here and still compared, so an event carrying a stray name, tag or path fails too.
struct GoodLine {
    const char* line;
    double time;
    Kind kind;
    Vec2 at;
    const char* name;
    const char* tag;
    const char* path;
};

TEST(InputScript, GoodLinesGiveTheirEvents) {
    // The rows also cover spelling: a time may start with a point or use an exponent (1e1 is 10),
    // a position may be negative, tabs and leading spaces separate words, and a carriage return at
    // the end is ignored. Quotes hold a name with spaces together, and \" inside them stands for a
    // quote.
    const GoodLine cases[] = {
        {"0 tap 10 20", 0, Kind::Tap, {10, 20}, "", "", ""},
        {"1.5 click 640.5 -3", 1.5, Kind::Click, {640.5f, -3}, "", "", ""},
        {".25 tap-object Level1Easy", 0.25, Kind::TapObject, {}, "Level1Easy", "", ""},
        {"3 tap-object t Clone", 3, Kind::TapObject, {}, "t", "Clone", ""},
        {"3 tap-object \"Play again\" Untagged",
         3,
         Kind::TapObject,
         {},
         "Play again",
         "Untagged",
         ""},
        {"  2\tkey back   # the system key", 2, Kind::Back, {}, "", "", ""},
        {"4 screenshot shots/won.png", 4, Kind::Screenshot, {}, "", "", "shots/won.png"},
        {"4 screenshot \"my shots/Won.PNG\"", 4, Kind::Screenshot, {}, "", "", "my shots/Won.PNG"},
        {"4 dump \"a \\\"b\\\".json\"", 4, Kind::Dump, {}, "", "", "a \"b\".json"},
        {"5 drop lists/week.txt", 5, Kind::Drop, {}, "", "", "lists/week.txt"},
        {"5 drop \"Week 2.txt\"", 5, Kind::Drop, {}, "", "", "Week 2.txt"},
        {"10 quit\r", 10, Kind::Quit, {}, "", "", ""},
        {"1e1 quit", 10, Kind::Quit, {}, "", "", ""},
    };
    for (const GoodLine& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<ScriptEvent> events = ParseScript(c.line, "s");
        // This has to be an ASSERT, since events[0] is read next and an empty list would have no
        // such element.
        ASSERT_EQ(events.size(), 1u);
        const ScriptEvent& e = events[0];
        EXPECT_DOUBLE_EQ(e.time, c.time);
        EXPECT_EQ(e.kind, c.kind);
        EXPECT_EQ(e.at, c.at);
        EXPECT_EQ(e.name, c.name);
        EXPECT_EQ(e.tag, c.tag);
        EXPECT_EQ(e.path, c.path);
        EXPECT_EQ(e.line, 1);
    }
    // The keys that move and press the focus, and letters typed.
    auto events = ParseScript(
        "1 key tab\n2 key shift-tab\n3 key down\n4 key space\n5 key q\n6 key backspace\n"
        "7 key enter\n",
        "s");
    // The checks below index up to 6, so the count must hold first.
    ASSERT_EQ(events.size(), 7u);
    EXPECT_EQ(events[6].focusKey, FocusKey::Enter);  // told from Space: the name keyboard's OK
    // Backspace is an event kind of its own, not a focus key.
    EXPECT_EQ(events[5].kind, ScriptEvent::Kind::Erase);
    EXPECT_EQ(events[0].focusKey, FocusKey::Next);
    EXPECT_EQ(events[1].focusKey, FocusKey::Previous);
    EXPECT_EQ(events[2].focusKey, FocusKey::Down);
    EXPECT_EQ(events[3].focusKey, FocusKey::Press);
    EXPECT_EQ(events[4].kind, ScriptEvent::Kind::Letter);
    EXPECT_EQ(events[4].key, "q");

    // A letter of another language is typed with its own key; a-z letters it lacks are none.
    const Language other = test::Ñandú();
    // The script names a letter by its small form, while the event carries the key that types it:
    // "ch" comes back as "c".
    auto typed = ParseScript("1 key \xC3\xB1\n2 key ch\n", "s", other.alphabet());
    ASSERT_EQ(typed.size(), 2u);
    EXPECT_EQ(typed[0].key, "\xC3\xB1");
    EXPECT_EQ(typed[1].key, "c");
    try {
        // A lone c is refused although it is the key that types ch, because no letter of this
        // alphabet is written c. The message gives the alphabet's own first and last letters, a
        // and u.
        ParseScript("1 key c\n", "s", other.alphabet());
        ADD_FAILURE() << "c is no letter of it";
    } catch (const ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("or a letter a to u"), std::string::npos) << e.what();
    }
}

TEST(InputScript, BadLinesAreRefusedWithTheirNumberAndTheReason) {
    test::TempDir dir;
    // The folder's name ends in .png so that it passes the check of the ending and is refused for
    // being a folder. The pipe below ends in .json for the same reason.
    std::filesystem::create_directory(dir / "taken.png");
    const std::string taken = dir / "taken.png";
    // Opening a pipe to write would wait for a reader that never comes.
    ASSERT_EQ(mkfifo((dir / "pipe.json").c_str(), 0600), 0);
    const std::string pipe = dir / "pipe.json";
    // The message is only a part of the expected error, so a row can leave out the wording around
    // it.
    struct Case {
        std::string line, message;
    } cases[] = {
        {"tap 1 2", "the time must be a number, not \"tap\""},
        {"-1 quit", "the time must not be negative"},
        {"nan quit", "the time must be a number"},
        {"inf quit", "the time must be a number"},
        {"1s quit", "the time must be a number, not \"1s\""},
        {"5", "an event must follow the time"},
        {"5 jump", "unknown event \"jump\""},
        {"5 Tap 1 2", "unknown event \"Tap\""},
        {"5 tap 1", "expected \"tap X Y\""},
        {"5 tap 1 2 3", "expected \"tap X Y\""},
        {"5 click x 2", "X must be a number, not \"x\""},
        {"5 tap 1 1e999", "Y must be a number"},
        {"5 tap-object", "expected \"tap-object NAME [TAG]\""},
        {"5 tap-object a b c", "expected \"tap-object NAME [TAG]\""},
        {"5 tap-object \"\"", "tap-object needs a name"},
        {"5 key", "expected \"key NAME\""},
        {"5 key home", "no key \"home\": back, tab,"},
        {"5 key A", "no key \"A\""},
        {"5 key tab tab", "expected \"key NAME\""},
        {"5 screenshot", "screenshot takes one file name ending in .png"},
        {"5 screenshot a.jpg", "screenshot writes a .png file, not \"a.jpg\""},
        {"5 screenshot .png", "screenshot writes a .png file"},
        {"5 screenshot " + taken, "is a directory; screenshot will not write over it"},
        {"5 dump " + pipe, "is not a regular file; dump writes only files"},
        {"5 dump a.png", "dump writes a .json file"},
        {"5 dump a.json b.json", "dump takes one file name"},
        {"5 quit now", "expected \"quit\""},
        {"5 drop", "expected \"drop FILE\""},
        {"5 drop a.txt b.txt", "expected \"drop FILE\""},
        {"5 drop \"\"", "drop needs a file name"},
        {"5 tap-object \"open", "unterminated \"...\""},
        {"5 press-object Record", "expected \"press-object NAME SECONDS\""},
        {"5 press-object Record 0", "a press lasts more than no time"},
        {"5 press-object Record soon", "SECONDS must be a number"},
        {"5 press-object \"\" 1", "press-object needs a name"},
    };
    // Each bad line is parsed in a script of its own, since the first error ends the parse by
    // throwing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The bad line is the third; the good ones around it do not save it.
        std::string text = "# a session\n0 tap 1 1\n" + c.line + "\n9 quit\n";
        try {
            ParseScript(text, "play.script");
            // Reached only when nothing was thrown. It records the failure without throwing, so
            // the remaining rows still run.
            ADD_FAILURE() << "accepted";
        } catch (const ScriptError& e) {
            std::string what = e.what();
            EXPECT_EQ(what.rfind("play.script:3: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
}

// The script is written out of order on purpose. Its lines are 1 blank, 2 comment, 3 quit, 4
// screenshot, 5 dump and 6 tap, and the events must come as 6, 4, 5, 3. The screenshot and dump
// share time 1, so only a stable order keeps them as written.
TEST(InputScript, EventsComeInTimeOrderAndSameTimesKeepTheirLines) {
    auto events = ParseScript(
        "\n# comments and blank lines count as lines\n"
        "2 quit\n"
        "1 screenshot a.png\n"
        "1 dump a.json # same time: after the screenshot\n"
        "0.5 tap 1 2\n",
        "s");
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, Kind::Tap);
    EXPECT_EQ(events[0].line, 6);
    EXPECT_EQ(events[1].kind, Kind::Screenshot);
    EXPECT_EQ(events[2].kind, Kind::Dump);
    EXPECT_EQ(events[3].kind, Kind::Quit);
    EXPECT_EQ(events[3].line, 3);
    // A script without events is valid and gives an empty list, not an error.
    EXPECT_TRUE(ParseScript("# nothing but a comment\n\n", "s").empty());
}

// One press line gives two events, so three lines make four. The press begins at 1 and lasts 2.5,
// which puts its release at 3.5, after the dump at 2 and before the quit at 4.
TEST(InputScript, APressLiftsItsFingerInTimeAmongTheOtherEvents) {
    auto events = ParseScript("1 press-object Record 2.5\n2 dump a.json\n4 quit\n", "s");
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, Kind::PressObject);
    EXPECT_EQ(events[0].name, "Record");
    EXPECT_EQ(events[1].kind, Kind::Dump);
    EXPECT_EQ(events[2].kind, Kind::Release);
    EXPECT_DOUBLE_EQ(events[2].time, 3.5);
    // The release keeps the line number of the press it came from.
    EXPECT_EQ(events[2].line, 1);
    EXPECT_EQ(events[3].kind, Kind::Quit);
}

TEST(InputScript, AFileIsReadWholeAndNamedInItsErrors) {
    test::TempDir dir;
    // The last line has no newline at its end and must still count.
    std::ofstream(dir / "good.script") << "1 tap 2 3\n2 quit";
    EXPECT_EQ(LoadScript(dir / "good.script").size(), 2u);
    std::ofstream(dir / "bad.script") << "1 tap 2 3\n2 fly\n";
    // The inner catch checks the message and throws again so that EXPECT_THROW sees the exception.
    // If LoadScript threw nothing, the inner check would be skipped but EXPECT_THROW would fail.
    EXPECT_THROW(
        {
            try {
                LoadScript(dir / "bad.script");
            } catch (const ScriptError& e) {
                // TempDir's operator/ only joins strings, so the rest of the message can be
                // written as part of the name.
                EXPECT_EQ(std::string(e.what()), dir / "bad.script:2: unknown event \"fly\"");
                throw;
            }
        },
        ScriptError);
    EXPECT_THROW(LoadScript(dir / "missing.script"), ScriptError);
    EXPECT_THROW(LoadScript(dir.path()), ScriptError);
}

TEST(InputScript, OnlyARegularFileOfAtMost4MiBIsReadAndNothingBlocksOrStreamsWithoutEnd) {
    test::TempDir dir;
    // Nobody writes to this pipe, so a plain blocking open for reading would hang the test.
    ASSERT_EQ(mkfifo((dir / "pipe.script").c_str(), 0600), 0);
    // The limit is 4 << 20 = 4194304 bytes. The huge file has one byte more; the full one has 7
    // bytes of "1 quit\n" and 4194297 of '#', exactly the limit, and is accepted. The run of '#'
    // is a comment, so only the quit becomes an event.
    std::ofstream(dir / "huge.script") << std::string((size_t{4} << 20) + 1, '#');
    std::ofstream(dir / "full.script") << "1 quit\n" << std::string((size_t{4} << 20) - 7, '#');
    EXPECT_EQ(LoadScript(dir / "full.script").size(), 1u);
    struct Case {
        std::string path, message;
    };
    for (const Case& c : {Case{dir / "pipe.script", "is a pipe, not a file"},
                          Case{"/dev/zero", "is a device, not a file"},
                          Case{dir / "huge.script", "larger than 4 MiB"},
                          Case{dir.path(), "is a folder, not a file"},
                          Case{dir / "missing.script", "No such file or directory"}}) {
        SCOPED_TRACE(c.path);
        try {
            LoadScript(c.path);
            ADD_FAILURE() << "read";
        } catch (const ScriptError& e) {
            // The whole message is compared, and it has no line number because the failure comes
            // before any line is parsed.
            EXPECT_EQ(std::string(e.what()), c.path + ": cannot read the script: " + c.message);
        }
    }
}

}  // namespace
}  // namespace zorva
