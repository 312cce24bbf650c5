// Layout, one step of the engine's frame before drawing: backends only read the model.
#pragma once

namespace zorva {

class Engine;

// Lays the shown children of every grid layout out in its cells, row by row
// from the top of the grid's rectangle (from its position without one), the rows
// centred across it; a grid that fits its height has its rows centred on its
// position instead, and its rectangle as tall as they are. Each child takes the
// cell's size and moves with everything under it. Touches then find the controls
// where they are drawn.
void LayOutGrids(Engine& engine);

}  // namespace zorva
