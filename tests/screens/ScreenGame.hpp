// A game for the screens' and audio's tests: the scene files of
// tests/fixtures/screens, a boot scene that places the progress record, and
// helpers to choose a mode and enter a screen.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "ProgressGame.hpp"

namespace zorva::test {

inline constexpr const char* kBootScene = R"(
object Progress
  component GameControl
    L1E = 1
    BL1E = 1
)";

// A level scene is reached by name only; this stands in for one.
inline constexpr const char* kLevelStub = "object Level\n";

class ScreenGame : public ProgressGame {
  public:
    explicit ScreenGame(double frame = 1.0 / 60) : ProgressGame("", 1, frame) {
        for (const auto& entry : std::filesystem::directory_iterator(FixturesDir() + "/screens")) {
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            AddScene(entry.path().stem().string(), text.str());
        }
        AddScene("Boot", kBootScene);
        engine.StartWith("Boot");
    }

    // Runs the frame at whose end the scene changes: the new one has loaded and
    // started, and had no frame of its own yet.
    void Enter(const std::string& scene) {
        engine.LoadScene(scene);
        Frames(1);
        if (engine.sceneName() != scene) throw std::runtime_error("did not enter " + scene);
    }

    // A tap on a screen control: it goes down in the next frame and comes up in the one after.
    void Tap(const std::string& path) {
        TapControl(path);
        Frames(2);
    }

    bool Shown(const std::string& path) { return Obj(path).shown(); }
};

}  // namespace zorva::test
