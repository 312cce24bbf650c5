#include "screens/PanelResize.hpp"

#include <stdexcept>

namespace zorva {

namespace {
constexpr float kColumnsAcross = 5;  // cells across a tall panel
constexpr float kRowShare = 0.25f;   // a wide panel's height is shared by four rows
constexpr float kCellMargin = 5;     // canvas pixels kept free around each cell
}  // namespace

void PanelResize::OnStart() {
    GetSize();
    // The smaller dimension picks the divisor, not the smaller quotient.
    float side =
        width < height ? width / kColumnsAcross - kCellMargin : height * kRowShare - kCellMargin;
    newSize = {side, side};
    auto* grid = object().Get<GridLayout>();
    if (!grid) throw std::runtime_error("the panel has no GridLayout");
    grid->cellSize = newSize;
}

void PanelResize::GetSize() {
    auto* rect = object().Get<LayoutRect>();
    if (!rect) throw std::runtime_error("the panel has no LayoutRect");
    width = rect->size.x;
    height = rect->size.y;
}

void PanelResize::Bind(ClassBuilder<PanelResize>& b) {
    b.Needs<GridLayout>()
        .Needs<LayoutRect>()
        .Field("width", &PanelResize::width)
        .Field("height", &PanelResize::height);
}

}  // namespace zorva
