#include "play/WrongTapWobble.hpp"

#include <gtest/gtest.h>

#include "LevelFixture.hpp"
#include "model/Family.hpp"

namespace zorva {
namespace {

using test::LevelGame;
using test::LevelSpec;

Object* TileUnder(LevelGame& g, const Object& copy) {
    for (auto& tile : g.level().location)
        if (tile->position == copy.position) return tile.get();
    return nullptr;
}

// With extra help for beginners a wrong tap wobbles the tapped letter and its tile
// sideways, gently and briefly, and leaves both where they were with the letter's colour
// untouched; without it (the default) the tapped letter stays where it is. A right tap
// moves nothing either way.
TEST(WrongTapWobble, AWrongTapWobblesTheTappedTileOnlyWithExtraHelp) {
    for (bool help : {false, true}) {
        SCOPED_TRACE(help ? "extra help" : "no extra help");
        LevelGame g;
        // The family of the save folder, as the game's first scene opens it.
        Family& family = *g.session.BeginHousehold(g.engine, g.save.path()).family();
        ChildSettings settings;
        settings.beginnerHelp = help;
        family.SetSettings(family.Children().front().id, settings);
        g.Enter(LevelSpec{}, Mode::Lev1E);
        g.UntilReady();
        g.UntilQuiet();
        Object* wrong = g.CopyNamed(g.WrongName());
        Object* tile = TileUnder(g, *wrong);
        ASSERT_NE(tile, nullptr);
        const Vec2 letterAt = wrong->position, tileAt = tile->position;
        const Color tint = wrong->Get<Sprite>()->tint;
        g.TapCopy(wrong->name());
        float widest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            g.Frames(1);
            EXPECT_EQ(wrong->position.y, letterAt.y);
            EXPECT_FLOAT_EQ(wrong->position.x - letterAt.x, tile->position.x - tileAt.x);
            widest = std::max(widest, std::abs(wrong->position.x - letterAt.x));
        }
        if (help) {
            EXPECT_GT(widest, 0.05f);
            EXPECT_LT(widest, 0.2f);  // gentle: well inside its tile
        } else {
            EXPECT_EQ(widest, 0);
        }
        EXPECT_EQ(wrong->position, letterAt);
        EXPECT_EQ(tile->position, tileAt);
        EXPECT_EQ(wrong->Get<Sprite>()->tint, tint);

        g.UntilQuiet();
        std::vector<Vec2> before;
        for (auto& spot : g.level().location)
            before.push_back(spot->position);
        g.TapCopy(g.Expected());
        for (int frame = 0; frame < 30; ++frame) {
            g.Frames(1);
            for (size_t i = 0; i < before.size(); ++i)
                EXPECT_EQ(g.level().location[i]->position, before[i]);
        }
    }
}

}  // namespace
}  // namespace zorva
