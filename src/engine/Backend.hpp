// What a backend supplies to the engine: frame timing, input, pixels, sound, a microphone,
// clip loading, the per-user data folder, the log and the platform's name; it hears when
// the game has written its files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Math.hpp"
#include "engine/Audio.hpp"
#include "engine/Capture.hpp"
#include "engine/Input.hpp"

namespace zorva {

class Engine;

class Backend {
  public:
    virtual ~Backend() = default;
    virtual double FrameDuration() = 0;          // unscaled seconds of the frame about to run
    virtual void GatherInput(Input& input) = 0;  // this frame's input
    virtual Vec2 ScreenSize() const = 0;         // the logical canvas
    virtual void Present(Engine&) {}             // draw the frame
    virtual AudioDevice& Audio() = 0;
    // The microphone; null where the build has none.
    virtual AudioCapture* Capture() { return nullptr; }
    // Loads a clip from a file of the game's data; nullopt, and why, if it cannot be used.
    virtual std::optional<AudioClip> LoadClip(const std::string& path, std::string& why) = 0;
    virtual void Log(std::string_view line) = 0;
    virtual std::string Platform() const = 0;
    virtual std::string DefaultPersistentDir() const = 0;
    // A file of the persistent folder was written for good (the app passes on what the
    // game's writers tell); it may come from any thread.
    virtual void FilesCommitted() {}
};

}  // namespace zorva
