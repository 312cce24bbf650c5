#include "play/SpokenLetterLift.hpp"

#include <gtest/gtest.h>

#include "LevelFixture.hpp"

namespace zorva {
namespace {

using test::LevelGame;
using test::LevelSpec;

// While its clip plays the letter in blue stands higher and larger than the others;
// once the presentation is over every letter is back in its place and size.
TEST(SpokenLetterLift, TheSpokenLetterRisesAndGrowsWhileItsClipPlays) {
    LevelGame g;
    g.Enter(LevelSpec{}, Mode::Lev1E);
    auto& word = g.level().word;
    std::vector<Vec2> at, size;
    for (auto& l : word) {
        at.push_back(l->object().position);
        size.push_back(l->size);
    }
    for (size_t k = 0; k < word.size(); ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(g.StepUntil([&] { return word[k]->tint == Color::Blue(); }));
        g.Frames(12);  // a fifth of a second into the 0.4 s letter clip
        ASSERT_EQ(word[k]->tint, Color::Blue());
        for (size_t i = 0; i < word.size(); ++i) {
            bool spoken = i == k;
            EXPECT_EQ(word[i]->object().position.y > at[i].y + 0.15f, spoken) << i;
            EXPECT_EQ(word[i]->size.x > size[i].x * 1.08f, spoken) << i;
            EXPECT_EQ(word[i]->object().position.x, at[i].x);
        }
    }
    g.UntilReady();
    g.Frames(30);
    for (size_t i = 0; i < word.size(); ++i) {
        EXPECT_EQ(word[i]->object().position, at[i]);
        EXPECT_EQ(word[i]->size, size[i]);
    }
}

}  // namespace
}  // namespace zorva
