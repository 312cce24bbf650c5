#include "model/WordLists.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestGame.hpp"
#include "TestLanguage.hpp"

namespace zorva {
namespace {

namespace fs = std::filesystem;

using Words = std::vector<std::string>;

TEST(WordLists, ListsAreKeptInOrderFoundByNameAndSurviveReopening) {
    test::TempDir dir;
    {
        Family family(dir.path());
        WordLists lists(family);
        WordList week = lists.Add("  Week 3 ", {"Cat", "dog", "MUM"}, "cat");
        EXPECT_EQ(week.name, "Week 3");
        EXPECT_EQ(week.words, (Words{"cat", "dog", "mum"}));
        lists.Add("Names", {"ella", "tom"});
    }
    Family family(dir.path());
    WordLists lists(family);
    auto all = lists.Lists();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].words, (Words{"cat", "dog", "mum"}));
    EXPECT_EQ(all[0].picture, "cat");
    EXPECT_EQ(lists.Find("week 3")->id, all[0].id);
    EXPECT_EQ(lists.Find(all[1].id)->name, "Names");
    // The family's children are untouched by the lists beside them.
    EXPECT_EQ(family.Children().size(), 1u);

    lists.SetWords(all[1].id, {"Tom", "ella", "sam"});
    lists.Rename(all[1].id, "Class");
    lists.SetPicture(all[1].id, "");
    EXPECT_EQ(lists.Find("class")->words, (Words{"tom", "ella", "sam"}));
}

// A picture picked for a word stays with the word when the list's words change.
TEST(WordLists, AWordsPictureStaysWithItsWord) {
    test::TempDir dir;
    Family family(dir.path());
    WordLists lists(family);
    WordList list = lists.Add("Pets", {"rex", "tibby", "cat"});
    EXPECT_EQ(list.pictures, (Words{"", "", ""}));
    lists.SetWordPicture(list.id, "Rex", "dog");
    lists.SetWords(list.id, {"cat", "rex", "fido"});
    EXPECT_EQ(lists.Find(list.id)->pictures, (Words{"", "dog", ""}));
    EXPECT_THROW(lists.SetWordPicture(list.id, "tibby", "cat"), WordListError);
    EXPECT_THROW(lists.SetWordPicture(list.id, "rex", "../cat"), WordListError);
    EXPECT_EQ(lists.Find(list.id)->pictures, (Words{"", "dog", ""}));
}

// Each case refused with a message that says why, and nothing of it saved.
TEST(WordLists, BadInputIsRefusedWholeWithAClearMessage) {
    test::TempDir dir;
    Family family(dir.path());
    WordLists lists(family);
    WordList kept = lists.Add("Kept", {"sun", "hat"});
    Words many;
    for (char c = 'a'; c <= 'u'; ++c)
        many.push_back(std::string(2, c));
    struct Case {
        std::string name;
        Words words;
        std::string picture, says;
    } cases[] = {
        {"New", {}, "", "at least one word"},
        {"New", many, "", "at most 20 words"},
        {"New", {"cat", "c4t"}, "", "other than the letters"},
        {"New", {"cat", "café"}, "", "other than the letters"},
        {"New", {"ice cream"}, "", "other than the letters"},
        {"New", {"a"}, "", "has 1 letter;"},
        {"New", {"elephants"}, "", "has 9 letters"},
        {"New", {"cat", "Cat"}, "", "twice"},
        {"", {"cat"}, "", "needs a name"},
        {std::string(31, 'x'), {"cat"}, "", "at most 30"},
        {"tab\there", {"cat"}, "", "letters, digits"},
        // What would move a terminal's cursor or reorder the text shown after the name.
        {"Week\r1", {"cat"}, "", "letters, digits"},
        {"Week\xC2\x9B"
         "1",
         {"cat"},
         "",
         "letters, digits"},  // a C1 control
        {"gnp.\xE2\x80\xAE"
         "exe",
         {"cat"},
         "",
         "letters, digits"},  // right-to-left override
        {"\xE2\x80\xAB"
         "Week",
         {"cat"},
         "",
         "letters, digits"},  // an embedding
        {"\xE2\x81\xA7"
         "Week\xE2\x81\xA9",
         {"cat"},
         "",
         "letters, digits"},                                   // an isolate
        {"Week\xE2\x80\x8F", {"cat"}, "", "letters, digits"},  // a mark
        {"Week\xFF", {"cat"}, "", "letters, digits"},          // not UTF-8
        {"kept", {"cat"}, "", "already a list called Kept"},
        {"New", {"cat"}, "../x", "no such picture"},
    };
    for (const Case& c : cases) {
        try {
            lists.Add(c.name, c.words, c.picture);
            ADD_FAILURE() << "accepted: " << c.name << " / " << c.says;
        } catch (const WordListError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos)
                << e.what() << " (wanted " << c.says << ")";
        }
        ASSERT_EQ(lists.Lists().size(), 1u) << c.says;
    }
    // A change that breaks a rule leaves the list as it was.
    EXPECT_THROW(lists.SetWords(kept.id, {"sun", "sun"}), WordListError);
    EXPECT_THROW(lists.Rename(kept.id, ""), WordListError);
    EXPECT_THROW(lists.SetWords(kept.id + 1, {"sun"}), WordListError);
    EXPECT_EQ(lists.Find(kept.id)->words, (Words{"sun", "hat"}));
    EXPECT_EQ(lists.Find(kept.id)->name, "Kept");
}

// A list's name is only ever shown: its files go by its id, so a name that reads like a
// path names nothing on disk.
TEST(WordLists, ANameThatReadsLikeAPathIsOnlyAName) {
    test::TempDir dir;
    Family family(dir.path());
    WordLists lists(family);
    for (const char* name : {"Week 1/2", "../x", "/etc", "Zo\xC3\xAB's"}) {
        WordList made = lists.Add(name, {"cat"});
        EXPECT_EQ(lists.Find(made.id)->name, name);
        EXPECT_EQ(lists.ClipFolder(made.id),
                  fs::path(dir.path()) / "lists" / std::to_string(made.id));
    }
}

// Words are checked in the language's letters: counted as letters however many bytes
// each takes, made small by its own capitals.
TEST(WordLists, WordsAreSpelledInTheLettersOfTheLanguage) {
    const Language other = test::Ñandú();
    const Alphabet& abc = other.alphabet();
    EXPECT_EQ(WordLists::CheckedWord(" A\xC3\x91O ", abc), "a\xC3\xB1o");
    EXPECT_EQ(WordLists::CheckedWord("ChoCho", abc), "chocho");
    EXPECT_EQ(WordLists::CheckedWord("chchchchchchchch", abc), "chchchchchchchch");  // 8 letters
    struct Refused {
        const char* word;
        const char* says;
    };
    for (const Refused& r : {
             Refused{"cat", "\"cat\" has something other than the letters a to u"},
             Refused{"ch", "\"ch\" has 1 letter; a word has 2 to 8 letters"},
             Refused{"chchchchchchchchch", "has 9 letters; a word has 2 to 8 letters"},
         }) {
        try {
            WordLists::CheckedWord(r.word, abc);
            ADD_FAILURE() << r.word;
        } catch (const WordListError& e) {
            EXPECT_NE(std::string(e.what()).find(r.says), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(WordLists::ReadWordFile("A\xC3\xB1o\nchocho\n", abc),
              (Words{"a\xC3\xB1o", "chocho"}));
    test::TempDir dir;
    Family family(dir.path());
    WordLists lists(family, abc);
    WordList made = lists.Add("Semana", {"A\xC3\xB1o"}, "\xC3\xB1u");
    EXPECT_EQ(made.words, Words{"a\xC3\xB1o"});
    EXPECT_THROW(lists.SetWords(made.id, {"dog"}), WordListError);  // g is none of its letters
    // The shipped pictures are named alike in every language; nothing else is a name.
    EXPECT_NO_THROW(lists.SetPicture(made.id, "cat"));
    EXPECT_NO_THROW(lists.SetPicture(made.id, "toy-block"));
    EXPECT_THROW(lists.SetPicture(made.id, "../cat"), WordListError);
    EXPECT_THROW(lists.SetPicture(made.id, "Cat"), WordListError);
    EXPECT_THROW(WordLists(family).SetWords(made.id, {"a\xC3\xB1o"}), WordListError);  // English
}

TEST(WordLists, RemovingAListTakesItsSpokenWordsAndNeverGivesItsIdAgain) {
    test::TempDir dir;
    Family family(dir.path());
    WordLists lists(family);
    WordList a = lists.Add("A", {"cat"});
    fs::create_directories(lists.ClipFolder(a.id));
    std::ofstream(lists.ClipFolder(a.id) / "cat.wav") << "clip";
    lists.Remove(a.id);
    EXPECT_FALSE(fs::exists(lists.ClipFolder(a.id)));
    EXPECT_TRUE(lists.Lists().empty());
    EXPECT_GT(lists.Add("B", {"dog"}).id, a.id);
    EXPECT_THROW(lists.Remove(a.id), WordListError);
}

// The words of a list go with it, however the list goes, and none can name a list that is
// not there: the file's foreign keys hold.
TEST(WordLists, AListsWordsGoWithItAndNoWordNamesAMissingList) {
    test::TempDir dir;
    Family family(dir.path());
    WordLists lists(family);
    WordList a = lists.Add("A", {"cat", "dog"});
    WordList b = lists.Add("B", {"sun"});
    Database& db = family.database();
    auto rows = [&] {
        std::vector<std::pair<int64_t, std::string>> out;
        Database::Statement s(db,
                              "SELECT list_id, word FROM list_words ORDER BY list_id, position");
        while (s.Step())
            out.emplace_back(s.Int(0), s.Text(1));
        return out;
    };
    lists.Remove(a.id);
    EXPECT_EQ(rows(), (std::vector<std::pair<int64_t, std::string>>{{b.id, "sun"}}));
    Database::Statement list(db, "DELETE FROM lists WHERE id = ?");
    list.Bind(b.id).Run();
    EXPECT_TRUE(rows().empty());
    Database::Statement orphan(
        db, "INSERT INTO list_words(list_id, position, word) VALUES (?, 0, 'cat')");
    orphan.Bind(b.id);
    EXPECT_THROW(orphan.Run(), DatabaseError);
}

// A family file made before there were lists gains them and keeps its children.
TEST(WordLists, AFamilyFileOfTheFirstVersionIsMigrated) {
    test::TempDir dir;
    {
        Database db(dir / Family::kFileName);
        db.Exec(
            "CREATE TABLE children(id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, "
            "avatar TEXT NOT NULL, folder TEXT NOT NULL, music_volume REAL NOT NULL DEFAULT 1, "
            "voice_volume REAL NOT NULL DEFAULT 1, capitals INTEGER NOT NULL DEFAULT 0, "
            "hint_seconds INTEGER NOT NULL DEFAULT 30, home_only INTEGER NOT NULL DEFAULT 0);"
            "INSERT INTO children(name, avatar, folder) VALUES ('Ada', 'owl', '');");
        db.SetUserVersion(1);
    }
    Family family(dir.path());
    ASSERT_EQ(family.Children().size(), 1u);
    EXPECT_EQ(family.Children()[0].name, "Ada");
    WordLists lists(family);
    lists.Add("Mine", {"ada"});
    EXPECT_EQ(Family(dir.path()).database().UserVersion(), 5);
}

TEST(WordLists, AFileOfWordsIsReadOrRefusedWithItsLine) {
    struct Case {
        std::string bytes;
        Words words;          // when read
        std::string refused;  // else what the message says
    } cases[] = {
        {"cat\ndog\n", {"cat", "dog"}, ""},
        {"\xEF\xBB\xBF"
         "Cat\r\n\r\n  dog \t\r\n\nSun",
         {"cat", "dog", "sun"},
         ""},
        {"cat", {"cat"}, ""},
        {"", {}, "no words"},
        {"\n  \n\xEF\xBB\xBF", {}, "line 3: \"\xEF\xBB\xBF\" has something other"},
        {"cat\ndog\ncat\n", {}, "line 3: \"cat\" is already on line 1"},
        {"cat\nd0g\n", {}, "line 2: \"d0g\" has something other than the letters"},
        {"cat\nice cream\n", {}, "line 2:"},
        {"cat\nx\n", {}, "line 2: \"x\" has 1 letter;"},
        {"cat\nkangaroos\n", {}, "line 2: \"kangaroos\" has 9 letters"},
        {"cat\nd\xC3\xB6g\n", {}, "line 2:"},
        {std::string("cat\nd\0g\n", 8), {}, "line 2: this is not a text file"},
        // UTF-16, as some editors save.
        {std::string("\xFF\xFE"
                     "c\0a\0t\0\n\0",
                     10),
         {},
         "line 1: this is not a text file"},
        {"\x89PNG\r\n\x1a\n", {}, "line 1: this is not a text file"},
        // A bad line is quoted escaped and cut short: a carriage return in it does not send
        // the terminal back to overwrite the message, and a file that is not a list (a
        // link to some secret file) shows little of its first line.
        {"cat\nab\rcd\n", {}, "line 2: \"ab\\x0Dcd\" has something other"},
        {"cat\nab\xC2\x85"
         "cd\n",
         {},
         "line 2: \"ab\\u{85}cd\" has something other"},
        {"cat\n" + std::string(60, 'k') + "\n",
         {},
         "line 2: \"" + std::string(40, 'k') + "\xE2\x80\xA6\" has 60 letters"},
        {"-----BEGIN PRIVATE KEY----- MIIEvQIBADANBgkqhkiG9w0BAQEFAASC\n",
         {},
         "line 1: \"-----begin private key----- miievqibadan\xE2\x80\xA6\" has something"},
        {std::string(WordLists::kLargestFile + 1, 'a'), {}, "larger than 64 KiB"},
    };
    for (const Case& c : cases) {
        try {
            Words words = WordLists::ReadWordFile(c.bytes);
            EXPECT_EQ(words, c.words) << c.bytes;
            EXPECT_TRUE(c.refused.empty()) << "read: " << c.bytes;
        } catch (const WordListError& e) {
            EXPECT_FALSE(c.refused.empty()) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.refused), std::string::npos)
                << e.what() << " (wanted " << c.refused << ")";
        }
    }
    std::string twentyOne;
    for (char c = 'a'; c <= 'u'; ++c)
        twentyOne += std::string(3, c) + "\n";
    EXPECT_THROW(
        {
            try {
                WordLists::ReadWordFile(twentyOne);
            } catch (const WordListError& e) {
                EXPECT_STREQ(e.what(), "line 21: a list has at most 20 words");
                throw;
            }
        },
        WordListError);
}

}  // namespace
}  // namespace zorva
