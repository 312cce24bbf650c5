#include "backends/sdl/Host.hpp"

namespace zorva {

std::unique_ptr<SdlBackend> OpenWindow(Vec2 canvas, WindowOptions options, RendererConfig config) {
    return std::make_unique<SdlBackend>(canvas, std::move(options), std::move(config));
}

void RunFrames(std::function<bool()> frame) {
    while (frame()) {
    }
}

void ExposeDump(std::function<std::string()>) {}

}  // namespace zorva
