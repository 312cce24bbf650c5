/*
 * Owns a pixel surface, a software renderer drawing into it and the Renderer that paints through
 * that. Both paint methods end in a flush, so SavePng and Pixel, which read the surface directly,
 * find finished pixels.
 */
#include "backends/sdl/Offscreen.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

namespace zorva {

Offscreen::Offscreen(int width, int height, RendererConfig config) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_)
        throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
    target_ = SDL_CreateSoftwareRenderer(surface_);
    if (!target_) {
        // A throwing constructor runs no destructor, so the surface is released by hand.
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("cannot draw offscreen: ") + SDL_GetError());
    }
    // Every picture made as it is first drawn, in order: the same frames every run.
    config.pictures = nullptr;
    renderer_ = std::make_unique<Renderer>(target_, std::move(config));
}

Offscreen::~Offscreen() {
    // Reverse order of making: the Renderer draws through target_, and target_ draws into
    // surface_.
    renderer_.reset();
    SDL_DestroyRenderer(target_);
    SDL_FreeSurface(surface_);
}

void Offscreen::Paint(const DrawList& list) {
    renderer_->Paint(list);
    // The software renderer batches its work; the surface must hold the pixels now.
    SDL_RenderFlush(target_);
}

const std::vector<PixelRect>& Offscreen::PaintChanges(const DrawList& list) {
    const std::vector<PixelRect>& changes = renderer_->PaintChanges(list);
    SDL_RenderFlush(target_);
    return changes;
}

bool Offscreen::SavePng(const std::string& path, std::string& error) const {
    if (IMG_SavePNG(surface_, path.c_str()) == 0) return true;
    error = IMG_GetError();
    return false;
}

uint32_t Offscreen::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    // Pitch counts bytes and may exceed width * 4, so the row is found in bytes before x counts
    // whole pixels.
    auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x];
}

int Offscreen::width() const { return surface_->w; }
int Offscreen::height() const { return surface_->h; }

}  // namespace zorva
