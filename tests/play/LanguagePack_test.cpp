/*
 * Writes a complete small language pack into a temporary data folder and checks what the game
 * makes of it. Pack's constructor lays down the files, a test may then spoil one of them, and
 * Offered loads the folder, returning the language codes and collecting the messages told on the
 * way. The last test runs a game on the same folder and follows the language and its clips as the
 * playing child changes. Files have to be changed before the languages are loaded, since the tests
 * judge what that load found.
 */
#include "play/LanguagePack.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>

#include "TestGame.hpp"
#include "model/Family.hpp"
#include "model/Household.hpp"
#include "model/Session.hpp"
#include "progress/ModeTable.hpp"

namespace zorva {
namespace {

namespace fs = std::filesystem;

// Makes the folders first, since a file stream does not create them, and overwrites a file that is
// already there. Binary mode keeps line ends and clip bytes as given. The stream closes at the end
// of the statement, so the next reader sees the whole text.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Reads up to the first NUL byte, which for these text files is the whole file, and changes the
// first match only. `was` must occur: otherwise find gives npos and replace throws
// std::out_of_range.
void Replace(const fs::path& file, const std::string& was, const std::string& now) {
    std::string text;
    std::ifstream in(file, std::ios::binary);
    std::getline(in, text, '\0');
    text.replace(text.find(was), was.size(), now);
    Write(file, text);
}

// A whole pack "xx" in a data folder: four letters (one beyond a-z), a word for every
// level of the right length, every picture and clip it names, and one line of the
// shipped voice (guide/which-letter) that it must say in its own words.
struct Pack {
    // Stands before root and dir because members are initialised in this order and both paths are
    // derived from it.
    test::TempDir data;
    fs::path root = data.path();
    fs::path dir = root / "languages/xx";

    Pack() {
        Write(dir / "language.txt", "# a test language\nname Xx Lingo\nvoice espeak-ng xx\n");
        Write(dir / "alphabet.txt",
              "# SMALL CAPITAL NAME KIND\n"
              "a A a vowel said=a\n"
              "\xC3\xB1 \xC3\x91 n-tilde consonant 0.6 0.7 said=e\xC3\xB1"
              "e\n"
              "o O o vowel\n"
              "t T t consonant\n"
              "look-alike a o\n");
        Write(dir / "messages.po",
              "msgid \"\"\nmsgstr \"\"\n\"Language: xx\\n\"\n\n"
              "msgid \"Mute\"\nmsgstr \"Silencio\"\n");
        // ñ is left out here: its widths stand in its alphabet line.
        Write(root / "pictures/letters/widths.txt", "a 0.61 0.72\no 0.56 0.73\nt 0.43 0.61\n");
        for (const char* name : {"a", "n-tilde", "o", "t"}) {
            for (const char* folder : {"", "glyph/", "glyph-capital/"})
                Write(root / "pictures/letters" / (std::string(folder) + name + ".png"), "png");
            Write(dir / "voice/letters" / (std::string(name) + ".ogg"), test::OggClipBytes(8000));
        }
        Write(root / "voice/guide/which-letter.ogg", test::OggClipBytes(8000));
        Write(dir / "voice/guide/which-letter.ogg", test::OggClipBytes(8000));
        std::string words = "# the words\n";
        const std::string gold = " 6 9 49 11 16.5 56.5 16 24 64";
        for (Stage stage : {Stage::Level1, Stage::Level2, Stage::Level3, Stage::BLevel1,
                            Stage::BLevel2, Stage::BLevel3, Stage::BLevel4})
            for (int level = 1; level <= Row(stage).levelCount; ++level) {
                const std::string scene =
                    std::string(Row(stage).scenePrefix) + std::to_string(level);
                // Counted in letters, not bytes: ñ takes two bytes, so the three-letter tñt is
                // four bytes long. The loop below gives tñt, tñto and tñtot for lengths 3, 4 and
                // 5.
                const size_t length = stage == Stage::Level1 ? 3 : stage == Stage::Level2 ? 4 : 5;
                std::string word;
                for (size_t i = 0; i < length; ++i)
                    word += i == 1 ? "\xC3\xB1" : (i % 2 ? "o" : "t");
                std::string picture = "p-" + scene;
                // tolower is undefined for a negative char other than EOF, hence the cast. Scene
                // A7 gives the picture name p-a7.
                for (char& ch : picture)
                    ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                Write(root / ("pictures/words/" + picture + ".png"), "png");
                Write(dir / ("voice/words/" + picture + ".ogg"), test::OggClipBytes(8000));
                // For A1 the line reads: A1 tñt 6 9 49 11 16.5 56.5 16 24 64 picture=p-a1.
                words += scene + " " + word + gold + " picture=" + picture + "\n";
            }
        Write(dir / "words.txt", words);
    }

    // The languages a game started on this folder offers, and what it told.
    std::vector<std::string> Offered(std::vector<std::string>& told) const {
        // Messages are added to told, which is not cleared, so a caller passes an empty list to
        // see those of this load alone.
        std::vector<std::string> codes;
        for (const Language& l : LoadLanguages(
                 data.path(), true, [&](const std::string& line) { told.push_back(line); }))
            codes.push_back(l.code());
        return codes;
    }
};

TEST(LanguagePack, ASoundPackIsOfferedAfterEnglishWithItsLettersTextsAndVoice) {
    Pack pack;
    std::vector<std::string> told;
    EXPECT_EQ(pack.Offered(told), (std::vector<std::string>{"en", "xx"}));
    // told.front() is evaluated only when the check fails, so it is not called on an empty list.
    EXPECT_TRUE(told.empty()) << told.front();
    const Language xx = Language::Load(pack.data.path(), "xx");
    EXPECT_EQ(xx.name(), "Xx Lingo");
    EXPECT_EQ(xx.voice(), (Language::Voice{"espeak-ng", "xx"}));
    EXPECT_EQ(xx.folder(), "languages/xx");
    EXPECT_EQ(xx.wordList(), "languages/xx/words.txt");
    EXPECT_EQ(xx.Tr("Mute"), "Silencio");
    const Alphabet& abc = xx.alphabet();
    EXPECT_EQ(abc.Smalls(), (std::vector<std::string>{"a", "\xC3\xB1", "o", "t"}));
    EXPECT_EQ(abc.Capital("\xC3\xB1"), "\xC3\x91");
    // The clip is named after the letter's NAME column, n-tilde, and its path leaves out the
    // pack's folder.
    EXPECT_EQ(abc.Find("\xC3\xB1")->clip, "voice/letters/n-tilde.ogg");
    EXPECT_EQ(abc.Find("\xC3\xB1")->key, "\xC3\xB1");
    // Widths from the line, else as the pictures were measured.
    EXPECT_DOUBLE_EQ(abc.Find("\xC3\xB1")->advance, 0.6);
    // The alphabet line of t gives no widths, so this is the second number of its line in
    // widths.txt.
    EXPECT_DOUBLE_EQ(abc.Find("t")->capitalAdvance, 0.61);
    EXPECT_TRUE(abc.IsVowel("o"));
    EXPECT_TRUE(abc.LookAlike("o", "a"));
}

// Each fault is refused with the file and line at fault, and the game offers English only.
TEST(LanguagePack, ABrokenPackIsRefusedWithItsFileAndLineAndEnglishPlaysOn) {
    struct Case {
        const char* what;
        std::function<void(Pack&)> spoil;
        std::string told;  // what the message holds
    };
    const std::vector<Case> cases{
        {"a missing letter clip", [](Pack& p) { fs::remove(p.dir / "voice/letters/n-tilde.ogg"); },
         "languages/xx/alphabet.txt:3: the letter \xC3\xB1 has no clip "
         "languages/xx/voice/letters/n-tilde.ogg"},
        {"a missing word clip", [](Pack& p) { fs::remove(p.dir / "voice/words/p-a7.ogg"); },
         "languages/xx/words.txt:8: word: no clip languages/xx/voice/words/p-a7.ogg"},
        {"a missing line of the voice",
         [](Pack& p) { fs::remove(p.dir / "voice/guide/which-letter.ogg"); },
         "no clip languages/xx/voice/guide/which-letter.ogg"},
        {"a missing picture", [](Pack& p) { fs::remove(p.root / "pictures/words/p-b2.png"); },
         "languages/xx/words.txt:23: picture: no picture pictures/words/p-b2.png"},
        {"a word with a letter outside the alphabet",
         [](Pack& p) { Replace(p.dir / "words.txt", "A1 t\xC3\xB1t", "A1 t\xC3\xA9t"); },
         "languages/xx/words.txt:2: word: words are 1 to 12 letters a to t"},
        {"a word too long for its level",
         [](Pack& p) { Replace(p.dir / "words.txt", "A1 t\xC3\xB1t", "A1 t\xC3\xB1tt"); },
         "languages/xx/words.txt:2: word: the word of A1 has 4 letters, not 3"},
        {"a level left out",
         [](Pack& p) {
             std::string text;
             std::ifstream in(p.dir / "words.txt");
             std::getline(in, text, '\0');
             // With no length given, erase cuts from this name to the end of the text.
             text.erase(text.find("BL4S20"));
             Write(p.dir / "words.txt", text);
         },
         "no line for the level BL4S20"},
        {"a broken catalogue",
         [](Pack& p) {
             std::ofstream(p.dir / "messages.po", std::ios::app) << "msgid \"Unmute\"\n";
         },
         "languages/xx/messages.po:7: msgid without its msgstr"},
        {"a letter's line with its kind left out",
         [](Pack& p) { std::ofstream(p.dir / "alphabet.txt", std::ios::app) << "u U u\n"; },
         "languages/xx/alphabet.txt:7: a letter's line is"},
        {"a letter given twice",
         [](Pack& p) { std::ofstream(p.dir / "alphabet.txt", std::ios::app) << "a A a2 vowel\n"; },
         "languages/xx/alphabet.txt: alphabet: letter \"a\" is in the alphabet twice"},
        {"a language without its name",
         [](Pack& p) { Write(p.dir / "language.txt", "voice espeak-ng xx\n"); },
         "languages/xx/language.txt: the language has no name line"},
        {"an alphabet that is no UTF-8",
         [](Pack& p) {
             // The bytes FF and FE occur nowhere in valid UTF-8.
             std::ofstream(p.dir / "alphabet.txt", std::ios::app) << "\xFF \xFE x vowel\n";
         },
         "languages/xx/alphabet.txt: is not UTF-8 text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new pack for each case, so that one fault does not carry over into the next.
        Pack pack;
        c.spoil(pack);
        std::vector<std::string> told;
        EXPECT_EQ(pack.Offered(told), (std::vector<std::string>{"en"}));
        // An ASSERT because told[0] is read next; a failure here ends the test and skips the
        // remaining cases.
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find("the language \"xx\" cannot be played: "), std::string::npos)
            << told[0];
        EXPECT_NE(told[0].find(c.told), std::string::npos) << told[0];
    }
}

// The language played is the playing child's, its clips found in its pack before the
// shipped ones; the command line's language is every child's.
TEST(LanguagePack, EachChildPlaysTheirOwnLanguageAndTheCommandLinesIsEveryones) {
    Pack pack;
    // Longer than the shipped clip of 8000 samples, so the length alone tells which of the two
    // files was loaded.
    Write(pack.dir / "voice/guide/which-letter.ogg", test::OggClipBytes(24000));  // 0.5 s
    test::TestGame game(pack.root.string());
    Session& session = game.session;
    session.InstallLanguages(LoadLanguages(pack.root.string(), true, [](const std::string&) {}));
    Household& home = session.BeginHousehold(game.engine, game.save.path());
    Family& family = *home.family();
    const Child ada = family.Children().at(0);
    // ben is a local copy: the language set on it is handed to the family through SetSettings, and
    // Choose is later given what Find returns.
    Child ben = family.Add("Ben", Family::Avatars()[1]);
    ben.settings.language = "xx";
    family.SetSettings(ben.id, ben.settings);
    // Asks for the same path each time, so a clip kept from the language played before would show
    // as a wrong length.
    auto guide = [&] { return game.engine.LoadClip("voice/guide/which-letter.ogg")->length; };

    home.Choose(ada);
    EXPECT_EQ(session.language().code(), "en");
    EXPECT_NEAR(guide(), 8000.0 / 48000, 1e-6);
    home.Choose(*family.Find(ben.id));
    EXPECT_EQ(session.language().code(), "xx");
    EXPECT_EQ(session.language().Tr("Mute"), "Silencio");
    EXPECT_NEAR(guide(), 0.5, 1e-6);
    home.Choose(ada);
    EXPECT_EQ(session.language().code(), "en");
    EXPECT_NEAR(guide(), 8000.0 / 48000, 1e-6);

    // Ada, whose own language is English, is still the playing child, so xx can only come from the
    // fixed language.
    session.FixLanguage("xx");
    session.FollowLanguage(game.engine);
    EXPECT_EQ(session.language().code(), "xx");
    // A child's language that is not installed plays English, told once.
    session.FixLanguage("");
    // Only en and xx were installed, so the choice below has to fall back.
    ben.settings.language = "zz";
    family.SetSettings(ben.id, ben.settings);
    home.Choose(*family.Find(ben.id));
    EXPECT_EQ(session.language().code(), "en");
    EXPECT_EQ(game.backend.log().back(), "the language \"zz\" is not installed; English is played");
}

}  // namespace
}  // namespace zorva
