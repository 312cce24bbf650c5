/*
 * Builds a one-object scene per panel size, enters it and reads back the cell side that
 * PanelResize gave the GridLayout beside it, along with the width and height it recorded.
 */
#include "screens/PanelResize.hpp"

#include <gtest/gtest.h>

#include "screens/ScreenGame.hpp"

namespace zorva {
namespace {

TEST(PanelResize, TheSmallerSideOfThePanelPicksTheDivisorOfTheSquareCells) {
    struct Case {
        float width, height, side;
    };
    // 1000 x 2000 and 1000 x 900 share a width yet expect 195 and 220, so the shorter side
    // decides; equal sides count with the narrow panels.
    const Case cases[] = {{1000, 2000, 195}, {1600, 900, 220}, {800, 800, 195}, {1000, 900, 220}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        test::ScreenGame game;
        game.AddScene("Grid", "object Grid\n  component LayoutRect\n    size = " +
                                  std::to_string(c.width) + ", " + std::to_string(c.height) +
                                  "\n  component GridLayout\n  component PanelResize\n");
        game.Enter("Grid");
        EXPECT_EQ(game.Get<GridLayout>("Grid").cellSize, (Vec2{c.side, c.side}));
        EXPECT_EQ(game.Get<PanelResize>("Grid").width, c.width);
        EXPECT_EQ(game.Get<PanelResize>("Grid").height, c.height);
    }
}

}  // namespace
}  // namespace zorva
