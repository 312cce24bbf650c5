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
                MoveTree(*cells[i], centre - cells[i]->position);
                if (auto* cell = cells[i]->Get<LayoutRect>()) cell->size = grid->cellSize;
            }
        }
    }
    for (auto& child : o.children())
        LayOut(*child);
}
}  // namespace

void LayOutGrids(Engine& engine) {
    for (auto& root : engine.survivors())
        LayOut(*root);
    for (auto& root : engine.roots())
        LayOut(*root);
}

}  // namespace zorva
