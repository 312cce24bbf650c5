// The choice letters the shipped levels offer, measured over many seeds through
// the real set-up: how often a wrong answer is a letter the child can see in the
// word (or any letter of the word), and whether mirror letters and look-alikes
// come together before the middle of a stage.
#include <gtest/gtest.h>

#include <iostream>

#include "ShippedGame.hpp"

namespace zorva {
namespace {

using test::ShippedGame;

constexpr int kSeeds = 8;
// Mirror letters and look-alikes a beginner mixes up.
constexpr std::array<std::pair<char, char>, 4> kLookAlikes{
    {{'b', 'd'}, {'p', 'q'}, {'m', 'n'}, {'u', 'n'}}};

struct Tally {
    long wrongOffers = 0;      // wrong answers offered, over all turns
    long seenInWord = 0;       // of them, letters the child sees in the word
    long inWord = 0;           // of them, letters of the word at all
    long earlyLookAlikes = 0;  // turns before a stage's middle offering a pair together
};

TEST(ChoiceData, WrongAnswersAreLettersOutsideTheWordAndLookAlikesComeLate) {
    ShippedGame game;
    game.Boot();
    Tally t;
    for (const WordEntry& e : test::WordList()) {
        const bool early = e.level <= Row(e.stage).levelCount / 2;
        for (const ModeRow& mode : kModes) {
            if (mode.stage != e.stage) continue;
            for (int seed = 1; seed <= kSeeds; ++seed) {
                SCOPED_TRACE(e.scene + " " + std::string(mode.flag) + " seed " +
                             std::to_string(seed));
                game.Choose(mode.mode);
                game.engine.Seed(static_cast<uint64_t>(seed));
                ASSERT_TRUE(game.Enter(e.scene));
                auto& level = game.level();
                const auto hidden = static_cast<int32_t>(level.count.size());
                for (int32_t turn = 0; turn < hidden; ++turn) {
                    std::string seen;  // the word as it shows in this turn
                    for (size_t i = 0; i < e.word.size(); ++i)
                        if (std::find(level.count.begin() + turn, level.count.end(),
                                      static_cast<int32_t>(i)) == level.count.end())
                            seen += e.word[i];
                    std::string offered;
                    for (Object* copy : game.engine.FindWithTag("Clone"))
                        offered += copy->name();
                    const std::string expected = game.Expected();
                    EXPECT_NE(offered.find(expected), std::string::npos);
                    for (char c : offered) {
                        if (std::string(1, c) == expected) continue;
                        ++t.wrongOffers;
                        t.seenInWord += seen.find(c) != std::string::npos;
                        t.inWord += e.word.find(c) != std::string::npos;
                    }
                    if (early)
                        for (auto [a, b] : kLookAlikes)
                            if (offered.find(a) != std::string::npos &&
                                offered.find(b) != std::string::npos) {
                                ++t.earlyLookAlikes;
                                ADD_FAILURE() << "offered together: " << offered;
                            }
                    // The turn is won as a right tap wins it; the next is laid out in a frame.
                    ++level.CompleteCount;
                    game.Frames(1);
                }
            }
        }
    }
    auto percent = [&](long n) {
        return 100.0 * static_cast<double>(n) / static_cast<double>(t.wrongOffers);
    };
    std::cout << "wrong answers offered: " << t.wrongOffers
              << "; seen in the word: " << t.seenInWord << " (" << percent(t.seenInWord)
              << " %); of the word at all: " << t.inWord << " (" << percent(t.inWord)
              << " %); early look-alike turns: " << t.earlyLookAlikes << "\n";
    ASSERT_GT(t.wrongOffers, 0);
    EXPECT_LT(percent(t.seenInWord), 2.0);
    EXPECT_EQ(t.earlyLookAlikes, 0);
}

}  // namespace
}  // namespace zorva
