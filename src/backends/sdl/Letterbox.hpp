// The fixed logical canvas shown as large as it fits in an output of any size
// and aspect, centred, with bars on the sides left over. Output sizes are in
// the output's own pixels, so a HiDPI window maps with its drawable size.
#pragma once

#include "core/Math.hpp"

namespace zorva {

struct Letterbox {
    Vec2 canvas{1280, 720};
    float scale = 1;    // output pixels per canvas pixel
    Vec2 offset{0, 0};  // the canvas's top-left corner in the output

    static Letterbox Fit(Vec2 canvas, float outputWidth, float outputHeight);

    Vec2 ToCanvas(Vec2 output) const;
    Vec2 ToOutput(Vec2 canvasPoint) const;
    // The canvas's size in output pixels.
    Vec2 extent() const { return canvas * scale; }
};

}  // namespace zorva
