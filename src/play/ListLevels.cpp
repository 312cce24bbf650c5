#include "play/ListLevels.hpp"

#include <algorithm>
#include <cmath>

namespace zorva {

namespace {

// Three stars in Easy for a three-letter word: a quick five-year-old's time.
constexpr double kEasyThreeStars = 6.0;
// Each letter more to find adds a right tap's praise and the looking for it.
constexpr double kPerHiddenLetter = 5.0;
// Each letter of the word more, per letter to find: reading and looking a little longer.
constexpr double kPerWordLetter = 0.5;
constexpr double kLateLevel = 0.5;
constexpr size_t kShortestShippedWord = 3;
// Two stars allow half as long again. One star is for every child who finishes: the hint
// blinks after 30 s without a found letter, and two and a half blinks of its default
// 2 s phases later a child who waited for it on one letter still earns a star.
constexpr double kTwoStars = 1.5;
constexpr double kHintAfter = 30.0;
constexpr double kHintBlinks = 5.0 * 2.0;

// Halves, as the word list writes them, ties to the even half (9.75 -> 10, 11.25 -> 11).
double ToHalf(double seconds) { return std::nearbyint(seconds * 2) / 2; }

}  // namespace

std::array<float, 9> GoldTimes(size_t letters, bool late) {
    std::array<float, 9> gold{};
    for (size_t d = 0; d < 3; ++d) {
        // Easy, Normal and Hard hide 1, 2 and 3 letters, or all of a shorter word.
        double hidden = static_cast<double>(std::min(d + 1, letters));
        double three =
            kEasyThreeStars + kPerHiddenLetter * (hidden - 1) +
            kPerWordLetter * hidden * (static_cast<double>(letters) - kShortestShippedWord) +
            (late ? kLateLevel : 0);
        gold[3 * d] = static_cast<float>(three);
        double two = ToHalf(kTwoStars * three);
        gold[3 * d + 1] = static_cast<float>(two);
        gold[3 * d + 2] = static_cast<float>(two + kHintAfter + kHintBlinks);
    }
    return gold;
}

std::vector<ListLevel> ListLevels(const std::vector<std::string>& words, size_t tiles,
                                  const Alphabet& alphabet) {
    std::vector<ListLevel> levels;
    for (size_t i = 0; i < words.size(); ++i) {
        ListLevel l;
        l.word = words[i];
        l.level = static_cast<int>(i + 1);
        // As in a shipped stage: past the middle, the level counts as a late one.
        bool late = i + 1 > words.size() / 2;
        l.gold = GoldTimes(alphabet.Split(l.word).size(), late);
        l.choices = MakeChoiceSets(l.word, late, tiles, alphabet);
        levels.push_back(std::move(l));
    }
    return levels;
}

}  // namespace zorva
