// What differs between running on a desktop and in a browser page, for the game binary:
// which window backend it gets, who drives the frames, and what the page can ask of it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backends/sdl/SdlBackend.hpp"

namespace zorva {

// The window backend of this platform; throws std::runtime_error as SdlBackend does.
std::unique_ptr<SdlBackend> OpenWindow(Vec2 canvas, WindowOptions options, RendererConfig config);

// Calls frame until it returns false. A desktop loops here and returns; a browser calls it
// from its frame callback, never returns, and shows its closing page after the last frame.
void RunFrames(std::function<bool()> frame);

// A browser page can read the current frame as the JSON of a script's dump; nothing elsewhere.
void ExposeDump(std::function<std::string()> dump);

}  // namespace zorva
