#include "backends/sdl/Host.hpp"

namespace zorva {

// NOLINTNEXTLINE(performance-unnecessary-value-param): as the browser's, which changes it
std::unique_ptr<SdlBackend> OpenWindow(Vec2 canvas, WindowOptions options, RendererConfig config) {
    return std::make_unique<SdlBackend>(canvas, options, std::move(config));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): as the browser's, which keeps it
void RunFrames(std::function<bool()> frame) {
    while (frame()) {
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): as the browser's, which keeps it
void ExposeDump(std::function<std::string()>) {}

}  // namespace zorva
