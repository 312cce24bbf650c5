// Loading a scene whose animator has many states and transitions: the cost per
// state should stay the same from 10k to 60k states (the format allows 100k list
// items). Compare time/state across the sizes, or read the fitted complexity.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "app/Components.hpp"
#include "backends/headless/HeadlessBackend.hpp"
#include "engine/Controls.hpp"
#include "engine/SceneLoader.hpp"

namespace zorva {
namespace {

// One object with an Animator of `states` states in a chain, each with a timed
// transition to the next and one on a parameter back to the first.
std::string ChainScene(int states) {
    std::ostringstream o;
    o << "object Chain\n  component Animator\n    parameters = [\"back\"]\n    states = [\n";
    for (int i = 0; i < states; ++i)
        o << "      \"S" << i << ":0.5\",\n";
    o << "    ]\n    transitions = [\n";
    for (int i = 0; i + 1 < states; i += 2)
        o << "      \"S" << i << " -> S" << i + 1 << "\",\n      \"S" << i + 1
          << " -> S0 if back\",\n";
    o << "    ]\n";
    return o.str();
}

void BM_AnimatorSceneLoad(benchmark::State& state) {
    const int states = static_cast<int>(state.range(0));
    const std::string text = ChainScene(states);
    HeadlessBackend backend({1280, 720}, 1.0 / 60);
    Engine engine(backend, EngineConfig{}, GameClasses());
    for (auto _ : state) {
        auto scene = BuildScene(engine, "Chain", text, "Chain.scene");
        benchmark::DoNotOptimize(scene);
    }
    state.SetComplexityN(states);
    state.counters["states"] = states;
    state.counters["per_state"] = benchmark::Counter(
        static_cast<double>(states),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AnimatorSceneLoad)
    ->Arg(10000)
    ->Arg(40000)
    ->Arg(60000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace zorva
