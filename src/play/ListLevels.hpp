// The levels of a word list, made by the rules the shipped stages' lines follow: gold
// times from the word's length and its place in the stage, and the two choice sets of
// MakeChoiceSets, look-alikes together from the middle of the list on.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "play/LevelLibrary.hpp"

namespace zorva {

struct ListLevel {
    std::string word;
    int level = 0;  // 1 to the number of words, in the list's order
    // Gold times, Easy three-, two-, one-star, then Normal, then Hard, as in WordEntry.
    std::array<float, 9> gold{};
    int time = 1;
    float duration = 2.0f;
    ChoiceSets choices;
};

// The nine gold times of a word of `letters` letters. A later level (past the middle of
// its stage) allows half a second more: the words there are chosen harder.
std::array<float, 9> GoldTimes(size_t letters, bool late);

// One level a word of `alphabet`, for a template with `tiles` spawn points.
std::vector<ListLevel> ListLevels(const std::vector<std::string>& words, size_t tiles,
                                  const Alphabet& alphabet = Language::English().alphabet());

}  // namespace zorva
