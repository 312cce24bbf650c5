// A level left on its end panel with the hint still wanted: one more hint
// routine starts every frame and each lives about four minutes. Ten minutes of
// game time at 60 frames a second; reports the median and worst frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "LevelBench.hpp"
#include "play/LevelControllerScript.hpp"

namespace {

using namespace zorva;

void LevelEndWithHint(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "zorva-level-bench";
    bench::WriteLevelData(dir);

    for (auto _ : state) {
        bench::LevelInA1 game(dir.string(), dir.string());
        Engine& engine = game.engine;
        HeadlessBackend& backend = game.backend;
        auto& level = *engine.Find("Level")->Get<LevelControllerScript>();
        // Wait for the hint, then find the letter: the level ends with the hint still set.
        while (!level.flashing)
            engine.Step();
        Vec2 at;
        for (Object* copy : engine.FindWithTag("Clone"))
            if (copy->name() == level.firstLetter->object().name()) at = copy->position;
        backend.Tap(engine.WorldToScreen(at));
        while (level.Finishedtime <= 0)
            engine.Step();

        constexpr int kFrames = 10 * 60 * 60;
        std::vector<double> cost;
        cost.reserve(kFrames);
        size_t peak = 0;
        Scheduler& routines = engine.SchedulerFor(*engine.Find("Level"));
        for (int i = 0; i < kFrames; ++i) {
            auto t0 = std::chrono::steady_clock::now();
            engine.Step();
            auto t1 = std::chrono::steady_clock::now();
            cost.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            peak = std::max(peak, routines.Live());
        }
        std::sort(cost.begin(), cost.end());
        state.counters["median_us"] = cost[cost.size() / 2];
        state.counters["p99_us"] = cost[cost.size() * 99 / 100];
        state.counters["worst_us"] = cost.back();
        state.counters["live_routines_end"] = static_cast<double>(routines.Live());
        state.counters["live_routines_peak"] = static_cast<double>(peak);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(LevelEndWithHint)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
