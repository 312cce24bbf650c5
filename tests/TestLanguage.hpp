// A language of the tests' own: letters beyond a to z (ñ of two bytes, ch of two
// characters typed with the key c), its own pictures' names and clips, its own word list
// (DATA/xx/words.txt), and n and ñ mixed up as b and d are.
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

}  // namespace zorva::test
