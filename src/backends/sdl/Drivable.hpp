// What the game binary's loop and its input scripts ask of a backend that
// draws: input laid on top of the device's own, a picture of the current
// frame, and whether the person closed the window.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/Math.hpp"
#include "engine/Engine.hpp"

namespace zorva {

class Drivable {
  public:
    virtual ~Drivable() = default;
    // Input for the next frame, in canvas pixels: a touch that begins then and
    // lifts in the frame after, a left click, the system back key.
    virtual void InjectTap(Vec2 at) = 0;
    virtual void InjectClick(Vec2 at) = 0;
    // A finger that goes down at a point and stays there until released.
    virtual void InjectPress(Vec2 at) = 0;
    virtual void InjectRelease() = 0;
    virtual void InjectBack() = 0;
    // A key typed on a keyboard: its character, as Input::typed holds it.
    virtual void InjectKey(const std::string& key) = 0;
    virtual void InjectErase() = 0;  // Backspace
    virtual void InjectFocusKey(FocusKey key) = 0;
    virtual void InjectDrop(const std::string& path) = 0;  // a file dropped on the window
    // Saves the canvas as the last frame showed it; false with the reason.
    virtual bool Screenshot(const Engine& engine, const std::string& path, std::string& error) = 0;
    virtual bool closeRequested() const { return false; }
    // Whether the frames' spare time has work left (a build without threads): a loop that
    // rests while nothing happens must not rest then.
    virtual void SpareWorkLeft(bool /*left*/) {}
    // Every line the engine logs goes here as it comes.
    void SetLogSink(std::function<void(std::string_view)> sink) { sink_ = std::move(sink); }

  protected:
    static constexpr int kHeldTouch = 9;  // the index of the finger pressed and released
    void Emit(std::string_view line) const {
        if (sink_) sink_(line);
    }

  private:
    std::function<void(std::string_view)> sink_;
};

// SDL's per-user folder for the game's files, made on first use; "." if SDL has none.
std::string UserDataDir();

}  // namespace zorva
