#include "play/ListLevels.hpp"

#include <gtest/gtest.h>

#include <map>

#include "engine/SceneLoader.hpp"

namespace zorva {
namespace {

std::string ShippedData() { return std::string(ZORVA_SOURCE_DIR) + "/data"; }

std::vector<WordEntry> ShippedLines() {
    std::string file = ShippedData() + "/words.txt";
    return ReadWordList(*ReadSceneText(file), file);
}

size_t ShippedTiles() {
    std::string scenes = ShippedData() + "/scenes";
    std::string file = scenes + "/" + kLevelTemplate;
    return ReadLevelLayout(PlaceInstances(ParseSceneText(*ReadSceneText(file), file), scenes))
        .tiles;
}

// A list made of a stage's words, in the stage's order, plays as the stage does: the
// same gold times and the same choice sets, line for line.
TEST(ListLevels, AStageTypedInAsAListGetsItsShippedLines) {
    std::map<Stage, std::vector<WordEntry>> stages;
    for (WordEntry& e : ShippedLines())
        stages[e.stage].push_back(e);
    ASSERT_EQ(stages.size(), 7u);
    size_t tiles = ShippedTiles();
    for (auto& [stage, entries] : stages) {
        std::sort(entries.begin(), entries.end(),
                  [](auto& a, auto& b) { return a.level < b.level; });
        std::vector<std::string> words;
        for (const WordEntry& e : entries)
            words.push_back(e.word);
        std::vector<ListLevel> levels = ListLevels(words, tiles);
        ASSERT_EQ(levels.size(), entries.size());
        for (size_t i = 0; i < levels.size(); ++i) {
            const WordEntry& shipped = entries[i];
            EXPECT_EQ(levels[i].level, shipped.level);
            EXPECT_EQ(levels[i].gold, shipped.gold) << shipped.scene << " " << shipped.word;
            EXPECT_EQ(levels[i].time, shipped.time);
            EXPECT_EQ(levels[i].duration, shipped.duration);
            bool late = shipped.level > Row(stage).levelCount / 2;
            ChoiceSets sets = MakeChoiceSets(shipped.word, late, tiles);
            EXPECT_EQ(levels[i].choices.vowels, sets.vowels) << shipped.scene;
            EXPECT_EQ(levels[i].choices.others, sets.others) << shipped.scene;
        }
    }
}

// Words no shipped stage has, two and seven or eight letters, still get gold times that
// grow with the word and the letters to find, ordered three <= two <= one star.
TEST(ListLevels, GoldTimesBeyondTheShippedLengthsKeepTheirOrder) {
    std::array<float, 9> before = GoldTimes(2, false);
    for (size_t letters = 2; letters <= 8; ++letters) {
        for (bool late : {false, true}) {
            std::array<float, 9> gold = GoldTimes(letters, late);
            for (size_t d = 0; d < 3; ++d) {
                EXPECT_LE(gold[3 * d], gold[3 * d + 1]) << letters;
                EXPECT_LE(gold[3 * d + 1], gold[3 * d + 2]) << letters;
                if (d > 0) {
                    EXPECT_LE(gold[3 * (d - 1)], gold[3 * d]) << letters;
                }
            }
            for (size_t g = 0; g < 9; ++g)
                EXPECT_GE(gold[g], before[g]) << letters;
            before = gold;
        }
    }
    // A two-letter word has both letters hidden in Hard: it is timed as in Normal.
    std::array<float, 9> two = GoldTimes(2, false);
    EXPECT_EQ(two[6], two[3]);
    EXPECT_EQ(GoldTimes(8, true)[0], 9.0f);
}

}  // namespace
}  // namespace zorva
