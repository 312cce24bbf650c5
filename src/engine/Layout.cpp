/*
 * Places the children of grids in their cells and shrinks a grid whose cells would overflow an
 * area. LayOutGrids walks the survivors' trees, then the scene's, and LayOut handles an object
 * before its children, so a grid inside a cell works from the position and size its parent has
 * just given it. FitGrid moves nothing: it changes the grid's columns and cell size, which the
 * next layout pass applies.
 */
#include "engine/Layout.hpp"

#include <algorithm>
#include <vector>

#include "engine/Controls.hpp"
#include "engine/Engine.hpp"

namespace zorva {

namespace {
void LayOut(Object& o) {
    if (!o.shownSelf() || o.removing()) return;
    if (auto* grid = o.Get<GridLayout>()) {
        std::vector<Object*> cells;
        for (auto& child : o.children())
            if (child->shownSelf() && !child->removing()) cells.push_back(child.get());
        if (!cells.empty()) {
            auto* area = o.Get<LayoutRect>();
            Vec2 size = area ? area->size : Vec2{0, 0};
            int columns = std::max(1, grid->columns);
            // Fewer cells than columns are centred as a short row: 2 cells 100 wide with 10
            // between them make a row of 210, so their centres lie 55 either side of the grid's
            // position.
            int perRow = std::min<int>(columns, static_cast<int>(cells.size()));
            Vec2 step = grid->cellSize + grid->spacing;
            float rowWidth = static_cast<float>(perRow) * step.x - grid->spacing.x;
            if (grid->fitHeight) {
                int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
                size.y = static_cast<float>(rows) * step.y - grid->spacing.y;
                if (area) area->size.y = size.y;
            }
            float left = o.position.x - rowWidth / 2;
            float top = o.position.y - size.y / 2;
            for (size_t i = 0; i < cells.size(); ++i) {
                auto col = static_cast<float>(static_cast<int>(i) % columns);
                auto row = static_cast<float>(static_cast<int>(i) / columns);
                Vec2 centre{left + col * step.x + grid->cellSize.x / 2,
                            top + row * step.y + grid->cellSize.y / 2};
                // Moving by the difference carries the whole subtree along, and a cell already in
                // place stays put when the pass runs again.
                MoveTree(*cells[i], centre - cells[i]->position);
                if (auto* cell = cells[i]->Get<LayoutRect>()) cell->size = grid->cellSize;
            }
        }
    }
    for (auto& child : o.children())
        LayOut(*child);
}
}  // namespace

void FitGrid(GridLayout& grid, Vec2 area, size_t cells) {
    if (cells == 0 || grid.cellSize.x <= 0 || grid.cellSize.y <= 0) return;
    const auto n = static_cast<int>(cells);
    // The share of the cells' size that `columns` a row and `rows` rows leave.
    auto scale = [&](int columns, int rows) {
        const auto c = static_cast<float>(columns), r = static_cast<float>(rows);
        return std::min({(area.x - (c - 1) * grid.spacing.x) / (c * grid.cellSize.x),
                         (area.y - (r - 1) * grid.spacing.y) / (r * grid.cellSize.y), 1.0f});
    };
    const int columns = std::max(1, grid.columns);
    if (scale(columns, (n + columns - 1) / columns) >= 1) return;
    int bestColumns = columns;
    float best = 0;
    // Each row count is tried with the fewest columns that hold n cells; a tie keeps fewer rows.
    // For 8 cells of 100 by 100 without spacing in 300 by 200, 3 rows give 0.67 and 2 rows give
    // 0.75, so the grid gets 4 columns of 75 by 75.
    for (int rows = 1; rows <= n; ++rows) {
        const int c = (n + rows - 1) / rows;
        if (const float s = scale(c, rows); s > best) {
            best = s;
            bestColumns = c;
        }
    }
    if (best <= 0) return;  // nothing fits: the grid stays as the scene laid it out
    grid.columns = bestColumns;
    grid.cellSize = grid.cellSize * best;
}

void LayOutGrids(Engine& engine) {
    for (auto& root : engine.survivors())
        LayOut(*root);
    for (auto& root : engine.roots())
        LayOut(*root);
}

}  // namespace zorva
