// A language of the tests' own: letters beyond a to z (ñ of two bytes, ch of two
// characters typed with the key c), its own pictures' names and clips, its own word list
// (DATA/xx/words.txt), and n and ñ mixed up as b and d are. And a Cyrillic one, each
// letter of two bytes, typed by its own character, with its own look-alikes.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "model/Language.hpp"

namespace zorva::test {

inline Language Ñandú() {
    std::vector<Alphabet::Letter> letters;
    for (auto [small, capital, name] : {std::tuple{"a", "A", "a"},
                                        {"b", "B", "b"},
                                        {"ch", "Ch", "che"},
                                        {"d", "D", "d"},
                                        {"e", "E", "e"},
                                        {"i", "I", "i"},
                                        {"l", "L", "l"},
                                        {"n", "N", "n"},
                                        {"\xC3\xB1", "\xC3\x91", "enye"},
                                        {"o", "O", "o"},
                                        {"r", "R", "r"},
                                        {"s", "S", "s"},
                                        {"t", "T", "t"},
                                        {"u", "U", "u"}}) {
        Alphabet::Letter& l = letters.emplace_back();
        l.small = small;
        l.capital = capital;
        l.name = name;
        l.clip = std::string("languages/xx/letters/") + name + ".ogg";
        l.key = l.small == "ch" ? "c" : l.small;
        l.vowel = std::string("aeiou").find(l.small) != std::string::npos;
    }
    return Language("xx", "Test", Alphabet(letters, {{"n", "\xC3\xB1"}, {"b", "d"}}),
                    "xx/words.txt");
}

// Some of Russian's letters (б д е ё ж и й ш щ ...), in its order, named as their pictures
// are; е and ё, и and й, ш and щ mixed up.
inline Language Азбука() {
    std::vector<Alphabet::Letter> letters;
    for (auto [small, capital, name, vowel] : {std::tuple{"\u0430", "\u0410", "cyr-a", true},
                                               {"\u0431", "\u0411", "cyr-be", false},
                                               {"\u0432", "\u0412", "cyr-ve", false},
                                               {"\u0434", "\u0414", "cyr-de", false},
                                               {"\u0435", "\u0415", "cyr-ie", true},
                                               {"\u0451", "\u0401", "cyr-io", true},
                                               {"\u0436", "\u0416", "cyr-zhe", false},
                                               {"\u0438", "\u0418", "cyr-i", true},
                                               {"\u0439", "\u0419", "cyr-short-i", false},
                                               {"\u043a", "\u041a", "cyr-ka", false},
                                               {"\u043e", "\u041e", "cyr-o", true},
                                               {"\u0442", "\u0422", "cyr-te", false},
                                               {"\u0443", "\u0423", "cyr-u", true},
                                               {"\u0448", "\u0428", "cyr-sha", false},
                                               {"\u0449", "\u0429", "cyr-shcha", false},
                                               {"\u044f", "\u042f", "cyr-ya", true}}) {
        Alphabet::Letter& l = letters.emplace_back();
        l.small = small;
        l.capital = capital;
        l.name = name;
        l.clip = std::string("languages/ru/voice/letters/") + name + ".ogg";
        l.key = l.small;
        l.vowel = vowel;
    }
    return Language(
        "ru", "Test Cyrillic",
        Alphabet(letters, {{"\u0435", "\u0451"}, {"\u0438", "\u0439"}, {"\u0448", "\u0449"}}),
        "ru/words.txt");
}

}  // namespace zorva::test
