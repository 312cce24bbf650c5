/*
 * Plays small levels frame by frame and checks how letters are hidden, offered, revealed and
 * replaced. A test builds a LevelGame, with a seed where chance matters, enters a scene made from
 * a LevelSpec in some Mode, then steps the engine and reads the level and game state. Tests that
 * tap first wait with UntilReady for play to open and with UntilQuiet before a tap, then step
 * frames so that the tap takes effect.
 */
#include "play/GameScript.hpp"

#include <gtest/gtest.h>

#include <set>

#include "LevelFixture.hpp"

namespace zorva {
namespace {

using test::LevelGame;
using test::LevelSpec;

// Keeps the order of the set, so an index into the result is a slot number.
std::vector<std::string> Names(const std::vector<Ref<Sprite>>& set) {
    std::vector<std::string> out;
    for (auto& s : set)
        out.push_back(s->object().name());
    return out;
}

TEST(GameScript, HiddenPositionsAreDistinctAscendingAndAsManyAsTheDifficultyAllows) {
    struct Case {
        std::string word;
        Mode mode;
        size_t hidden;
    };
    // From part of a word to all of it: "horse" hides 3 of 5 letters, while "go" hides both and
    // "o" its only one.
    for (const Case& c : {Case{"horse", Mode::Lev3H, 3}, Case{"go", Mode::Lev1H, 2},
                          Case{"o", Mode::Lev1N, 1}, Case{"cat", Mode::BLev2E, 1}}) {
        // The choice depends on the seed, so the rules are checked over twenty of them.
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            LevelGame g(seed);
            g.Enter(LevelSpec{.word = c.word, .vowels = "aeiou", .letters = "ghrscbt"}, c.mode);
            const auto& count = g.level().count;
            ASSERT_EQ(count.size(), c.hidden) << c.word;
            EXPECT_TRUE(std::is_sorted(count.begin(), count.end()));
            // A set drops duplicates, so an equal size means no position occurs twice. As the list
            // is sorted, its first and last entries are enough to check the range, 0 to 2 for
            // "cat".
            EXPECT_EQ(std::set<int>(count.begin(), count.end()).size(), c.hidden);
            EXPECT_GE(count.front(), 0);
            EXPECT_LT(count.back(), static_cast<int>(c.word.size()));
        }
    }
}

TEST(GameScript, EveryTurnOffersTheLetterToFindFromTheSetThatHoldsIt) {
    // "cat" in Hard: c and t come from the other letters, a from the vowels.
    LevelGame g(3);
    g.Enter(LevelSpec{}, Mode::Lev1H);
    EXPECT_EQ(g.level().count, (std::vector<int32_t>{0, 1, 2}));
    // The first letter to find is c, which is not a vowel, so the other letters are the set in
    // use.
    EXPECT_TRUE(g.game().lSpawn);
    g.UntilReady();
    std::vector<std::string> asked;
    std::vector<bool> vowelTurns;
    while (g.level().CompleteCount < 3) {
        // The expected letter and its set are read before the tap, while they still belong to this
        // turn.
        g.UntilQuiet();
        asked.push_back(g.Expected());
        vowelTurns.push_back(g.game().vSpawn);
        // The first copy gathered is the letter to find, with its collider on.
        Object& first = *g.game().lList.at(0);
        EXPECT_EQ(first.name(), g.Expected());
        EXPECT_TRUE(first.Get<Sprite>()->collider);
        EXPECT_EQ(g.Copies().size(), 4u);
        g.TapCopy(g.Expected());
        // One frame judges the tap and raises CompleteCount, which ends the loop after the third
        // letter.
        g.Frames(1);
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"c", "a", "t"}));
    EXPECT_EQ(vowelTurns, (std::vector<bool>{false, true, false}));
}

TEST(GameScript, TheSlotsBehindTheLetterToFindAreShuffledButTheLastStays) {
    // Six vowels, four spawn points: slot 0 is the letter to find, slot 5 never moves.
    std::set<std::string> offered;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        LevelGame g(seed);
        // The a starts at index 3 of "eioauy", so finding it in slot 0 shows that it was moved
        // there.
        g.Enter(LevelSpec{.word = "a", .vowels = "eioauy", .spawns = 4}, Mode::Lev1E);
        auto vowels = Names(g.level().vowels);
        EXPECT_EQ(vowels[0], "a");
        EXPECT_EQ(vowels[5], "y");
        for (Object* c : g.Copies())
            offered.insert(c->name());
    }
    // Four copies a run cannot show every vowel, so the names are gathered over 40 seeds. Each of
    // e, i, o and u must turn up at least once, and y never.
    EXPECT_EQ(offered, (std::set<std::string>{"a", "e", "i", "o", "u"}));
}

TEST(GameScript, ASeededRunLaysOutTheSameLettersAtTheSameSpots) {
    // The game is gone when the lambda returns, so names and positions are copied out instead of
    // keeping the object pointers.
    auto layout = [](uint64_t seed) {
        LevelGame g(seed);
        g.Enter(LevelSpec{.word = "horse", .letters = "hrsbt"}, Mode::Lev3N);
        std::vector<std::pair<std::string, float>> out;
        for (Object* c : g.Copies())
            out.push_back({c->name(), c->position.x});
        return std::pair{g.level().count, out};
    };
    EXPECT_EQ(layout(11), layout(11));
    // Two seeds may give the same layout by chance, so up to eight others are tried until one
    // differs.
    bool differs = false;
    for (uint64_t seed = 12; seed < 20 && !differs; ++seed)
        differs = layout(seed) != layout(11);
    EXPECT_TRUE(differs);
}

TEST(GameScript, TheWordVanishesAndReturnsWithGapsAfterTimeSeconds) {
    for (int time : {1, 0}) {
        LevelGame g;
        g.Enter(LevelSpec{.time = time}, Mode::Lev1N);
        for (Object* c : g.Copies())
            EXPECT_FALSE(c->Get<Sprite>()->visible);
        // The first letter turning invisible marks the moment the word vanishes, from which the
        // delay is measured.
        ASSERT_TRUE(g.StepUntil([&] { return !g.level().word[0]->visible; }));
        uint64_t vanished = g.engine.frame();
        double at = g.engine.time();
        ASSERT_TRUE(g.StepUntil([&] {
            for (Object* c : g.Copies())
                if (!c->Get<Sprite>()->visible) return false;
            return true;
        }));
        // A time of 0 still takes one frame. Otherwise the delay may be off by one and a half
        // frames of 1/60 s, or 0.025 s.
        if (time == 0)
            EXPECT_EQ(g.engine.frame(), vanished + 1);
        else
            EXPECT_NEAR(g.engine.time() - at, 1.0, 1.5 / 60);
        for (int k : g.level().count)
            EXPECT_FALSE(g.level().word[k]->visible);
        EXPECT_FALSE(g.level().playGame);
        // Play and the timer start one frame after the copies appear, not together with them.
        g.Frames(1);
        EXPECT_TRUE(g.level().playGame && g.level().timer);
    }
}

TEST(GameScript, TheRevealWaitsWhileTheGameIsPaused) {
    LevelGame g;
    g.Enter(LevelSpec{}, Mode::Lev1E);
    ASSERT_TRUE(g.StepUntil([&] { return !g.level().word[0]->visible; }));
    // At speed 0 frames still run but the game clock stands still, so 300 of them must not bring
    // the word back.
    g.engine.SetSpeed(0);
    g.Frames(300);
    EXPECT_FALSE(g.level().word[0]->visible);
    g.engine.SetSpeed(1);
    g.RunFor(1.05);
    EXPECT_TRUE(g.level().playGame || g.level().word[1]->visible);
}

TEST(GameScript, ARightTapSwapsTheCopiesInOneFrameAndTheLastTapLeavesThem) {
    LevelGame g;
    g.Enter(LevelSpec{}, Mode::Lev1N);
    g.UntilReady();
    g.UntilQuiet();
    std::vector<Object*> before = g.Copies();
    g.TapCopy(g.Expected());
    g.Frames(1);  // judged
    EXPECT_EQ(g.level().CompleteCount, 1);
    g.Frames(1);  // the turn changes
    std::vector<Object*> after = g.Copies();
    ASSERT_EQ(after.size(), 4u);
    for (Object* c : after) {
        EXPECT_TRUE(c->Get<Sprite>()->visible);
        // Compared by pointer: the new turn must show other objects, even where a name occurs
        // again.
        EXPECT_EQ(std::find(before.begin(), before.end(), c), before.end());
    }
    EXPECT_EQ(g.game().Number, 2);
    g.UntilQuiet();
    g.TapCopy(g.Expected());
    // A change of turn takes two frames, as above, so three would show one if it came. This word
    // hides two letters, so the same four copies must remain and Number must stay at 2.
    g.Frames(3);
    EXPECT_EQ(g.level().CompleteCount, 2);
    EXPECT_EQ(g.Copies(), after);
    EXPECT_EQ(g.game().Number, 2);
}

}  // namespace
}  // namespace zorva
