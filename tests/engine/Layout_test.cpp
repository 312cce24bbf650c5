#include "engine/Layout.hpp"

#include <gtest/gtest.h>

#include <string>

#include "TestGame.hpp"

namespace zorva {

namespace {
// A grid at 640, 300 of 100 x 80 cells, 20 and 10 apart, with `cells` shown children
// and a hidden one among them.
std::string GridScene(int columns, int cells, bool rect, bool fit) {
    std::string scene = "object Grid\n  position = 640, 300\n";
    if (rect) scene += "  component LayoutRect\n    size = 600, 400\n";
    scene += "  component GridLayout\n    cellSize = 100, 80\n    spacing = 20, 10\n";
    scene += "    columns = " + std::to_string(columns) + "\n";
    scene += std::string("    fitHeight = ") + (fit ? "true" : "false") + "\n";
    for (int i = 0; i < cells; ++i) {
        scene += "object Grid/C" + std::to_string(i) + "\n  component LayoutRect\n";
        if (i == 1) scene += "object Grid/Hidden\n  shown = false\n  component LayoutRect\n";
    }
    return scene;
}
}  // namespace

TEST(GridLayout, FromTheTopOfItsPlaceOrWithItsRowsInTheMiddle) {
    struct Case {
        int columns, cells;
        bool rect, fit;
        Vec2 first, last;  // the first and the last shown cell's centre
        float height;      // the grid's rectangle's, once laid out
    } cases[] = {
        // Three columns of 100 with 20 between: 340 wide, centred on 640.
        {3, 5, true, false, {520, 140}, {640, 230}, 400},
        {3, 5, false, false, {520, 340}, {640, 430}, 0},
        // Two rows of 80 with 10 between: 170 high, around 300.
        {3, 5, true, true, {520, 255}, {640, 345}, 170},
        {3, 5, false, true, {520, 255}, {640, 345}, 0},
        // A row shorter than the columns is centred by its own width.
        {4, 2, true, true, {580, 300}, {700, 300}, 80},
        // No columns is one column.
        {0, 3, true, true, {640, 210}, {640, 390}, 260},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.columns << " columns, " << c.cells << " cells"
                     << (c.rect ? ", a rectangle" : "") << (c.fit ? ", fitting its height" : ""));
        test::TestGame game;
        game.AddScene("S", GridScene(c.columns, c.cells, c.rect, c.fit));
        game.engine.StartWith("S");
        game.Frames(2);  // laid out again, nothing moves further
        EXPECT_EQ(game.Obj("Grid/C0").position, c.first);
        EXPECT_EQ(game.Obj("Grid/C" + std::to_string(c.cells - 1)).position, c.last);
        EXPECT_EQ(game.Get<LayoutRect>("Grid/C0").size, (Vec2{100, 80}));
        if (c.rect) {
            EXPECT_EQ(game.Get<LayoutRect>("Grid").size, (Vec2{600, c.height}));
        }
        EXPECT_EQ(game.Obj("Grid").position, (Vec2{640, 300}));
    }
}

TEST(GridLayout, AGridThatFitsItsHeightFollowsItsShownCellsAndKeepsItWhenNoneIsLeft) {
    test::TestGame game;
    game.AddScene("S", GridScene(2, 5, true, true));
    game.engine.StartWith("S");
    EXPECT_EQ(game.Get<LayoutRect>("Grid").size.y, 260);  // three rows
    game.Obj("Grid/C4").SetShown(false);
    game.Obj("Grid/C3").SetShown(false);
    game.Frames(1);
    EXPECT_EQ(game.Get<LayoutRect>("Grid").size.y, 170);
    EXPECT_EQ(game.Obj("Grid/C0").position, (Vec2{580, 255}));
    EXPECT_EQ(game.Obj("Grid/C2").position, (Vec2{580, 345}));
    for (const char* cell : {"Grid/C0", "Grid/C1", "Grid/C2"})
        game.Obj(cell).SetShown(false);
    game.Frames(1);
    EXPECT_EQ(game.Get<LayoutRect>("Grid").size.y, 170);
}

}  // namespace zorva
