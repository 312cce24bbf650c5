/*
 * Checks the built-in English alphabet letter by letter, then how a language gets its texts from a
 * catalogue on disk, and last how the game's components reach the session's language. Texts are
 * looked up by their English wording, which is also what is shown when the catalogue has no entry.
 * The tests write small catalogues into a temporary folder, except for one that reads the
 * catalogue in the source tree.
 */
#include "model/Language.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "TestGame.hpp"

namespace zorva {
namespace {

namespace fs = std::filesystem;
using Letters = std::vector<std::string>;

TEST(Language, EnglishIsTheLettersAToZInBothCasesEachTypedByItsKey) {
    const Language& english = Language::English();
    EXPECT_EQ(english.code(), "en");
    EXPECT_EQ(english.wordList(), "words.txt");
    const Alphabet& abc = english.alphabet();
    ASSERT_EQ(abc.letters().size(), 26u);
    std::string vowels;
    for (size_t i = 0; i < 26; ++i) {
        // Held by reference because OfKey is compared by address below: it must give the
        // alphabet's own entry, not an equal copy.
        const Alphabet::Letter& l = abc.letters()[i];
        const std::string small(1, static_cast<char>('a' + i));
        SCOPED_TRACE(small);
        EXPECT_EQ(l.small, small);
        EXPECT_EQ(l.capital, std::string(1, static_cast<char>('A' + i)));
        EXPECT_EQ(l.name, small);  // pictures/letters/a.png and the glyphs as before
        EXPECT_EQ(l.clip, "voice/letters/" + small + ".ogg");
        EXPECT_EQ(l.key, small);
        EXPECT_GT(l.advance, 0.3);
        EXPECT_GT(l.capitalAdvance, 0.3);
        if (l.vowel) vowels += l.small;
        EXPECT_EQ(abc.OfKey(small), &l);
    }
    EXPECT_EQ(vowels, "aeiou");
    EXPECT_EQ(abc.Range(), "a to z");
    // What each letter is mixed up with, either way round; the others are told apart.
    for (auto [a, b] : {std::pair{"b", "d"}, {"p", "q"}, {"m", "n"}, {"u", "n"}}) {
        EXPECT_TRUE(abc.LookAlike(a, b)) << a << b;
        EXPECT_TRUE(abc.LookAlike(b, a)) << b << a;
    }
    // Looking alike does not carry over: m and u are each like n but not like each other. A letter
    // is not its own look-alike, nor that of its capital.
    for (auto [a, b] : {std::pair{"b", "p"}, {"d", "q"}, {"m", "u"}, {"b", "b"}, {"b", "B"}})
        EXPECT_FALSE(abc.LookAlike(a, b)) << a << b;
    // Spells takes small letters of the alphabet only, so a capital or an é is enough to refuse a
    // word. Lower leaves digits and spaces as they are.
    EXPECT_TRUE(abc.Spells("cat"));
    EXPECT_FALSE(abc.Spells("Cat"));
    EXPECT_FALSE(abc.Spells("caf\xC3\xA9"));
    EXPECT_EQ(abc.Lower("Week 3 MUM"), "week 3 mum");
    // A letter types as itself or its capital; a digit, a space or é types nothing.
    EXPECT_EQ(abc.Typed("c1A t\xC3\xA9"), (Letters{"c", "a", "t"}));
}

TEST(Language, AFolderWithoutTheLanguagesCatalogueShowsTheBuiltInEnglish) {
    test::TempDir data;
    const Language plain = Language::Load(data.path(), "en");
    EXPECT_EQ(plain.catalogue().size(), 0u);
    EXPECT_EQ(plain.Tr("Remove {name}?", {{"name", "Ann"}}), "Remove Ann?");
    // A missing catalogue is accepted for English, but a code that names no known language is an
    // error.
    EXPECT_THROW(Language::Load(data.path(), "xx"), std::invalid_argument);

    fs::create_directories(data / "languages/en");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before Load reads it. The placeholder stays in the translated text and is filled in after
    // the lookup.
    std::ofstream(data / "languages/en/messages.po") << "msgid \"Remove {name}?\"\n"
                                                     << "msgstr \"Take {name} away?\"\n";
    const Language worded = Language::Load(data.path(), "en");
    EXPECT_EQ(worded.Tr("Remove {name}?", {{"name", "Ann"}}), "Take Ann away?");
    EXPECT_EQ(worded.Tr("Tap a word first"), "Tap a word first");
    EXPECT_EQ(worded.alphabet().letters().size(), 26u);

    std::ofstream(data / "languages/en/messages.po") << "\nmsgid \"Remove {name}?\"\n";
    try {
        Language::Load(data.path(), "en");
        ADD_FAILURE() << "a broken catalogue was read";
    } catch (const CatalogueError& e) {
        EXPECT_EQ(std::string(e.what()),
                  data / "languages/en/messages.po:2: msgid without its msgstr");
    }
}

// The English catalogue holds the game's own words: it shows every text as the code
// names it, so English plays the same with it as without it.
TEST(Language, TheShippedEnglishCatalogueShowsEachTextAsItsEnglish) {
    const std::string data = std::string(ZORVA_SOURCE_DIR) + "/data";
    const Language english = Language::Load(data, "en");
    EXPECT_EQ(english.catalogue().Header("Language"), "en");
    for (const auto& [key, shown] : english.catalogue().texts()) {
        // A key may carry a context before its msgid, with the byte 4 between them as in gettext.
        // Without a context find gives npos, and npos + 1 wraps round to 0, so the whole key is
        // taken.
        const std::string msgid = key.substr(key.find('\4') + 1);
        EXPECT_EQ(shown, msgid);
    }
}

TEST(Language, TheSessionsLanguageIsTheOneComponentsReach) {
    test::TestGame game;
    // Compares addresses: components must reach the session's own language, not a copy of it.
    EXPECT_EQ(&LanguageOf(game.engine), &game.session.language());
    EXPECT_EQ(LanguageOf(game.engine).code(), "en");
    EXPECT_EQ(Tr(game.engine, "{n} of {most}", {{"n", "3"}, {"most", "20"}}), "3 of 20");
}

}  // namespace
}  // namespace zorva
