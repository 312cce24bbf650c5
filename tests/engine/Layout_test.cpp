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

// The parents' keyboard of 1100 x 290 with keys of 90 and 8 apart, 11 a row: English's 26
// and Russian's 33 keys keep it; French's 42 and more take more columns of smaller keys,
// whichever rows give the largest; cells are never made larger than they are.
TEST(GridLayout, AGridFittedToItsCellsKeepsItsLayoutWhereTheyFitAndElseTakesTheLargest) {
    struct Case {
        size_t cells;
        Vec2 area;
        int columns;
        float side;
    } cases[] = {
        {26, {1100, 290}, 11, 90},
        {33, {1100, 290}, 11, 90},
        {42, {1100, 290}, 14, 996.0f / 14},  // 3 rows: (1100 - 13 * 8) / 14 wide
        {60, {1100, 290}, 15, 988.0f / 15},  // 4 rows of 15: (1100 - 14 * 8) / 15
        {5, {1100, 290}, 11, 90},
        {34, {1100, 200}, 12, 184.0f / 3},  // 3 rows, as tall as they may be: (200 - 16) / 3
        {12, {200, 100}, 4, 28},            // 3 rows of 4: (100 - 16) / 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cells) + " in " + std::to_string(c.area.x) + " x " +
                     std::to_string(c.area.y));
        GridLayout grid;
        grid.cellSize = {90, 90};
        grid.spacing = {8, 8};
        grid.columns = 11;
        FitGrid(grid, c.area, c.cells);
        EXPECT_EQ(grid.columns, c.columns);
        EXPECT_NEAR(grid.cellSize.x, c.side, 0.01);
        EXPECT_NEAR(grid.cellSize.y, c.side, 0.01);
        const auto rows = static_cast<float>((c.cells + static_cast<size_t>(grid.columns) - 1) /
                                             static_cast<size_t>(grid.columns));
        const auto columns = static_cast<float>(grid.columns);
        EXPECT_LE(columns * grid.cellSize.x + (columns - 1) * 8, c.area.x + 0.01);
        EXPECT_LE(rows * grid.cellSize.y + (rows - 1) * 8, c.area.y + 0.01);
    }
}

}  // namespace zorva
