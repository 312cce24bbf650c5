/*
 * Writes one tab-separated line of timings per frame while standing in front of another backend.
 * BeginFrame takes the starting times, Present passes the call on and times it, and EndFrame works
 * out the differences and writes the line, so they must come in that order.
 */
#include "app/FrameLog.hpp"

#include <ctime>
#include <ostream>

namespace zorva {

namespace {
int64_t Read(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// Drops the remainder: 1999 ns gives 1.
int64_t Micros(int64_t ns) { return ns / 1000; }
}  // namespace

FrameClocks FrameClocks::System() {
    // The second clock counts the calling thread's CPU time, so BeginFrame and EndFrame must run
    // on the same thread.
    return {[] { return Read(CLOCK_MONOTONIC); }, [] { return Read(CLOCK_THREAD_CPUTIME_ID); }};
}

FrameLog::FrameLog(Backend& inner, std::ostream& out, FrameClocks clocks)
    : inner_(inner), out_(out), clocks_(std::move(clocks)) {
    out_ << "# frame\tend_ns\tstep_us\tupdate_us\tpresent_us\tcpu_us\tinterval_us\topened\tscene"
            "\tshown\n";
}

void FrameLog::BeginFrame() {
    begin_ = clocks_.wall();
    beginCpu_ = clocks_.cpu();
    presented_ = false;
    if (shown_) shownBefore_ = shown_();
}

void FrameLog::Present(Engine& engine) {
    presentBegin_ = clocks_.wall();
    inner_.Present(engine);
    presentEnd_ = clocks_.wall();
    presented_ = true;
}

void FrameLog::EndFrame(const Engine& engine) {
    int64_t end = clocks_.wall();
    int64_t cpu = clocks_.cpu() - beginCpu_;
    // A frame that drew nothing was all update.
    int64_t update = (presented_ ? presentBegin_ : end) - begin_;
    // Present from 4 to 9 ms in a 10 ms frame gives update 4, present 5 and step 10.
    int64_t present = presented_ ? presentEnd_ - presentBegin_ : 0;
    // A negative lastEnd_ means no earlier frame to measure from.
    int64_t interval = lastEnd_ < 0 ? 0 : end - lastEnd_;
    lastEnd_ = end;
    bool opened = engine.sceneSerial() != serial_;
    serial_ = engine.sceneSerial();
    bool shown = shown_ ? shown_() != shownBefore_ : presented_;
    out_ << engine.frame() << '\t' << end << '\t' << Micros(end - begin_) << '\t' << Micros(update)
         << '\t' << Micros(present) << '\t' << Micros(cpu) << '\t' << Micros(interval) << '\t'
         << (opened ? 1 : 0) << '\t' << engine.sceneName() << '\t' << (shown ? 1 : 0) << '\n';
}

}  // namespace zorva
