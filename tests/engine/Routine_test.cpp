/*
 * Checks a coroutine scheduler by running small routines under a clock that the tests set by hand.
 * A routine is handed over with Start, runs at once up to its first await, and goes on only when a
 * ResumeDue call for a later frame finds its time reached or its condition true. The routines
 * report through references to a test's locals: letters in a string, resume frames, and counters
 * raised when their frames are destroyed. CancelOwner and the scheduler's own destruction end them
 * early, while Live, Queued and Watched show what the scheduler still holds. Those locals must
 * outlive the frames that write to them, so some tests cancel what is left before they return.
 */
#include "engine/Routine.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zorva {
namespace {

using Owner = Scheduler::Owner;

// Counts its own destruction: tells whether a routine's frame is gone.
struct Counted {
    // A pointer rather than a value, since the count has to outlive the frame that the object dies
    // with.
    int* destroyed;
    ~Counted() { ++*destroyed; }
};

Routine Steps(std::string& out, double wait) {
    out += '1';
    // Wait is awaited once with braces and once with parentheses, so both spellings have to
    // compile and behave alike.
    co_await Wait{wait};
    out += '2';
    co_await Wait(wait);
    out += '3';
}

Routine Tagged(std::string& out, char tag, double wait) {
    co_await Wait{wait};
    out += tag;
}

// Waits a frame at a time; bounded so that a scheduler resuming it within one call fails
// the test instead of hanging it.
Routine Spin(int& count) {
    // The count goes up before each wait: it reads 1 after the start and n + 1 after n resumes.
    // Tests use it to tell how many frames reached the routine.
    while (++count < 1000)
        co_await Wait{0};
}

// Waits, then records `ran`; `destroyed` counts the frame's end either way.
Routine Guarded(int& destroyed, bool& ran, double wait) {
    // A local is built only once the body runs, so this counts frames that were started. Token,
    // passed as a parameter, covers frames that never were.
    Counted local{&destroyed};
    co_await Wait{wait};
    ran = true;
}

// Drives one scheduler frame by frame; `now` is set by the test.
class RoutineTest : public ::testing::Test {
  protected:
    // Passes the fixture's current time and frame, so a routine's first wait counts from the last
    // Step. Without an owner it is filed under nullptr, which CancelOwner(nullptr) reaches.
    void Start(Routine routine, Owner owner = nullptr) {
        sched.Start(std::move(routine), owner, now, frame);
    }
    void Step(double dt) { StepTo(now + dt); }
    // The frame goes up before the resume, because a wait begun in a frame cannot end in that same
    // frame. The time may stay as it was, which is how a paused clock is played.
    void StepTo(double time) {
        ++frame;
        now = time;
        sched.ResumeDue(now, frame);
    }

    std::vector<std::string> logged;
    // Declared after `logged`, so it is destroyed first and its callback never writes to a dead
    // vector. A test's own locals die earlier still, before the fixture: a routine whose
    // destructor touches them has to be cancelled inside the test.
    Scheduler sched{[this](const std::string& line) { logged.push_back(line); }};
    double now = 0;
    uint64_t frame = 0;
};

TEST_F(RoutineTest, IsLazyMoveOnlyAndRunsAtStartUpToItsFirstWait) {
    std::string out;
    Routine routine = Steps(out, 1.0);
    EXPECT_TRUE(routine);
    EXPECT_EQ(out, "");

    Start(std::move(routine));
    EXPECT_FALSE(routine);  // NOLINT(bugprone-use-after-move): moved-from is empty
    EXPECT_EQ(out, "1");
    EXPECT_EQ(sched.Live(), 1u);

    sched.ResumeDue(now, frame);  // same frame: nothing
    EXPECT_EQ(out, "1");
    Step(1.0);
    EXPECT_EQ(out, "12");
    // The second wait counts from the resume at 1.0, so it ends at 2.0.
    Step(1.0);
    EXPECT_EQ(out, "123");
    EXPECT_EQ(sched.Live(), 0u);
}

// Moves into a routine's frame as a parameter and counts when the frame lets it go.
struct Token {
    int* released;
    explicit Token(int* counter) : released(counter) {}
    // Empties the source, so of all the objects a token is moved through only the last one counts.
    // The temporary at the call dies without raising the counter.
    Token(Token&& other) noexcept : released(std::exchange(other.released, nullptr)) {}
    ~Token() {
        if (released) ++*released;
    }
};

// The unnamed parameter still lives in the coroutine's frame until that frame is destroyed. `ran`
// is set before the first wait, so it tells whether the body was entered at all.
Routine Holds(Token, bool& ran) {
    ran = true;
    co_await Wait{0};
}

TEST_F(RoutineTest, UnstartedRoutinesDestroyTheirFrames) {
    int released = 0;
    bool ran = false;
    {
        Routine a = Holds(Token(&released), ran);
        Routine b = Holds(Token(&released), ran);
        EXPECT_EQ(released, 0);
        a = std::move(b);  // drops a's old frame
        EXPECT_EQ(released, 1);
        Routine empty;
        Start(std::move(empty));  // ignored
    }
    // The first release was a's old frame; the second is b's frame, which `a` took over and drops
    // at the end of the block. The moved-from `b` and `empty` have nothing to drop.
    EXPECT_EQ(released, 2);
    EXPECT_FALSE(ran);
    EXPECT_EQ(sched.Live(), 0u);

    Start(Holds(Token(&released), ran));  // the frame now belongs to the scheduler
    EXPECT_TRUE(ran);
    EXPECT_EQ(released, 2);
    // The null owner works like any other key: it cancels what was started without an owner.
    sched.CancelOwner(nullptr);
    EXPECT_EQ(released, 3);
}

// The frame is taken by reference so that the value stored is the one current at the resume, not
// the one at the start.
Routine WaitOnce(double seconds, uint64_t& resumedAt, const uint64_t& frame) {
    co_await Wait{seconds};
    resumedAt = frame;
}

TEST(RoutineWait, ResumesInTheFirstLaterFrameWhoseTimeHasReachedTheWake) {
    constexpr uint64_t kNever = std::numeric_limits<uint64_t>::max();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The division gives exactly 1.0 at frame 60. A wait of 1 + 1/3e6 is not yet over there and
    // ends at 61, while an excess of 1e-9, far below half of 1/3e6, must still end at 60.
    auto at60 = [](uint64_t f) { return static_cast<double>(f) / 60.0; };
    struct Case {
        const char* name;
        double seconds;
        std::function<double(uint64_t)> clock;  // game time of each frame
        uint64_t startFrame, expected;
    };
    const Case cases[] = {
        {"one second", 1.0, at60, 0, 60},
        {"a tick over one second", 1.0 + 1.0 / 3e6, at60, 0, 61},
        {"less than half a tick over one second", 1.0 + 1e-9, at60, 0, 60},
        {"started mid-run", 1.0, at60, 30, 90},
        {"zero is the next frame", 0.0, at60, 5, 6},
        {"negative is the next frame", -3.0, at60, 5, 6},
        {"NaN is the next frame", nan, at60, 5, 6},
        {"zero while paused is still the next frame", 0.0, [](uint64_t) { return 7.0; }, 5, 6},
        {"paused for 100 frames stretches the wait", 1.0,
         [](uint64_t f) {
             // The clock runs to 0.5, stands there through frame 129 and goes on from 0.5 at frame
             // 130 without a jump. It reaches 1.0 when (f - 100) / 60 = 1, at frame 160.
             return f < 30    ? static_cast<double>(f) / 60.0
                    : f < 130 ? 0.5
                              : static_cast<double>(f - 100) / 60.0;
         },
         0, 160},
        {"paused for good never wakes", 1.0,
         [](uint64_t f) { return f < 10 ? static_cast<double>(f) / 60.0 : 0.5; }, 0, kNever},
        {"one long frame covers it", 3.0,
         [](uint64_t f) { return f == 0 ? 0.0 : 10.0 + static_cast<double>(f); }, 0, 1},
        {"infinite never wakes", inf, at60, 0, kNever},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scheduler sched;
        uint64_t frame = c.startFrame, resumedAt = kNever;
        sched.Start(WaitOnce(c.seconds, resumedAt, frame), nullptr, c.clock(frame), frame);
        // The first pass repeats the start frame, so even a zero wait must not end there. A
        // routine still waiting after 600 frames counts as never woken, and its resumedAt keeps
        // kNever.
        for (; frame < c.startFrame + 600; ++frame)
            sched.ResumeDue(c.clock(frame), frame);
        EXPECT_EQ(resumedAt, c.expected);
        EXPECT_EQ(sched.Live(), c.expected == kNever ? 1u : 0u);
    }
}

// The engine's clock is whole ticks; its time in seconds is a double. A wait added to that
// double could land a hair past the frame it should end on, and wake a frame late.
TEST(RoutineWait, WholeSecondWaitsOnTheTickClockEndExactlyHoweverLongTheGameHasRun) {
    constexpr int64_t kFrameTicks = kTicksPerSecond / 60;
    constexpr uint64_t kFrames = 20'000;
    Scheduler sched;
    std::vector<uint64_t> woke(kFrames, 0);
    // The coroutine lambda captures nothing and takes everything as parameters. Captures would
    // stay in the closure object instead of being copied into the coroutine's frame.
    auto waitTwo = [](uint64_t& at, const uint64_t& frame) -> Routine {
        co_await Wait{2.0};
        at = frame;
    };
    uint64_t frame = 0;
    // One routine starts in each of the first 20,000 frames, so the wait begins at as many clock
    // values. The 200 further frames let the last one end: started in frame 19,999, it is due in
    // 20,119.
    for (; frame < kFrames + 200; ++frame) {
        double now = ToSeconds(static_cast<int64_t>(frame) * kFrameTicks);
        sched.ResumeDue(now, frame);
        if (frame < kFrames) sched.Start(waitTwo(woke[frame], frame), nullptr, now, frame);
    }
    // Counts every wake that is not exactly 120 frames after its start, early ones included.
    // Summing them gives one failure message instead of thousands.
    uint64_t late = 0;
    for (uint64_t f = 0; f < kFrames; ++f)
        late += woke[f] != f + 120;
    EXPECT_EQ(late, 0u);
}

TEST_F(RoutineTest, AWaitInsideAResumeIsNeverResumedInTheSameCall) {
    int count = 0;
    Start(Spin(count));
    EXPECT_EQ(count, 1);
    sched.ResumeDue(now, frame);
    EXPECT_EQ(count, 1);
    for (int i = 0; i < 5; ++i)
        Step(0.0);  // the clock is paused; frames still pass
    // One from the start and one for each of the five steps. The repeated ResumeDue below has the
    // same frame number and must add nothing.
    EXPECT_EQ(count, 6);
    sched.ResumeDue(now, frame);  // called twice for one frame
    EXPECT_EQ(count, 6);
}

TEST_F(RoutineTest, EqualWakeTimesGoInTheOrderTheyBeganWaiting) {
    std::string out;
    Start(Tagged(out, 'A', 1.0));  // every wake below is 1.0 except E's 0.75
    Start(Tagged(out, 'D', 1.0));
    Step(0.25);
    Start(Tagged(out, 'C', 0.75));
    Step(0.25);
    Start(Tagged(out, 'B', 0.5));
    Start(Tagged(out, 'E', 0.25));
    Step(0.25);
    EXPECT_EQ(out, "E");
    Step(0.25);
    EXPECT_EQ(out, "EADCB");
}

// `id` is also the index into `resumedAt`, so the vector must have its full size before the first
// routine starts.
Routine Recorded(std::vector<int>& order, std::vector<uint64_t>& resumedAt, int id, double wait,
                 const uint64_t& frame, int& destroyed) {
    Counted local{&destroyed};
    co_await Wait{wait};
    order.push_back(id);
    resumedAt[id] = frame;
}

TEST_F(RoutineTest, ManyRoutinesResumeInWakeOrderInTheirDueFramesAndCancelledOnesNever) {
    constexpr int kCount = 3000, kLate = kCount / 3;
    constexpr uint64_t kCancelFrame = 120, kNever = std::numeric_limits<uint64_t>::max();
    // Each element holds its own address, which gives three distinct owner keys without any other
    // objects.
    Owner owners[3] = {&owners[0], &owners[1], &owners[2]};
    std::vector<double> waits(kCount);
    uint32_t seed = 12345;
    for (double& w : waits) {
        // The fixed seed makes every run use the same waits, and unsigned arithmetic wraps without
        // undefined behaviour.
        seed = seed * 1664525u + 1013904223u;
        w = (seed >> 8) % 48 / 8.0;  // 0 to 5.875 in eighths: exact, and many equal wakes
    }

    std::vector<int> order;
    std::vector<uint64_t> resumedAt(kCount + kLate, kNever);
    int destroyed = 0;
    for (int i = 0; i < kCount; ++i) {
        Start(Recorded(order, resumedAt, i, waits[i], frame, destroyed), owners[i % 3]);
    }
    // The longest wait, 5.875 seconds, is due at frame 353 (352.5 rounded up), so 400 frames cover
    // them all. The late routines wait 100 seconds and cannot come due here.
    while (frame < 400) {
        // The time is worked out from the frame number instead of being added up, so no rounding
        // error gathers over the run.
        StepTo(static_cast<double>(frame + 1) / 60.0);
        if (frame == kCancelFrame) {
            sched.CancelOwner(owners[2]);
            // These reuse the cancelled slots; the old queue entries must not wake them.
            for (int i = kCount; i < kCount + kLate; ++i) {
                Start(Recorded(order, resumedAt, i, 100.0, frame, destroyed), owners[0]);
            }
        }
    }

    std::vector<int> expectedOrder;
    std::vector<uint64_t> expectedAt(kCount + kLate, kNever);
    int cancelled = 0;
    for (int i = 0; i < kCount; ++i) {
        // The first frame whose time has reached the wait: 0.125 * 60 = 7.5 gives frame 8. A zero
        // wait would give 0, but frame 1 is the earliest that can resume it.
        uint64_t due = std::max<uint64_t>(1, static_cast<uint64_t>(std::ceil(waits[i] * 60)));
        // The cancel comes after frame 120 has been resumed, so the third owner's routines due in
        // that frame have still run. Only later ones are lost.
        if (i % 3 == 2 && due > kCancelFrame) {
            ++cancelled;
        } else {
            expectedOrder.push_back(i);
            expectedAt[i] = due;
        }
    }
    // All of them began waiting at time 0, so equal waits must resume in the order they were
    // started. A stable sort keeps that order.
    std::stable_sort(expectedOrder.begin(), expectedOrder.end(),
                     [&](int a, int b) { return waits[a] < waits[b]; });
    EXPECT_EQ(order, expectedOrder);
    EXPECT_EQ(resumedAt, expectedAt);
    // Finished and cancelled routines both count here, each once. The late ones are still alive.
    EXPECT_EQ(destroyed, kCount);
    EXPECT_EQ(sched.Live(), static_cast<size_t>(kLate));
    EXPECT_GT(cancelled, 100);
    // The late ones still wait, counting into this test's locals: they go before those do.
    sched.CancelOwner(owners[0]);
    EXPECT_EQ(destroyed, kCount + kLate);
}

Routine Failing(int& destroyed, int waitsFirst, bool standard, bool inCondition) {
    Counted local{&destroyed};
    for (int i = 0; i < waitsFirst; ++i)
        co_await Wait{0};
    // Both paths throw; the bool return type is there so that the same lambda can serve as a
    // condition for WaitUntil.
    auto fail = [standard]() -> bool {
        if (standard) throw std::runtime_error("boom");
        throw 7;
    };
    if (inCondition) co_await WaitUntil(fail);
    fail();
}

TEST_F(RoutineTest, AnEscapingExceptionEndsOnlyThatRoutineAndIsLoggedOnce) {
    struct Case {
        const char* name;
        int waitsFirst;
        bool standard;
        const char* line;
        bool inCondition = false;
    };
    const Case cases[] = {
        {"while starting", 0, true, "routine failed: boom"},
        {"while resumed", 2, true, "routine failed: boom"},
        {"not a std::exception", 1, false, "routine failed: unknown exception"},
        {"in a condition", 1, true, "routine failed: boom", true},
        {"in a condition, not a std::exception", 0, false, "routine failed: unknown exception",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logged.clear();
        int destroyed = 0, before = 0, after = 0;
        Start(Spin(before));
        Start(Failing(destroyed, c.waitsFirst, c.standard, c.inCondition));
        Start(Spin(after));
        // Four steps are enough for the slowest cases, which fail in the second. The spinners
        // started before and after the failing routine each reach 1 + 4 = 5, so neither missed a
        // frame.
        for (int i = 0; i < 4; ++i)
            Step(1.0 / 60);
        EXPECT_EQ(logged, std::vector<std::string>{c.line});
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(before, 5);
        EXPECT_EQ(after, 5);
        EXPECT_EQ(sched.Live(), 2u);
        // The two spinners refer to `before` and `after`, which end with this pass of the loop.
        // Left alive, they would write to dead variables in the next case's steps.
        sched.CancelOwner(nullptr);
    }
}

TEST_F(RoutineTest, CancelOwnerDestroysOnlyThatOwnersFrames) {
    int owner1 = 0, owner2 = 0, unknown = 0;
    int destroyed = 0;
    bool ran[4] = {};
    Start(Guarded(destroyed, ran[0], 3.0), &owner1);
    Start(Guarded(destroyed, ran[1], 1.0), &owner1);  // ends first, from the middle of the list
    Start(Guarded(destroyed, ran[2], 5.0), &owner1);
    Start(Guarded(destroyed, ran[3], 2.0), &owner2);
    Step(1.5);
    EXPECT_TRUE(ran[1]);
    EXPECT_EQ(destroyed, 1);

    sched.CancelOwner(&unknown);
    EXPECT_EQ(sched.Live(), 3u);
    sched.CancelOwner(&owner1);
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(sched.Live(), 1u);
    sched.CancelOwner(&owner1);
    EXPECT_EQ(destroyed, 3);

    // Ends at 11.5, past the wakes at 3.0 and 5.0 of the cancelled routines, so a stale queue
    // entry would show. Only the other owner's routine, due at 2.0, may run.
    for (int i = 0; i < 10; ++i)
        Step(1.0);
    EXPECT_FALSE(ran[0]);
    EXPECT_FALSE(ran[2]);
    EXPECT_TRUE(ran[3]);
    EXPECT_EQ(destroyed, 4);
}

TEST_F(RoutineTest, CancelledLongWaitsDoNotPileUpInTheQueue) {
    int destroyed = 0;
    bool ran = false;
    int keep = 0;
    Start(Guarded(destroyed, ran, 1e9), &keep);
    std::vector<int> owners(100);
    // None of these waits comes due, so time alone would never take their entries out of the
    // queue. Without a cleanup, 200 rounds of 100 would leave about 20,000 entries.
    for (int round = 0; round < 200; ++round) {
        for (int& o : owners)
            Start(Guarded(destroyed, ran, 1e9), &o);
        for (int& o : owners)
            sched.CancelOwner(&o);
        Step(1.0 / 60);
    }
    EXPECT_EQ(destroyed, 200 * 100);
    EXPECT_EQ(sched.Live(), 1u);
    EXPECT_LT(sched.Queued(), 200u);
    // The one still waiting counts into this test's locals: it goes before they do.
    sched.CancelOwner(&keep);
    EXPECT_EQ(destroyed, 200 * 100 + 1);
}

// Its destructor cancels another owner: frames reach back into the scheduler as they die.
struct CancelsOnDestroy {
    Scheduler& sched;
    Owner victim;
    ~CancelsOnDestroy() { sched.CancelOwner(victim); }
};

Routine CancelWhenDestroyed(Scheduler& sched, Owner victim, int& destroyed) {
    Counted local{&destroyed};
    // Declared after `local`, so it is destroyed first: the victim's cancel happens while this
    // frame is still partly alive and before it counts itself.
    CancelsOnDestroy canceller{sched, victim};
    co_await Wait{100};
}

TEST(RoutineScheduler, DestructionDestroysEveryFrame) {
    int destroyed = 0, count = 0;
    bool ran = false;
    int early = 0, late = 0;
    {
        Scheduler sched;
        sched.Start(Guarded(destroyed, ran, 1.0), &early, 0, 0);
        sched.Start(Guarded(destroyed, ran, 0.75), &early, 0, 0);
        // This one's slot comes before its victim's.
        sched.Start(CancelWhenDestroyed(sched, &late, destroyed), &early, 0, 0);
        sched.Start(Spin(count), &late, 0, 0);
        sched.Start(Guarded(destroyed, ran, 50.0), &late, 0, 0);
        sched.ResumeDue(0.5, 1);
        EXPECT_EQ(sched.Live(), 5u);
    }
    // Three frames of `early` and the guarded one of `late`; Spin has no counter. The frame that
    // cancels `late` as it dies must not cause any frame to be destroyed twice or left out.
    EXPECT_EQ(destroyed, 4);
    EXPECT_FALSE(ran);
}

Routine Child(std::string& out) {
    out += 'a';
    co_await Wait{0};
    out += 'b';
}

// The clock is taken by reference because the children start a second later: copies would hand
// them the time and frame of the spawner's own start.
Routine Spawner(Scheduler& sched, std::string& out, int children, const double& now,
                const uint64_t& frame) {
    co_await Wait{1.0};
    for (int i = 0; i < children; ++i)
        sched.Start(Child(out), nullptr, now, frame);
    out += 'p';
    co_await Wait{0};
    out += 'q';
}

TEST_F(RoutineTest, StartingFromInsideAResumeRunsTheNewRoutineAtOnce) {
    constexpr int kChildren = 1000;  // enough to move the scheduler's storage mid-resume
    std::string out;
    Start(Spawner(sched, out, kChildren, now, frame));
    Step(1.0);
    EXPECT_EQ(out, std::string(kChildren, 'a') + "p");
    EXPECT_EQ(sched.Live(), kChildren + 1u);
    Step(1.0 / 60);
    // The children began waiting before the spawner reached its second wait, so all of them resume
    // ahead of it.
    EXPECT_EQ(out, std::string(kChildren, 'a') + "p" + std::string(kChildren, 'b') + "q");
    EXPECT_EQ(sched.Live(), 0u);
}

Routine StartsWithOlderClock(Scheduler& sched, std::string& out) {
    co_await Wait{1.0};
    sched.Start(Child(out), nullptr, 0.0, 0);  // e.g. a time the caller kept from an earlier frame
    co_await Wait{1.0};                        // still counted from this frame's time
    out += 'p';
}

// The child is started with time 0.0 while its starter runs at 1.0. If that time leaked into the
// starter's next wait, it would be due at 1.0 instead of 2.0, and 'p' would already show at 1.5.
TEST_F(RoutineTest, ANestedStartDoesNotChangeTheClockOfTheRoutineThatCalledIt) {
    std::string out;
    Start(StartsWithOlderClock(sched, out));
    StepTo(1.0);
    EXPECT_EQ(out, "a");
    StepTo(1.5);
    EXPECT_EQ(out, "ab");
    StepTo(1.9);
    EXPECT_EQ(out, "ab");
    StepTo(2.0);
    EXPECT_EQ(out, "abp");
}

Routine CancelsOwner(Scheduler& sched, Owner victim, double wait, std::string& out) {
    co_await Wait{wait};
    sched.CancelOwner(victim);
    out += 'x';
}

TEST_F(RoutineTest, CancellingAnotherOwnerDuringResumeStopsItsDueRoutines) {
    int victim = 0, destroyed = 0;
    bool ran[2] = {};
    std::string out;
    Start(CancelsOwner(sched, &victim, 1.0, out));
    Start(Guarded(destroyed, ran[0], 1.0), &victim);  // due in the same call, after the cancel
    Start(Guarded(destroyed, ran[1], 2.0), &victim);
    Step(1.0);
    EXPECT_EQ(out, "x");
    // Both victims are gone within the same call, the one already due as well as the one due at
    // 2.0.
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(ran[0]);
    EXPECT_EQ(sched.Live(), 0u);
    Step(5.0);
    EXPECT_FALSE(ran[1]);
}

// Cancels its own owner: `destroyedThen` shows the frame still alive at that point.
Routine CancelsItself(Scheduler& sched, Owner self, int& destroyed, int& destroyedThen,
                      bool waitFirst, bool waitAfter, std::string& out) {
    Counted local{&destroyed};
    if (waitFirst) co_await Wait{1.0};
    sched.CancelOwner(self);
    destroyedThen = destroyed;
    out += 'c';
    if (!waitAfter) co_return;
    co_await Wait{0};
    out += '!';
}

TEST_F(RoutineTest, ARoutineCancellingItsOwnOwnerGoesAtItsNextSuspension) {
    struct Case {
        const char* name;
        bool waitFirst, waitAfter;
    };
    const Case cases[] = {
        {"while starting, then waits", false, true},
        {"while starting, then ends", false, false},
        {"while resumed, then waits", true, true},
        {"while resumed, then ends", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // `destroyedThen` begins at -1, so the later check for 0 also proves that the routine got
        // past its cancel.
        int self = 0, destroyed = 0, destroyedThen = -1, siblingDestroyed = 0;
        bool siblingRan = false;
        std::string out;
        Start(Guarded(siblingDestroyed, siblingRan, 0.5), &self);
        Start(CancelsItself(sched, &self, destroyed, destroyedThen, c.waitFirst, c.waitAfter, out),
              &self);
        // With waitFirst the sibling, due at 0.5, is resumed before the canceller, due at 1.0,
        // though both fall into the first step. Without it the cancel happens inside Start, and
        // the sibling never runs.
        for (int i = 0; i < 3; ++i)
            Step(1.0);
        EXPECT_EQ(out, "c");
        EXPECT_EQ(destroyedThen, 0);
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(siblingDestroyed, 1);
        EXPECT_EQ(siblingRan, c.waitFirst);  // a sibling due before the cancel has run
        EXPECT_EQ(sched.Live(), 0u);
    }
}

Routine CancelsBoth(Scheduler& sched, Owner parent, Owner self, int& destroyed) {
    Counted local{&destroyed};
    sched.CancelOwner(parent);
    sched.CancelOwner(self);
    co_await Wait{0};
    ++destroyed;  // never reached
}

Routine StartsCanceller(Scheduler& sched, Owner self, Owner child, int& destroyed, std::string& out,
                        const double& now, const uint64_t& frame) {
    Counted local{&destroyed};
    co_await Wait{1.0};
    // Both routines are on the call stack when the child cancels them. The child is destroyed at
    // its wait, control returns here, and this routine is destroyed at its own next wait: two in
    // all.
    sched.Start(CancelsBoth(sched, self, child, destroyed), child, now, frame);
    out += 'p';  // still running: cancelled, but not yet suspended
    co_await Wait{1.0};
    out += '!';
}

TEST_F(RoutineTest, AChildCancellingItsStartersOwnerWhileBothRun) {
    int parent = 0, child = 0, destroyed = 0;
    std::string out;
    Start(StartsCanceller(sched, &parent, &child, destroyed, out, now, frame), &parent);
    Step(1.0);
    EXPECT_EQ(out, "p");
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(sched.Live(), 0u);
    Step(5.0);
    EXPECT_EQ(out, "p");
}

// Condition waits.

Routine Until(std::function<bool()> holds, uint64_t& resumedAt, const uint64_t& frame) {
    // The reference to `holds` stays good across the wait because parameters live in the
    // coroutine's frame.
    co_await WaitUntil([&] { return holds(); });
    resumedAt = frame;
}

TEST(RoutineWaitUntil, ResumesInTheFirstLaterFrameWhoseCheckFindsItTrue) {
    constexpr uint64_t kNever = std::numeric_limits<uint64_t>::max();
    struct Case {
        const char* name;
        uint64_t trueFrom, trueUntil;  // the condition holds in frames [trueFrom, trueUntil)
        bool paused;                   // the game clock stands still
        uint64_t expected;
        int checks;  // how often the condition was called
    };
    // Every case starts its routine in frame 5.
    const Case cases[] = {
        {"true at the await goes on in the next frame", 0, kNever, false, 6, 1},
        {"true from a later frame on", 20, kNever, false, 20, 15},
        {"true only in the frame it began waiting in", 5, 6, false, kNever, 594},
        {"true for a single later frame", 30, 31, false, 30, 25},
        {"never true", kNever, kNever, false, kNever, 594},
        {"checked while the clock is paused", 10, kNever, true, 10, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scheduler sched;
        uint64_t frame = 5, resumedAt = kNever;
        int checks = 0;
        auto holds = [&] {
            ++checks;
            return frame >= c.trueFrom && frame < c.trueUntil;
        };
        auto clock = [&] { return c.paused ? 1.0 : static_cast<double>(frame) / 60.0; };
        sched.Start(Until(holds, resumedAt, frame), nullptr, clock(), frame);
        for (; frame < 600; ++frame) {
            sched.ResumeDue(clock(), frame);
            sched.ResumeDue(clock(), frame);  // a second call in a frame checks nothing again
        }
        EXPECT_EQ(resumedAt, c.expected);
        // Checks begin in frame 6, one a frame, and stop with the first true answer. True from
        // frame 20 makes 6 to 20, which is 15; never true makes 6 to 599, which is 594.
        EXPECT_EQ(checks, c.checks);
        EXPECT_EQ(sched.Live(), c.expected == kNever ? 1u : 0u);
    }
}

Routine TaggedWhen(std::string& out, char tag, char after) {
    co_await WaitUntil([&out, after] { return out.find(after) != std::string::npos; });
    out += tag;
}

// Each pass of the loop waits for a condition that always holds: one pass a frame.
Routine SpinUntil(int& count) {
    while (++count < 1000)
        co_await WaitUntil([] { return true; });
}

TEST_F(RoutineTest, ConditionsAreCheckedAfterTheDueTimeWaitsInTheOrderTheyBeganWaiting) {
    std::string out;
    int spins = 0;
    Start(TaggedWhen(out, 'B', 'A'));  // checked first, before A has run
    Start(TaggedWhen(out, 'A', 'T'));
    Start(Tagged(out, 'T', 1.0));
    Start(SpinUntil(spins));
    Step(0.5);
    EXPECT_EQ(out, "");
    Step(0.5);
    EXPECT_EQ(out, "TA");  // T resumed by time, then A saw it; B was already checked
    Step(0.5);
    EXPECT_EQ(out, "TAB");
    // One pass at the start and one in each of the three steps. The spinner is the only routine
    // left alive.
    EXPECT_EQ(spins, 4);
    EXPECT_EQ(sched.Live(), 1u);
}

Routine GuardedUntil(int& destroyed, bool& ran, const bool& flag) {
    Counted local{&destroyed};
    co_await WaitUntil([&flag] { return flag; });
    ran = true;
}

TEST_F(RoutineTest, ConditionWaitsStayOutOfTheTimeQueueAndCancelledOnesLeaveTheirList) {
    constexpr int kCount = 3000;
    Owner owners[3] = {&owners[0], &owners[1], &owners[2]};
    // An array of real bools, because the routines keep references to single elements and
    // std::vector<bool> cannot give a bool&. make_unique sets them all to false.
    auto flags = std::make_unique<bool[]>(kCount);
    auto ran = std::make_unique<bool[]>(kCount);
    int destroyed = 0;
    for (int i = 0; i < kCount; ++i)
        Start(GuardedUntil(destroyed, ran[i], flags[i]), owners[i % 3]);
    EXPECT_EQ(sched.Queued(), 0u);
    EXPECT_EQ(sched.Watched(), static_cast<size_t>(kCount));
    Step(1.0 / 60);
    sched.CancelOwner(owners[2]);
    EXPECT_EQ(destroyed, kCount / 3);
    // Flags of cancelled routines are set too; those must stay without effect.
    for (int i = 0; i < kCount; i += 2)
        flags[i] = true;
    Step(1.0 / 60);
    int expectedRan = 0;
    for (int i = 0; i < kCount; ++i) {
        // Of the 1500 even indices, 500 belong to the cancelled owner, so 1000 routines run. With
        // 1000 cancelled, 1000 remain alive, all of them still watched.
        bool expected = i % 2 == 0 && i % 3 != 2;
        expectedRan += expected;
        EXPECT_EQ(ran[i], expected) << i;
    }
    EXPECT_EQ(destroyed, kCount / 3 + expectedRan);
    EXPECT_EQ(sched.Live(), static_cast<size_t>(kCount - kCount / 3 - expectedRan));
    EXPECT_EQ(sched.Watched(), sched.Live());
    EXPECT_EQ(sched.Queued(), 0u);
}

// Waits for `flag`; its condition may cancel an owner (its own or another's) when called.
Routine CancelsWhenChecked(Scheduler& sched, Owner victim, bool answer, int& destroyed,
                           std::string& out, const bool& flag, char tag) {
    Counted local{&destroyed};
    co_await WaitUntil([&, victim, answer] {
        if (!flag) return false;
        // The lambda may cancel the very routine that waits on it, and `answer` is read from its
        // captures afterwards. It therefore has to survive the cancel until the call returns.
        if (victim) sched.CancelOwner(victim);
        return answer;
    });
    out += tag;
}

TEST_F(RoutineTest, ACancelledConditionWaitNeverResumesAndItsConditionIsNotCalledAgain) {
    struct Case {
        const char* name;
        bool cancelsOwn;    // the first routine's condition cancels its own owner
        bool answer;        // what that condition then returns
        bool cancelsOther;  // it cancels the second routine's owner
        const char* out;
    };
    const Case cases[] = {
        {"cancelled while waiting", false, false, false, "b"},
        {"its condition cancels its own owner and holds", true, true, false, "b"},
        {"its condition cancels its own owner and does not hold", true, false, false, "b"},
        {"its condition cancels a later waiter", false, true, true, "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int first = 0, second = 0, destroyed = 0;
        bool flag = false;
        std::string out;
        Owner victim = c.cancelsOwn ? Owner(&first) : c.cancelsOther ? Owner(&second) : nullptr;
        Start(CancelsWhenChecked(sched, victim, c.answer, destroyed, out, flag, 'a'), &first);
        Start(CancelsWhenChecked(sched, nullptr, true, destroyed, out, flag, 'b'), &second);
        // With the flag down both conditions answer false and cancel nothing, so both routines are
        // settled waiters before anything is cancelled.
        Step(1.0 / 60);
        if (!c.cancelsOwn && !c.cancelsOther) sched.CancelOwner(&first);
        flag = true;
        // The first routine's condition is called first. If it cancels its own owner, even a true
        // answer must not add 'a'; if it cancels the second owner, the second condition must be
        // skipped in this same pass.
        Step(1.0 / 60);
        EXPECT_EQ(out, c.out);
        EXPECT_EQ(destroyed, 2);  // one cancelled, the other ended
        EXPECT_EQ(sched.Live(), 0u);
        // The flag is still up, so an entry left behind would be called again here.
        Step(1.0 / 60);
        EXPECT_EQ(out, c.out);
        EXPECT_EQ(sched.Watched(), 0u);
    }
}

TEST(RoutineScheduler, DestructionDestroysTheFramesOfConditionWaits) {
    int destroyed = 0;
    bool ran = false, never = false;
    {
        Scheduler sched;
        for (int i = 0; i < 3; ++i)
            sched.Start(GuardedUntil(destroyed, ran, never), nullptr, 0, 0);
        // A full check with the condition false leaves all three waiting, so their frames are
        // destroyed by the scheduler's destructor and not by finishing.
        sched.ResumeDue(0.5, 1);
        EXPECT_EQ(sched.Live(), 3u);
    }
    EXPECT_EQ(destroyed, 3);
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace zorva
