// A language of the tests' own: letters beyond a to z (ñ of two bytes, ch of two
// characters typed with the key c), its own pictures' names and clips, its own word list
// (DATA/xx/words.txt), and n and ñ mixed up as b and d are. And a Cyrillic one, each
// letter of two bytes, typed by its own character, with its own look-alikes.
#pragma once

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/Utf8.hpp"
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

// An alphabet of the given small letters, each its own capital's small form, named NAME-1,
// NAME-2 ... for its pictures, typed by itself; the first and second mixed up.
inline Language Letters(const std::string& code, const std::vector<std::string>& smalls,
                        const std::vector<std::string>& capitals, const std::string& vowels = "") {
    std::vector<Alphabet::Letter> letters;
    for (size_t i = 0; i < smalls.size(); ++i) {
        Alphabet::Letter& l = letters.emplace_back();
        l.small = smalls[i];
        l.capital = capitals[i];
        l.name = code + "-" + std::to_string(i + 1);
        l.clip = "languages/" + code + "/voice/letters/" + l.name + ".ogg";
        l.key = l.small;
        l.vowel = vowels.find(l.small) != std::string::npos;
    }
    return Language(code, code, Alphabet(letters, {{smalls[0], smalls[1]}}), code + "/words.txt");
}

// Russian's 33 letters, а to я with ё after е.
inline Language Russian() {
    std::vector<std::string> smalls, capitals;
    for (char32_t c = U'\u0430'; c <= U'\u044f'; ++c) {
        smalls.push_back(Utf8(c));
        capitals.push_back(Utf8(c - 0x20));
        if (c == U'\u0435') {
            smalls.push_back("\u0451");
            capitals.push_back("\u0401");
        }
    }
    return Letters("ru", smalls, capitals,
                   "\u0430\u0435\u0451\u0438\u043e\u0443\u044b\u044d\u044e\u044f");
}

// French's 26 letters and 16 marked ones: 42.
inline Language French() {
    std::vector<std::string> smalls, capitals;
    for (char c = 'a'; c <= 'z'; ++c) {
        smalls.emplace_back(1, c);
        capitals.emplace_back(1, static_cast<char>(c - 'a' + 'A'));
    }
    for (auto [small, capital] : {std::pair{"\u00e0", "\u00c0"},
                                  {"\u00e2", "\u00c2"},
                                  {"\u00e6", "\u00c6"},
                                  {"\u00e7", "\u00c7"},
                                  {"\u00e8", "\u00c8"},
                                  {"\u00e9", "\u00c9"},
                                  {"\u00ea", "\u00ca"},
                                  {"\u00eb", "\u00cb"},
                                  {"\u00ee", "\u00ce"},
                                  {"\u00ef", "\u00cf"},
                                  {"\u00f4", "\u00d4"},
                                  {"\u0153", "\u0152"},
                                  {"\u00f9", "\u00d9"},
                                  {"\u00fb", "\u00db"},
                                  {"\u00fc", "\u00dc"},
                                  {"\u00ff", "\u0178"}}) {
        smalls.emplace_back(small);
        capitals.emplace_back(capital);
    }
    return Letters("fr", smalls, capitals, "aeiouy");
}

}  // namespace zorva::test
