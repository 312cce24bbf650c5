// The headless backend that still draws: fixed frames, scripted input and
// clips that "play" for their length, as HeadlessBackend, with every frame
// that differs from the last painted offscreen by the same renderer as the
// window's (an unchanged frame is already on the canvas).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "backends/headless/HeadlessBackend.hpp"
#include "backends/sdl/DrawList.hpp"
#include "backends/sdl/Drivable.hpp"
#include "backends/sdl/FreedMemory.hpp"
#include "backends/sdl/Offscreen.hpp"

namespace zorva {

class OffscreenBackend : public HeadlessBackend, public Drivable {
  public:
    // Throws std::runtime_error if SDL cannot draw offscreen.
    OffscreenBackend(Vec2 canvas, RendererConfig config);

    void Present(Engine& engine) override;
    void Log(std::string_view line) override { Emit(line); }
    std::string Platform() const override;
    std::string DefaultPersistentDir() const override;

    void InjectTap(Vec2 at) override { Tap(at); }
    void InjectClick(Vec2 at) override { Click(at); }
    void InjectPress(Vec2 at) override { TouchBegin(kHeldTouch, at); }
    void InjectRelease() override { TouchEnd(kHeldTouch); }
    void InjectBack() override { PressBack(); }
    void InjectKey(const std::string& key) override { Type(key); }
    void InjectErase() override { PressErase(); }
    void InjectFocusKey(FocusKey key) override { PressFocusKey(key); }
    void InjectDrop(const std::string& path) override { Drop(path); }
    bool Screenshot(const Engine& engine, const std::string& path, std::string& error) override;

    const Offscreen& canvas() const { return *canvas_; }
    // How many frames were painted.
    uint64_t paints() const { return paints_; }

  private:
    std::unique_ptr<Offscreen> canvas_;
    DrawList list_;
    FreedMemory freed_;
    uint64_t paints_ = 0;
    mutable std::string userDir_;
};

}  // namespace zorva
