/*
 * Checks an alphabet whose letters may be longer than one character or one byte. Most tests use a
 * small Spanish-like alphabet and follow text through splitting, spelling, change of case and
 * typing, where a letter's key may differ from its written form. The last test starts from a valid
 * two-letter alphabet, spoils it in one way per case and expects the constructor to throw.
 * Non-ASCII text is written as UTF-8 bytes, so the expected pieces show where one character ends
 * and the next begins.
 */
#include "model/Alphabet.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace zorva {
namespace {

using Letters = std::vector<std::string>;

// The clip path is built from the small form, so that must be moved into the letter first and read
// from there, not from the emptied parameter.
Alphabet::Letter Make(std::string small, std::string capital, std::string key, bool vowel = false) {
    Alphabet::Letter l;
    l.small = std::move(small);
    l.capital = std::move(capital);
    l.name = "x";  // each alphabet names its letters' pictures
    l.clip = "voice/letters/" + l.small + ".ogg";
    l.key = std::move(key);
    l.vowel = vowel;
    return l;
}

// Letters beyond a to z: a letter of two characters whose key is a third, and one of two
// bytes whose key is itself.
Alphabet Spanishish() {
    std::vector<Alphabet::Letter> letters{
        Make("a", "A", "a", true),    Make("c", "C", "c"),
        Make("ch", "Ch", "\xC3\xA7"),                                            // typed with ç
        Make("h", "H", "h"),          Make("\xC3\xB1", "\xC3\x91", "\xC3\xB1"),  // ñ Ñ
    };
    // Names go by position, giving a to e, so "ch" is named "c". The small forms would not do as
    // names here, since ñ lies outside a to z.
    for (size_t i = 0; i < letters.size(); ++i)
        letters[i].name = std::string(1, static_cast<char>('a' + i));
    return Alphabet(letters, {{"c", "ch"}});
}

// Split cuts any text into pieces, letters or not, while Spells also demands that there is at
// least one piece and that each is a small letter.
TEST(Alphabet, WordsSplitIntoTheLongestLettersAndOnlyLettersSpellAWord) {
    const Alphabet abc = Spanishish();
    struct Case {
        std::string text;
        Letters pieces;
        bool spells;
    };
    // In "chaca" the first c is followed by h, so the longer "ch" wins; the second is followed by
    // a and stands alone. Literals are broken after a hex escape because a following "a" would be
    // read as another hex digit of it.
    for (const Case& c : {
             Case{"chaca", {"ch", "a", "c", "a"}, true},
             Case{"a\xC3\xB1"
                  "a",
                  {"a", "\xC3\xB1", "a"},
                  true},
             Case{"hach", {"h", "a", "ch"}, true}, Case{"", {}, false},
             Case{"Cha", {"C", "h", "a"}, false},  // capitals spell nothing
             Case{"ca ca", {"c", "a", " ", "c", "a"}, false}, Case{"ca1", {"c", "a", "1"}, false},
             Case{"\xC3\xA9"
                  "a",
                  {"\xC3\xA9", "a"},
                  false},                          // é: one piece, no letter
             Case{"a\xC3", {"a", "\xC3"}, false},  // a broken byte: a piece alone
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(abc.Split(c.text), c.pieces);
        EXPECT_EQ(abc.Spells(c.text), c.spells);
    }
}

TEST(Alphabet, CapitalsBecomeSmallAndSmallLettersCapital) {
    const Alphabet abc = Spanishish();
    EXPECT_EQ(abc.Lower("Chach\xC3\x91"
                        "A 3!"),
              "chach\xC3\xB1"
              "a 3!");
    EXPECT_EQ(abc.Lower("\xC3\x89"), "\xC3\x89");  // É is none of its letters
    EXPECT_EQ(abc.Capital("ch"), "Ch");
    EXPECT_EQ(abc.Capital("\xC3\xB1"), "\xC3\x91");
    EXPECT_EQ(abc.Capital("x"), "x");
    // The range joins the first and last small forms, in the order the letters were given.
    EXPECT_EQ(abc.Range(), "a to \xC3\xB1");
    EXPECT_EQ(abc.Smalls(), (Letters{"a", "c", "ch", "h", "\xC3\xB1"}));
}

// Typed turns a run of key presses into small letters, and OfKey looks up a single key, giving
// null when no letter has it.
TEST(Alphabet, EachKeyTypesItsLetterAndOtherKeysNothing) {
    const Alphabet abc = Spanishish();
    // ç types ch, a capital its letter; 1 and é are no letter's, and a capital of two
    // characters is no one key's.
    EXPECT_EQ(abc.Typed("\xC3\xA7"
                        "C1h\xC3\xB1"
                        "a\xC3\x91"
                        "A\xC3\xA9"
                        "Ch"),
              (Letters{"ch", "c", "h", "\xC3\xB1", "a", "\xC3\xB1", "a", "c", "h"}));
    EXPECT_EQ(abc.Typed(""), Letters{});
    EXPECT_EQ(abc.Typed("\xC3"), Letters{});  // a broken byte types nothing
    // An assertion, not an expectation, because the next line dereferences the pointer.
    ASSERT_NE(abc.OfKey("\xC3\xA7"), nullptr);
    EXPECT_EQ(abc.OfKey("\xC3\xA7")->small, "ch");
    EXPECT_EQ(abc.OfKey("ch"), nullptr);  // a key is one character
    EXPECT_EQ(abc.OfKey("Ch"), nullptr);
    EXPECT_EQ(abc.OfKey(""), nullptr);
    ASSERT_NE(abc.OfKey("\xC3\x91"), nullptr);
    EXPECT_EQ(abc.OfKey("\xC3\x91")->small, "\xC3\xB1");
    // The pair was given once, as c and ch, but must hold in both directions.
    EXPECT_TRUE(abc.LookAlike("ch", "c"));
    EXPECT_TRUE(abc.LookAlike("c", "ch"));
    EXPECT_FALSE(abc.LookAlike("c", "h"));
    EXPECT_TRUE(abc.IsVowel("a"));
    EXPECT_FALSE(abc.IsVowel("ch"));
    EXPECT_FALSE(abc.IsVowel("e"));  // no letter of it
}

TEST(Alphabet, AnAlphabetThatCouldNotSpellWordsOrNameFilesIsRefused) {
    // Applies one change to a valid alphabet and returns a function that builds it. The lists are
    // captured by copy because the function runs after these locals are gone, and construction
    // waits until the call so that the expectation around it sees the exception.
    auto with = [](auto change) {
        std::vector<Alphabet::Letter> letters{Make("a", "A", "a"), Make("b", "B", "b")};
        letters[0].name = "a";
        letters[1].name = "b";
        std::vector<Alphabet::Pair> pairs{{"a", "b"}};
        change(letters, pairs);
        return [letters, pairs] { (void)Alphabet(letters, pairs); };
    };
    using L = std::vector<Alphabet::Letter>;
    using P = std::vector<Alphabet::Pair>;
    // The unchanged alphabet must be accepted, or the cases below would throw whatever their
    // change did.
    EXPECT_NO_THROW(with([](L&, P&) {})());
    struct Case {
        const char* why;
        std::function<void(L&, P&)> change;
    };
    // Some cases change two things to single out one rule. Clearing the letters also clears the
    // pairs, so no pair is left naming a missing letter; the shared key is "x", which is no
    // letter's own form, so only the sharing is wrong.
    const Case bad[] = {
        {"no letters", [](L& l, P& p) { l.clear(), p.clear(); }},
        {"an empty small form", [](L& l, P&) { l[0].small = ""; }},
        {"a space in a form", [](L& l, P&) { l[0].small = "a "; }},
        {"a digit as a letter", [](L& l, P&) { l[1].capital = "8"; }},
        {"a slash in a letter", [](L& l, P&) { l[0].small = "a/"; }},
        {"a C1 control", [](L& l, P&) { l[0].capital = "\xC2\x85"; }},
        {"broken UTF-8", [](L& l, P&) { l[0].small = "\xC3"; }},
        {"a small form twice", [](L& l, P&) { l[1].small = "a"; }},
        {"another letter's capital", [](L& l, P&) { l[1].capital = "A"; }},
        {"a key of two characters", [](L& l, P&) { l[0].key = "aa"; }},
        {"another letter's key", [](L& l, P&) { l[1].key = "x", l[0].key = "x"; }},
        {"a key that is another letter", [](L& l, P&) { l[1].key = "a"; }},
        {"a key that is another capital", [](L& l, P&) { l[1].key = "A"; }},
        {"no key", [](L& l, P&) { l[1].key = ""; }},
        {"a capital in a picture name", [](L& l, P&) { l[0].name = "A"; }},
        {"a path as a picture name", [](L& l, P&) { l[0].name = "../a"; }},
        {"no clip", [](L& l, P&) { l[0].clip = ""; }},
        {"a look-alike of no letter", [](L&, P& p) { p[0].second = "c"; }},
        {"a letter its own look-alike", [](L&, P& p) { p[0].second = "a"; }},
    };
    for (const Case& c : bad)
        EXPECT_THROW(with(c.change)(), std::invalid_argument) << c.why;
}

}  // namespace
}  // namespace zorva
