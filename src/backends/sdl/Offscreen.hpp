// Drawing without a window: the renderer paints into a surface of the canvas's
// size through SDL's software renderer, so a headless run's screenshots show
// exactly what the window would.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/DrawList.hpp"
#include "backends/sdl/Renderer.hpp"
#include "engine/Engine.hpp"

struct SDL_Surface;

namespace zorva {

class Offscreen {
  public:
    // Throws std::runtime_error if SDL cannot make the surface or its renderer.
    Offscreen(int width, int height, RendererConfig config);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    void Paint(const DrawList& list);
    // Paints only where the list differs from the frame last marked presented, as a
    // window drawn in software does (Renderer::PaintChanges); the places painted.
    const std::vector<PixelRect>& PaintChanges(const DrawList& list);
    // Makes pictures the list's scene will show later, for about `seconds`.
    void Warm(const DrawList& list, double seconds) { renderer_->Warm(list, seconds); }
    // Writes the last paint; false with SDL's reason in `error`.
    bool SavePng(const std::string& path, std::string& error) const;
    // 0xAARRGGBB of one pixel.
    uint32_t Pixel(int x, int y) const;
    int width() const;
    int height() const;
    const Renderer& renderer() const { return *renderer_; }

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* target_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace zorva
