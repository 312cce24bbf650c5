// Plays an input script against the running game. After each frame has been
// drawn, every event whose time the unscaled clock has reached runs: input goes
// to the next frame, screenshots and dumps show the frame just drawn.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/InputScript.hpp"
#include "backends/sdl/DrawList.hpp"
#include "backends/sdl/Drivable.hpp"
#include "engine/Engine.hpp"

namespace zorva {

class ScriptRunner {
  public:
    ScriptRunner(std::vector<ScriptEvent> events, std::string file, Drivable& backend);

    // Throws ScriptError ("FILE:LINE: ...") for an event that cannot be carried out.
    void AfterFrame(const Engine& engine);
    bool quit() const { return quit_; }
    bool done() const { return next_ >= events_.size(); }
    bool empty() const { return events_.empty(); }

  private:
    void Run(const ScriptEvent& e, const Engine& engine);
    [[noreturn]] void Fail(const ScriptEvent& e, const std::string& what) const;

    std::vector<ScriptEvent> events_;
    std::string file_;
    Drivable& backend_;
    DrawList list_;
    size_t next_ = 0;
    bool quit_ = false;
};

// Every shown object of the frame: name, path, tag, place on the canvas, tint, text.
nlohmann::ordered_json DumpFrame(const Engine& engine, const DrawList& list);

// The canvas point a touch on that object goes to: the centre of the first shown
// object of that name (and tag, unless empty), as it is drawn.
std::optional<Vec2> ShownObjectCentre(const DrawList& list, const std::string& name,
                                      const std::string& tag);

}  // namespace zorva
