/*
 * Fits a canvas into an output by one scale and a corner offset, which ToCanvas and ToOutput then
 * apply in opposite directions.
 */
#include "backends/sdl/Letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace zorva {

Letterbox Letterbox::Fit(Vec2 canvas, float outputWidth, float outputHeight) {
    Letterbox box;
    box.canvas = canvas;
    if (canvas.x <= 0 || canvas.y <= 0 || outputWidth <= 0 || outputHeight <= 0) return box;
    // The tighter side wins: 1280x720 in 1000x1000 gives 0.78125, so the offset becomes (0, 218).
    box.scale = std::min(outputWidth / canvas.x, outputHeight / canvas.y);
    // Whole-pixel bars keep the canvas's edges crisp.
    box.offset = {std::floor((outputWidth - canvas.x * box.scale) / 2),
                  std::floor((outputHeight - canvas.y * box.scale) / 2)};
    return box;
}

Vec2 Letterbox::ToCanvas(Vec2 output) const {
    return {(output.x - offset.x) / scale, (output.y - offset.y) / scale};
}

Vec2 Letterbox::ToOutput(Vec2 canvasPoint) const { return offset + canvasPoint * scale; }

}  // namespace zorva
