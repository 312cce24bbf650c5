#include "platform/sdl/OffscreenBackend.hpp"

#include <SDL.h>

#include <cmath>

namespace zorva {

OffscreenBackend::OffscreenBackend(Vec2 canvas, RendererConfig config)
    : HeadlessBackend(canvas),
      canvas_(std::make_unique<Offscreen>(static_cast<int>(std::lround(canvas.x)),
                                          static_cast<int>(std::lround(canvas.y)),
                                          std::move(config))) {}

void OffscreenBackend::Present(Engine& engine) {
    list_.Build(engine);
    canvas_->Paint(list_);
}

std::string OffscreenBackend::Platform() const { return SDL_GetPlatform(); }

std::string OffscreenBackend::DefaultPersistentDir() const {
    // Asked only when the game first saves or loads, so a run with --save-dir makes no folder.
    if (userDir_.empty()) userDir_ = UserDataDir();
    return userDir_;
}

bool OffscreenBackend::Screenshot(const Engine&, const std::string& path, std::string& error) {
    return canvas_->SavePng(path, error);
}

}  // namespace zorva
