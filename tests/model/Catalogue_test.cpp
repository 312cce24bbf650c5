/*
 * Checks how text in the PO translation format becomes a table that is searched by English string
 * and context. Parse takes the text and the file name for its errors, Find and Header query the
 * result, and Read does the same for a file on disk. Malformed input throws a CatalogueError,
 * while a translation that is merely absent gives a null pointer. Fill needs no catalogue: it puts
 * values into a text's placeholders.
 */
#include "model/Catalogue.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestGame.hpp"

namespace zorva {
namespace {

// In a raw string the backslashes reach the parser as they stand, so its own decoding of escapes
// is exercised. Several entries follow each other without a blank line, so a new msgid has to
// close the entry before it, and the fuzzy flag must count for the entry below it, not the one
// above.
const char* const kSpanish = R"(# A translator's note
msgid ""
msgstr ""
"Language: es\n"
"Content-Type: text/plain; charset=utf-8\n"

#. shown on the parents' corner
#: src/screens/ListsView.cpp
msgid "Tap a word first"
msgstr "Toca primero "
  "una palabra"

msgctxt "spoken"
msgid "Yes!"
msgstr "¡Sí!"
msgid "Yes!"
msgstr "Vale"

msgid ""
"{a} and "
"{b}"
msgstr "{b} y {a}"
msgid "Not yet"
msgstr ""
#, fuzzy, c-format
msgid "Unsure"
msgstr "Inseguro"
#~ msgid "Gone"
#~ msgstr "Ido"
msgid "Quotes"
msgstr "\"a\\b\"\n\tc\r"
)";

TEST(Catalogue, EntriesAreFoundByTheirEnglishAndContext) {
    // The same text is parsed plain, after a UTF-8 byte order mark and with CRLF line ends, and
    // must give the same entries each time.
    for (const std::string& text :
         {std::string(kSpanish), "\xEF\xBB\xBF" + std::string(kSpanish), [] {
              std::string crlf;  // as an editor on another system saves it
              // Only real line ends are changed: a backslash followed by n inside a quoted string
              // is two ordinary characters here and stays.
              for (char c : std::string(kSpanish))
                  crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
              return crlf;
          }()}) {
        const Catalogue texts = Catalogue::Parse(text, "es.po");
        auto found = [&](const char* english, const char* context = "") {
            const std::string* t = texts.Find(english, context);
            return t ? *t : std::string("(none)");
        };
        EXPECT_EQ(found("Tap a word first"), "Toca primero una palabra");
        EXPECT_EQ(found("Yes!", "spoken"), "¡Sí!");
        EXPECT_EQ(found("Yes!"), "Vale");
        EXPECT_EQ(found("{a} and {b}"), "{b} y {a}");
        EXPECT_EQ(found("Quotes"), "\"a\\b\"\n\tc\r");
        // Left untranslated, unsure or obsolete: the English stands.
        EXPECT_EQ(found("Not yet"), "(none)");
        EXPECT_EQ(found("Unsure"), "(none)");
        EXPECT_EQ(found("Gone"), "(none)");
        EXPECT_EQ(found("Tap a word first", "spoken"), "(none)");
        // The five are the word-tapping line, both Yes! entries, the {a} and {b} line and Quotes.
        // The header and the three entries without a usable translation are not counted.
        EXPECT_EQ(texts.size(), 5u);
        EXPECT_EQ(texts.Header("Language"), "es");
        EXPECT_EQ(texts.Header("Plural-Forms"), "");
    }
    EXPECT_EQ(Catalogue().Find("Yes!"), nullptr);
    EXPECT_EQ(Catalogue::Parse("", "empty.po").size(), 0u);
    // An empty context is none: the same entry as one without.
    const Catalogue plain = Catalogue::Parse("msgctxt \"\"\nmsgid \"a\"\nmsgstr \"b\"\n", "c.po");
    ASSERT_NE(plain.Find("a"), nullptr);
    EXPECT_EQ(*plain.Find("a"), "b");
    // No context and an empty context make the same key, so the second entry is a duplicate
    // although it is written differently.
    EXPECT_THROW(
        Catalogue::Parse("msgid \"a\"\nmsgstr \"b\"\nmsgctxt \"\"\nmsgid \"a\"\nmsgstr \"c\"\n",
                         "c.po"),
        CatalogueError);
}

TEST(Catalogue, MalformedInputIsRefusedWithItsFileAndLine) {
    struct Case {
        const char* text;
        const char* error;  // the start of what() after "bad.po:"
    };
    for (const Case& c : {
             Case{"msgid \"a\"\n", "1: msgid without its msgstr"},
             Case{"\n\nmsgstr \"a\"\n", "3: msgstr without its msgid"},
             Case{"msgid \"a\"\nmsgid \"b\"\n", "2: a second msgid"},
             Case{"msgid \"a\"\nmsgstr \"b\"\nmsgstr \"c\"\n", "3: a second msgstr"},
             Case{"msgid \"a\"\nmsgid_plural \"as\"\n", "2: plural forms (msgid_plural)"},
             Case{"msgid \"a\"\nmsgstr[0] \"b\"\n", "2: plural forms (msgstr[0])"},
             Case{"msgid \"a\nmsgstr \"b\"\n", "1: a string without its closing quote"},
             Case{"msgid \"a\\", "1: a string without its closing quote"},
             Case{"msgid \"a\" x\n", "1: something after the string's closing quote"},
             Case{"msgid a\n", "1: expected a string in double quotes"},
             Case{"msgid\n", "1: expected a string in double quotes"},
             Case{"msgid \"\\101\"\nmsgstr \"\"\n", "1: unknown escape \\1"},
             Case{"msgid \"a\\q\"\nmsgstr \"\"\n", "1: unknown escape \\q"},
             Case{"msgid \"a\x01\"\nmsgstr \"\"\n", "1: a control character in a string"},
             Case{"msgid \"a\"\nmsgstr \"\xE9t\xE9\"\n", "2: a string that is not UTF-8"},
             Case{"\"hello\"\n", "1: a string that continues no"},
             Case{"msgid \"a\"\n# a note\nmsgstr \"b\"\n", "2: a comment inside an entry"},
             Case{"msgid \"a\"\nmsgstring \"b\"\n", "2: \"msgstring\" is no keyword"},
             Case{"msgctxt \"x\"\n", "1: msgctxt without its msgid"},
             Case{"msgid \"a\"\nmsgctxt \"x\"\n", "2: msgctxt after the entry's"},
             Case{"msgctxt \"x\"\nmsgid \"\"\nmsgstr \"y\"\n", "2: an empty msgid belongs to"},
             Case{"msgid \"a\"\nmsgstr \"b\"\n\n#: x\nmsgid \"a\"\nmsgstr \"c\"\n",
                  "5: \"a\" is in the catalogue twice (first at line 1)"},
             Case{"msgid \"Hi {name}\"\nmsgstr \"Hola\"\n", "2: the msgstr leaves out {name}"},
             Case{"msgid \"Hi\"\nmsgstr \"Hola {name}\"\n", "2: the msgstr has {name}, which"},
             Case{"msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=ISO-8859-1\\n\"\n",
                  "2: the catalogue's charset is ISO-8859-1: it must be UTF-8"},
             Case{"msgid \"\"\nmsgstr \"Language es\\n\"\n", "2: a header line that is no"},
             Case{"msgid \"\"\nmsgstr \"\"\nmsgid \"\"\nmsgstr \"\"\n",
                  "3: a second header (first at line 1)"},
         }) {
        SCOPED_TRACE(c.text);
        try {
            Catalogue::Parse(c.text, "bad.po");
            ADD_FAILURE() << "accepted";
        } catch (const CatalogueError& e) {
            // With position 0, rfind can match only at the start, so this compares a prefix and
            // leaves the rest of the message free.
            EXPECT_EQ(std::string(e.what()).rfind(std::string("bad.po:") + c.error, 0), 0u)
                << e.what();
        }
    }
}

TEST(Catalogue, AFileIsReadWithinItsLimitAndAMissingOneIsNone) {
    test::TempDir dir;
    std::ofstream(dir / "messages.po") << "msgid \"Yes!\"\nmsgstr \"Oui !\"\n";
    std::ofstream(dir / "broken.po") << "msgid \"Yes!\"\n";
    std::ofstream(dir / "huge.po") << std::string(Catalogue::kLargestFile + 1, '#');
    std::filesystem::create_directory(dir / "folder.po");
    std::optional<Catalogue> read = Catalogue::Read(dir / "messages.po");
    ASSERT_TRUE(read);
    EXPECT_EQ(*read->Find("Yes!"), "Oui !");
    // A missing file or folder is an ordinary outcome and gives an empty optional. A path that
    // exists but cannot be used throws instead, as the loop below checks.
    EXPECT_FALSE(Catalogue::Read(dir / "missing.po"));
    EXPECT_FALSE(Catalogue::Read(dir / "no-folder/messages.po"));
    for (const char* bad : {"broken.po", "huge.po", "folder.po"}) {
        try {
            Catalogue::Read(dir / bad);
            ADD_FAILURE() << bad << " accepted";
        } catch (const CatalogueError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(dir / bad, 0), 0u) << e.what();
        }
    }
}

TEST(Catalogue, PlaceholdersAreFilledOnceAndOthersLeftAsTheyAre) {
    struct Case {
        const char* text;
        const char* filled;
    };
    // All cases share the same three values. An unknown name, an unclosed brace and empty braces
    // come out unchanged, even where the unclosed one spells a known name.
    for (const Case& c : {
             Case{"Remove {name}? A copy of {name}'s progress",
                  "Remove Ann? A copy of Ann's progress"},
             Case{"{count} of {most} words", "{name} of 20 words"},  // a value is never read again
             Case{"{other} {name", "{other} {name"},
             Case{"{}{", "{}{"},
             Case{"", ""},
         })
        EXPECT_EQ(Catalogue::Fill(c.text, {{"name", "Ann"}, {"count", "{name}"}, {"most", "20"}}),
                  c.filled)
            << c.text;
}

}  // namespace
}  // namespace zorva

namespace zorva {
namespace {

// Entries with the context "spoken" are listed in file order, translated or not. The clip comes
// from the entry's own comment, without the leading data/ and the words around the path; Bye! has
// no comment, so its clip is empty.
TEST(Catalogue, TheSpokenLinesAreListedWithTheClipsTheirCommentsName) {
    Catalogue c = Catalogue::Parse(
        "#. said by data/voice/lines/welcome.ogg (tools/make-voices.sh)\n"
        "msgctxt \"spoken\"\nmsgid \"Hello!\"\nmsgstr \"\"\n\n"
        "#. shown on a button\nmsgid \"Home\"\nmsgstr \"Casa\"\n\n"
        "msgctxt \"spoken\"\nmsgid \"Bye!\"\nmsgstr \"Adios\"\n",
        "t.po");
    ASSERT_EQ(c.spoken().size(), 2u);
    EXPECT_EQ(c.spoken()[0].english, "Hello!");
    EXPECT_EQ(c.spoken()[0].clip, "voice/lines/welcome.ogg");
    EXPECT_EQ(c.spoken()[1].english, "Bye!");
    EXPECT_EQ(c.spoken()[1].clip, "");
}

}  // namespace
}  // namespace zorva
