#include "backends/sdl/OffscreenBackend.hpp"

#include <SDL.h>

#include <chrono>
#include <cmath>

namespace zorva {

namespace {
// The most one frame spends drawing: painting, then making pictures for later.
constexpr double kFrameDrawing = 0.008;  // seconds
}  // namespace

OffscreenBackend::OffscreenBackend(Vec2 canvas, RendererConfig config)
    : HeadlessBackend(canvas),
      canvas_(std::make_unique<Offscreen>(static_cast<int>(std::lround(canvas.x)),
                                          static_cast<int>(std::lround(canvas.y)),
                                          std::move(config))) {}

void OffscreenBackend::Present(Engine& engine) {
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    list_.Build(engine);
    if (list_.changed()) {
        canvas_->Paint(list_);
        list_.MarkPresented();
        ++paints_;
    }
    double left = kFrameDrawing - std::chrono::duration<double>(Clock::now() - start).count();
    if (left > 0) canvas_->Warm(list_, left);
    freed_.AfterScene(list_);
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
