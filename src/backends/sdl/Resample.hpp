// Resizing a picture once, when it is loaded, to the pixel size it is drawn at,
// so that painting a frame copies pixels one to one instead of scaling them.
// Each output pixel averages the source under it with a tent filter as wide as
// the step between output pixels (plain bilinear when growing), on
// premultiplied colour, so transparent edges do not darken.
#pragma once

struct SDL_Surface;

namespace zorva {

// A new ARGB8888 surface of that size from `source` (any format); nullptr on
// bad sizes or when SDL cannot make the surface. The caller frees both.
SDL_Surface* Resample(SDL_Surface* source, int width, int height);

// True when every pixel of an ARGB8888 surface is fully opaque.
bool Opaque(const SDL_Surface* surface);

}  // namespace zorva
