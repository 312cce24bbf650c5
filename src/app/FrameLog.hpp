// --frame-log FILE: one line of timings a frame, for tools/bench-app.sh. It stands
// between the engine and the backend to see where drawing begins, since a window's
// Present both draws and waits for vsync and the frame cap. Tab-separated, after
// one "#" header line:
//
//   frame  end_ns  step_us  update_us  present_us  cpu_us  interval_us  opened  scene  shown
//
// end_ns      CLOCK_MONOTONIC when Step returned
// step_us     the whole Step: update, then present
// update_us   from the Step's start to the backend's Present (input, steps,
//             routines, a scene change with its loading, layout)
// present_us  the backend's Present: the draw, the swap and any vsync or cap wait
// cpu_us      CPU time of the game's thread in the Step: the work without the waits
// interval_us wall time since the previous frame's end (0 for frame 1)
// opened      1 in the first frame of a scene, also of one loaded again; else 0
// scene       the scene shown at the frame's end
// shown       1 when the frame put a new picture on the screen: a window skips frames
//             that change nothing, and waits a few frames for a new scene's pictures
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/Backend.hpp"
#include "engine/Engine.hpp"

namespace zorva {

// Nanosecond readings of the wall clock (monotonic) and of the thread's CPU time.
struct FrameClocks {
    std::function<int64_t()> wall;
    std::function<int64_t()> cpu;
    static FrameClocks System();
};

class FrameLog : public Backend {
  public:
    FrameLog(Backend& inner, std::ostream& out, FrameClocks clocks = FrameClocks::System());

    // How many frames the backend has put on screen; without it, every frame that
    // reached the backend's Present counts as shown.
    void CountShownWith(std::function<uint64_t()> shown) { shown_ = std::move(shown); }

    // Around each engine Step.
    void BeginFrame();
    void EndFrame(const Engine& engine);

    double FrameDuration() override { return inner_.FrameDuration(); }
    void GatherInput(Input& input) override { inner_.GatherInput(input); }
    Vec2 ScreenSize() const override { return inner_.ScreenSize(); }
    void Present(Engine& engine) override;
    AudioDevice& Audio() override { return inner_.Audio(); }
    std::optional<AudioClip> LoadClip(const std::string& path, std::string& why) override {
        return inner_.LoadClip(path, why);
    }
    void Log(std::string_view line) override { inner_.Log(line); }
    std::string Platform() const override { return inner_.Platform(); }
    std::string DefaultPersistentDir() const override { return inner_.DefaultPersistentDir(); }

  private:
    Backend& inner_;
    std::ostream& out_;
    FrameClocks clocks_;
    int64_t begin_ = 0, beginCpu_ = 0;
    int64_t presentBegin_ = 0, presentEnd_ = 0;
    int64_t lastEnd_ = -1;
    bool presented_ = false;
    std::function<uint64_t()> shown_;
    uint64_t shownBefore_ = 0;
    uint64_t serial_ = 0;  // the engine's count of scenes installed, at the last frame
};

}  // namespace zorva
