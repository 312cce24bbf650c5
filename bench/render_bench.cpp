// One frame's drawing on the logical canvas with SDL's software renderer, the
// path a headless run and every screenshot take: the grid layout pass, reading
// the model into a draw list, and painting it into a 1280 x 720 surface.
// Scenes are the end-to-end fixtures: a level with its letters on screen, and
// the level selection with its grid, labels and pictures.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "platform/Engine.hpp"
#include "platform/headless/HeadlessBackend.hpp"
#include "platform/sdl/DrawList.hpp"
#include "platform/sdl/Offscreen.hpp"
#include "play/LevelControllerScript.hpp"
#include "progress/GameControl.hpp"

namespace {

using namespace zorva;

const std::string kFixtures = std::string(ZORVA_SOURCE_DIR) + "/tests/fixtures/e2e";

// A game in one of the fixture scenes, in Level 1 Easy, with drawing set up.
struct DrawnScene {
    HeadlessBackend backend;
    std::filesystem::path save = std::filesystem::temp_directory_path() / "zorva-render-bench";
    Engine engine{backend, Config()};
    Offscreen canvas{1280, 720, Drawing()};
    DrawList list;

    static EngineConfig Config() {
        EngineConfig config;
        config.dataDir = kFixtures;
        config.seed = 7;
        return config;
    }
    static RendererConfig Drawing() {
        RendererConfig config;
        config.dataDir = kFixtures;
        config.fontFiles = {std::string(ZORVA_SOURCE_DIR) + "/data/fonts/Andika-Regular.ttf"};
        return config;
    }
    explicit DrawnScene(const std::string& scene) {
        std::filesystem::create_directories(save);
        backend.SetPersistentDir(save.string());
        engine.StartWith("TitleScene");
        GameControl& gc = *GameControl::control;
        gc.Flag(Mode::Lev1E) = true;
        gc.MaxCount = 1;
        engine.LoadScene(scene);
        engine.Step();
    }
    ~DrawnScene() { std::filesystem::remove_all(save); }

    void Draw() {
        list.Build(engine);
        canvas.Paint(list);
    }
};

void DrawLevelFrame(benchmark::State& state) {
    DrawnScene s("A1");
    auto& level = *s.engine.Find("Level")->Get<LevelControllerScript>();
    while (!level.playGame)
        s.engine.Step();
    s.Draw();  // pictures and text are loaded once, in the first frame that shows them
    for (auto _ : state)
        s.Draw();
    state.counters["items"] = static_cast<double>(s.list.items().size());
}
BENCHMARK(DrawLevelFrame)->Unit(benchmark::kMillisecond);

void DrawLevelSelectionFrame(benchmark::State& state) {
    DrawnScene s("LevelSelectionScene");
    s.Draw();
    for (auto _ : state)
        s.Draw();
    state.counters["items"] = static_cast<double>(s.list.items().size());
}
BENCHMARK(DrawLevelSelectionFrame)->Unit(benchmark::kMillisecond);

// Reading the model alone: what a frame costs before any pixel is touched.
void BuildDrawList(benchmark::State& state) {
    DrawnScene s("LevelSelectionScene");
    for (auto _ : state) {
        s.list.Build(s.engine);
        benchmark::DoNotOptimize(s.list.items().data());
    }
}
BENCHMARK(BuildDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
