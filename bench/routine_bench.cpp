// Per-frame cost of the routine scheduler at 60 frames a second.
#include "engine/Routine.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace zorva {
namespace {

// Game time of a frame. `exact` keeps the clock in integer ticks of 2^-20 s, so time + 2.0
// lands exactly on the frame 120 later; with frame / 60.0 a 2 s wait now and then rounds
// one frame late, and routines started apart drift into the same frames over time.
double FrameTime(uint64_t frame, bool exact) {
    if (!exact) return static_cast<double>(frame) / 60.0;
    constexpr uint64_t kTicks = uint64_t{1} << 20;
    return static_cast<double>(frame * kTicks / 60) / kTicks;
}

using Clock = std::chrono::steady_clock;

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// Median, 99th percentile and worst of the frame samples, in microseconds.
void ReportFrames(benchmark::State& state, std::vector<double>& us) {
    if (us.empty()) return;
    std::sort(us.begin(), us.end());
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[us.size() * 99 / 100];
    state.counters["worst_us"] = us.back();
}

Routine Loop(double offset, double period) {
    co_await Wait{offset};
    for (;;)
        co_await Wait{period};
}

// N routines waiting 2 s each, wake times spread evenly: about N / 120 are due every frame.
// Second argument: 1 for the tick clock, 0 for frame / 60.0.
void BM_SpreadLoops(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool exact = state.range(1) != 0;
    Scheduler sched;
    int owner = 0;
    for (int i = 0; i < count; ++i)
        sched.Start(Loop(2.0 * i / count, 2.0), &owner, 0.0, 0);
    uint64_t frame = 0;
    for (; frame < 240; ++frame)
        sched.ResumeDue(FrameTime(frame, exact), frame);

    std::vector<double> us;
    us.reserve(1 << 20);
    for (auto _ : state) {
        ++frame;
        double now = FrameTime(frame, exact);
        auto start = Clock::now();
        sched.ResumeDue(now, frame);
        auto end = Clock::now();
        if (us.size() < us.capacity()) us.push_back(Micros(end - start));
    }
    state.counters["live"] = static_cast<double>(sched.Live());
    ReportFrames(state, us);
}
BENCHMARK(BM_SpreadLoops)
    ->Args({1000, 1})
    ->Args({15000, 1})
    ->Args({60000, 1})
    ->Args({15000, 0})
    ->Unit(benchmark::kMicrosecond);

// A crowd with nothing due: a frame must cost next to nothing whatever the count.
void BM_NothingDue(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Scheduler sched;
    int owner = 0;
    const double never = std::numeric_limits<double>::infinity();
    for (int i = 0; i < count; ++i)
        sched.Start(Loop(never, 2.0), &owner, 0.0, 0);
    uint64_t frame = 0;
    for (auto _ : state) {
        ++frame;
        sched.ResumeDue(FrameTime(frame, true), frame);
    }
    state.counters["live"] = static_cast<double>(sched.Live());
}
BENCHMARK(BM_NothingDue)->Arg(15000)->Unit(benchmark::kNanosecond);

// Waits, over and over, for the frame counter to come round to its offset: every routine
// is checked every frame, and about N / 120 hold in each.
Routine Watch(const uint64_t& frame, uint64_t offset) {
    for (;;)
        co_await WaitUntil([&frame, offset] { return frame % 120 == offset; });
}

// N condition waiters, and beside them a crowd of time waits with nothing due (second
// argument): a frame costs one check per condition, whatever the crowd.
void BM_ConditionWaiters(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int crowd = static_cast<int>(state.range(1));
    Scheduler sched;
    int owner = 0;
    uint64_t frame = 0;
    for (int i = 0; i < count; ++i)
        sched.Start(Watch(frame, static_cast<uint64_t>(i) % 120), &owner, 0.0, 0);
    const double never = std::numeric_limits<double>::infinity();
    for (int i = 0; i < crowd; ++i)
        sched.Start(Loop(never, 2.0), &owner, 0.0, 0);

    std::vector<double> us;
    us.reserve(1 << 20);
    for (auto _ : state) {
        ++frame;
        auto start = Clock::now();
        sched.ResumeDue(FrameTime(frame, true), frame);
        auto end = Clock::now();
        if (us.size() < us.capacity()) us.push_back(Micros(end - start));
    }
    state.counters["live"] = static_cast<double>(sched.Live());
    ReportFrames(state, us);
}
BENCHMARK(BM_ConditionWaiters)
    ->Args({1000, 0})
    ->Args({15000, 0})
    ->Args({1000, 15000})
    ->Unit(benchmark::kMicrosecond);

std::array<float, 26> letterTints;

Routine Hint(float& tint, int iterations) {
    for (int i = 0; i < iterations; ++i) {
        tint = i % 2 ? 1.0f : 0.4f;
        co_await Wait{2.0};
    }
}

// A hint routine started every frame, each living 120 waits of 2 s, for 10 minutes of game
// time. A frame's cost is the Start plus the ResumeDue. Argument: the clock, as above.
void BM_HintPattern(benchmark::State& state) {
    const bool exact = state.range(0) != 0;
    constexpr uint64_t kFrames = 10 * 60 * 60;
    std::vector<double> us;
    us.reserve(kFrames * 4);
    size_t peakLive = 0;
    for (auto _ : state) {
        std::optional<Scheduler> sched(std::in_place);
        for (uint64_t frame = 0; frame < kFrames; ++frame) {
            double now = FrameTime(frame, exact);
            float& tint = letterTints[frame % letterTints.size()];
            auto start = Clock::now();
            sched->Start(Hint(tint, 120), &tint, now, frame);
            sched->ResumeDue(now, frame);
            auto end = Clock::now();
            us.push_back(Micros(end - start));
            peakLive = std::max(peakLive, sched->Live());
        }
        benchmark::ClobberMemory();
        state.PauseTiming();  // tearing down the scene is not a frame
        sched.reset();
        state.ResumeTiming();
    }
    state.counters["peak_live"] = static_cast<double>(peakLive);
    ReportFrames(state, us);
}
BENCHMARK(BM_HintPattern)->Arg(1)->Arg(0)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorva
