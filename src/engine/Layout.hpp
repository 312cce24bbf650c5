// Layout, one step of the engine's frame before drawing: backends only read the model.
#pragma once

#include <cstddef>

#include "core/Math.hpp"

namespace zorva {

class Engine;
class GridLayout;

// Lays the shown children of every grid layout out in its cells, row by row
// from the top of the grid's rectangle (from its position without one), the rows
// centred across it; a grid that fits its height has its rows centred on its
// position instead, and its rectangle as tall as they are. Each child takes the
// cell's size and moves with everything under it. Touches then find the controls
// where they are drawn.
void LayOutGrids(Engine& engine);

// Makes `cells` cells fit in `area` (width, height): a grid they fit already stays as it
// is; else the columns and the cells' size (never larger than they are, their shape and
// the spacing kept) that give the largest cells. For a keyboard of as many keys as the
// alphabet has letters.
void FitGrid(GridLayout& grid, Vec2 area, size_t cells);

}  // namespace zorva
