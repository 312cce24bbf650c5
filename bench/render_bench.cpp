// Drawing the shipped game (data/) with SDL's software renderer, the path a
// headless run and every screenshot take, on the 1280 x 720 canvas.
//
//   DrawShipped/title|menu|level|intro   one whole frame painted: reading the
//                          model into a draw list and painting every piece
//                          (intro: the title while its logo's letters pop in)
//   SceneSwitch/level|results   the longest frame (manual time) among the frame
//                          that opens the scene and the second after it, on a
//                          fresh game: loading included
//   SceneRounds            the game's screens visited round after round, half a
//                          second each: the memory the process holds after the
//                          first round and after the last
//   BuildDrawList          reading the model alone
//   MinimalFrame           what bench/minimal/minimal_sdl.cpp draws in a frame, on the
//                          same software surface: clear it and flush (the floor)
//   AnimatedFrame/scene/how   one game frame (the engine's step and its drawing, as a
//                          window drawn in software draws it) while something moves:
//                          the title's glowing logo, a won level's stars shining; `whole`
//                          paints every changed frame whole, `changes` only its changed
//                          places
//   IdleFrame/scene        the same frame on a screen left alone: the main menu, and a
//                          won level's end panel 45 s after the win (painted = share of
//                          frames that painted)
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "ShippedData.hpp"
#include "app/Components.hpp"
#include "backends/headless/HeadlessBackend.hpp"
#include "backends/sdl/DrawList.hpp"
#include "backends/sdl/Offscreen.hpp"
#include "backends/sdl/OffscreenBackend.hpp"
#include "engine/Audio.hpp"
#include "engine/Engine.hpp"
#include "model/GameControl.hpp"
#include "model/Session.hpp"
#include "play/LevelControllerScript.hpp"
#include "play/LevelLibrary.hpp"

namespace {

using namespace zorva;
using Clock = std::chrono::steady_clock;

const std::string& kData = bench::kShippedData;

struct SaveDir {
    std::filesystem::path path = std::filesystem::temp_directory_path() / "zorva-render-bench";
    SaveDir() {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~SaveDir() { std::filesystem::remove_all(path); }
};

// Level 1 Easy open with one letter hidden, as the mode button leaves it.
void ChooseLevel1Easy(Session& session) {
    GameControl& gc = session.Record();
    gc.Flag(Mode::Lev1E) = true;
    gc.MaxCount = 1;
}

void StepFor(Engine& engine, double seconds) {
    double until = engine.time() + seconds;
    while (engine.time() < until)
        engine.Step();
}

// The shipped game on a backend that does not draw, stopped in one scene.
struct ShippedScene {
    SaveDir save;
    HeadlessBackend backend;
    Session session;
    Engine engine{backend, bench::ShippedConfig(), GameClasses()};
    Offscreen canvas{1280, 720, bench::ShippedDrawing()};
    DrawList list;

    explicit ShippedScene(const std::string& which) {
        backend.SetPersistentDir(save.path.string());
        engine.Provide(session);
        InstallLevelLibrary(engine, kData);
        engine.StartWith("TitleScene");
        if (which == "title" || which == "intro") {
            // In the intro the third letter pops in; after it the logo glows until the menu.
            StepFor(engine, which == "intro" ? 1.0 : 3.2);
            return;
        }
        ChooseLevel1Easy(session);
        if (which == "menu") {
            engine.LoadScene("MainMenuScene");
            StepFor(engine, 2);
            return;
        }
        engine.LoadScene("A1");
        engine.Step();
        auto& level = *engine.Find("Level")->Get<LevelControllerScript>();
        while (!level.playGame)
            engine.Step();
    }

    void Draw() {
        list.Build(engine);
        canvas.Paint(list);
    }
};

const char* const kScenes[] = {"title", "menu", "level", "intro"};

void DrawShipped(benchmark::State& state) {
    ShippedScene s(kScenes[state.range(0)]);
    state.SetLabel(kScenes[state.range(0)]);
    s.Draw();  // pictures and text are made in the first frame that shows them
    for (auto _ : state)
        s.Draw();
    state.counters["items"] = static_cast<double>(s.list.items().size());
}
BENCHMARK(DrawShipped)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// A drawing backend that times its own part of each frame.
class TimedBackend : public OffscreenBackend {
  public:
    TimedBackend() : OffscreenBackend({1280, 720}, bench::ShippedDrawing()) {}
    void Present(Engine& engine) override {
        auto start = Clock::now();
        OffscreenBackend::Present(engine);
        lastPresent = std::chrono::duration<double>(Clock::now() - start).count();
    }
    double lastPresent = 0;
};

// Range 0: from the level selection into the first level; 1: from the level into the results.
void SceneSwitch(benchmark::State& state) {
    const bool results = state.range(0) == 1;
    state.SetLabel(results ? "results" : "level");
    double worstPresent = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SaveDir save;
        TimedBackend backend;
        backend.SetPersistentDir(save.path.string());
        Session session;
        Engine engine(backend, bench::ShippedConfig(), GameClasses());
        engine.Provide(session);
        InstallLevelLibrary(engine, kData);
        engine.StartWith("TitleScene");
        ChooseLevel1Easy(session);
        engine.LoadScene(results ? "A1" : "LevelSelectionScene");
        StepFor(engine, 2);
        engine.LoadScene(results ? "ResultsScene" : "A1");
        state.ResumeTiming();
        double worst = 0, present = 0;
        for (int frame = 0; frame < 60; ++frame) {
            auto start = Clock::now();
            engine.Step();
            double took = std::chrono::duration<double>(Clock::now() - start).count();
            if (took > worst) {
                worst = took;
                present = backend.lastPresent;
            }
        }
        state.SetIterationTime(worst);
        worstPresent = std::max(worstPresent, present);
    }
    state.counters["present_ms"] = worstPresent * 1000;  // drawing's share of the worst frame
}
BENCHMARK(SceneSwitch)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);

double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void SceneRounds(benchmark::State& state) {
    const char* const kRound[] = {
        "MainMenuScene", "LevelSelectionScene", "A1", "A2", "A3", "A4", "A5", "A6", "ResultsScene"};
    SaveDir save;
    TimedBackend backend;
    backend.SetPersistentDir(save.path.string());
    Session session;
    Engine engine(backend, bench::ShippedConfig(), GameClasses());
    engine.Provide(session);
    InstallLevelLibrary(engine, kData);
    engine.StartWith("TitleScene");
    ChooseLevel1Easy(session);
    double first = 0;
    for (auto _ : state) {
        for (const char* scene : kRound) {
            engine.LoadScene(scene);
            StepFor(engine, 0.5);
        }
        if (first == 0) first = ResidentMiB();
    }
    state.counters["first_MiB"] = first;
    state.counters["last_MiB"] = ResidentMiB();
}
BENCHMARK(SceneRounds)->Iterations(8)->Unit(benchmark::kMillisecond);

// Reading the model alone: what a frame costs before any pixel is touched.
void BuildDrawList(benchmark::State& state) {
    ShippedScene s("menu");
    for (auto _ : state) {
        s.list.Build(s.engine);
        benchmark::DoNotOptimize(s.list.items().data());
    }
}
BENCHMARK(BuildDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// A window drawn in software, without the window: the frame is painted into a canvas of
// the window's size when it changed, whole or only where it changed.
class SoftwareWindow : public HeadlessBackend {
  public:
    explicit SoftwareWindow(bool whole) : HeadlessBackend({1280, 720}), whole_(whole) {}
    void Present(Engine& engine) override {
        list_.Build(engine);
        if (!list_.changed()) return;
        if (whole_)
            canvas_.Paint(list_);
        else
            canvas_.PaintChanges(list_);
        list_.MarkPresented();
        ++paints;
    }
    uint64_t paints = 0;

  private:
    bool whole_;
    Offscreen canvas_{1280, 720, bench::ShippedDrawing()};
    DrawList list_;
};

// The shipped game on that window: the title glowing, or level A1 won in Level 1 Easy.
struct WindowGame {
    SaveDir save;
    SoftwareWindow backend;
    Session session;
    Engine engine{backend, bench::ShippedConfig(), GameClasses()};

    explicit WindowGame(bool whole) : backend(whole) {
        backend.SetPersistentDir(save.path.string());
        engine.Provide(session);
        InstallLevelLibrary(engine, kData);
        engine.StartWith("TitleScene");
    }

    void Menu() {
        ChooseLevel1Easy(session);
        engine.LoadScene("MainMenuScene");
        StepFor(engine, 3);
    }

    // Plays A1 as a child would, to the moment its end panel is up.
    void WinA1() {
        ChooseLevel1Easy(session);
        engine.LoadScene("A1");
        engine.Step();
        auto& level = *engine.Find("Level")->Get<LevelControllerScript>();
        auto& voice = *engine.Find("Level")->Get<AudioPlayer>();
        while (!level.playGame)
            engine.Step();
        const auto hidden = static_cast<int32_t>(level.count.size());
        while (level.CompleteCount < hidden) {
            while (voice.IsPlaying())
                engine.Step();
            const std::string& want = level.word
                                          .at(static_cast<size_t>(level.count.at(
                                              static_cast<size_t>(level.CompleteCount))))
                                          ->object()
                                          .name();
            for (Object* copy : engine.FindWithTag("Clone"))
                if (copy->name() == want) {
                    backend.Tap(engine.WorldToScreen(copy->position));
                    break;
                }
            engine.Step();
        }
        while (level.canvas->opacity < 1)
            engine.Step();
    }
};

void MinimalFrame(benchmark::State& state) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(target, 217, 240, 255, 255);
        SDL_RenderClear(target);
        SDL_RenderFlush(target);
    }
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
}
BENCHMARK(MinimalFrame)->Unit(benchmark::kMillisecond);

// Range 0: the title, 1: the end panel; range 1: 0 whole, 1 changes.
void AnimatedFrame(benchmark::State& state) {
    const bool panel = state.range(0) == 1, whole = state.range(1) == 0;
    state.SetLabel(std::string(panel ? "end-panel" : "title") + (whole ? "/whole" : "/changes"));
    WindowGame game(whole);
    if (panel) {
        game.WinA1();
        StepFor(game.engine, 1.5);  // the stars have popped in and shine
    } else {
        // The intro is over and the logo glows; the title stays, its timer's menu held back.
        game.engine.AddSceneGate([](const std::string&) { return false; });
        StepFor(game.engine, 3.2);
    }
    uint64_t paints = game.backend.paints;
    for (auto _ : state)
        game.engine.Step();
    state.counters["painted"] =
        static_cast<double>(game.backend.paints - paints) / static_cast<double>(state.iterations());
}
// The end panel's stars shine for 4.5 s: 240 frames stay within it.
BENCHMARK(AnimatedFrame)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Iterations(240)
    ->Unit(benchmark::kMillisecond);

// Range 0: the main menu, 1: a won level's end panel 45 s after the win.
void IdleFrame(benchmark::State& state) {
    const bool panel = state.range(0) == 1;
    state.SetLabel(panel ? "end-panel-45s" : "menu");
    WindowGame game(false);
    if (panel) {
        game.WinA1();
        StepFor(game.engine, 45);
    } else {
        game.Menu();
    }
    uint64_t paints = game.backend.paints;
    for (auto _ : state)
        game.engine.Step();
    state.counters["painted"] =
        static_cast<double>(game.backend.paints - paints) / static_cast<double>(state.iterations());
}
BENCHMARK(IdleFrame)->DenseRange(0, 1)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
