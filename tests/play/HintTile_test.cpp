#include "play/HintTile.hpp"

#include <gtest/gtest.h>

#include <map>

#include "LevelFixture.hpp"

namespace zorva {
namespace {

using test::LevelGame;
using test::LevelSpec;

// Each tile's colour, and the tile the hint has darkened (nullptr if none).
struct Tiles {
    std::map<const Object*, Color> own;

    explicit Tiles(LevelGame& g) {
        for (auto& spot : g.level().location)
            own[spot.get()] = spot->Get<Sprite>()->tint;
    }
    // Every tile but `dark` is its own colour; `dark` is the hint's.
    ::testing::AssertionResult Only(LevelGame& g, const Object* dark) const {
        const Color hint = g.Get<HintTile>("Level").tint;
        for (const auto& [tile, colour] : own) {
            const Color now = tile->Get<Sprite>()->tint;
            const Color wanted = tile == dark ? hint : colour;
            if (!(now == wanted))
                return ::testing::AssertionFailure()
                       << tile->Path()
                       << (tile == dark ? " is not the hint's colour" : " is not its own colour");
        }
        return ::testing::AssertionSuccess();
    }
};

Object* TileUnderFirstCopy(LevelGame& g) {
    const Object& copy = *g.game().lList.at(0);
    for (auto& spot : g.level().location)
        if (spot->position == copy.position) return spot.get();
    return nullptr;
}

// The tile under the letter the hint blinks is dark from the hint's first frame while
// the letter blinks on it, black and white; the others keep their colours.
TEST(HintTile, TheTileUnderTheBlinkingLetterIsDarkWhileItBlinks) {
    LevelGame g;
    g.Enter(LevelSpec{}, Mode::Lev1H);
    g.UntilReady();
    const Tiles tiles(g);
    ASSERT_TRUE(g.StepUntil([&] {
        EXPECT_TRUE(g.level().flashing || tiles.Only(g, nullptr));
        return g.level().flashing;
    }));
    Object* dark = TileUnderFirstCopy(g);
    ASSERT_NE(dark, nullptr);
    EXPECT_TRUE(tiles.Only(g, dark));
    Sprite& letter = *g.game().lList.at(0)->Get<Sprite>();
    bool black = false, white = false;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        g.Frames(1);
        black |= letter.tint.r < 0.1f;  // or nearly: the routines' tints drift a little
        white |= letter.tint.r > 0.9f;
        ASSERT_TRUE(tiles.Only(g, dark)) << "frame " << frame;
    }
    EXPECT_TRUE(black && white);
}

// A find during the hint gives the tile its colour back in the frame the tap is judged;
// the hint stays on a frame or two longer, while the next turn is laid out, and no tile
// darkens then. The next turn's hint darkens the tile under its own letter; the last
// find ends it for good, though the hint itself stays on until the scene ends.
TEST(HintTile, AFindGivesTheTileItsColourBackAndTheNextTurnsHintItsOwnTile) {
    LevelGame g;
    g.Enter(LevelSpec{}, Mode::Lev1H);
    g.UntilReady();
    const Tiles tiles(g);
    const int letters = static_cast<int>(g.level().count.size());
    ASSERT_GE(letters, 2);
    for (int found = 0; found < letters; ++found) {
        SCOPED_TRACE(found);
        ASSERT_TRUE(g.StepUntil([&] { return g.level().flashing; }, 40));
        g.Frames(1);
        EXPECT_TRUE(tiles.Only(g, TileUnderFirstCopy(g)));
        g.RunFor(3);
        g.UntilQuiet();
        g.TapCopy(g.Expected());
        g.Frames(1);
        ASSERT_EQ(g.level().CompleteCount, found + 1);
        for (int frame = 0; frame < 5; ++frame) {
            EXPECT_TRUE(tiles.Only(g, nullptr)) << "frame " << frame;
            g.Frames(1);
        }
    }
    EXPECT_TRUE(g.level().flashing);
    g.RunFor(10);
    EXPECT_TRUE(tiles.Only(g, nullptr));
}

// A hint with phases of no length shows no blinking, and no tile changes.
TEST(HintTile, NoBlinkingLeavesEveryTileAlone) {
    struct Case {
        const char* what;
        double duration;
    } cases[] = {{"a phase of 0 s", 0}, {"a phase of -1 s", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelGame g;
        g.Enter(LevelSpec{.duration = c.duration}, Mode::Lev1E);
        g.UntilReady();
        const Tiles tiles(g);
        ASSERT_TRUE(g.StepUntil([&] { return g.level().flashing; }));
        for (int frame = 0; frame < 120; ++frame) {
            g.Frames(1);
            ASSERT_TRUE(tiles.Only(g, nullptr)) << "frame " << frame;
        }
    }
}

}  // namespace
}  // namespace zorva
