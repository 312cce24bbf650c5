// Routines: coroutines that a scene runs alongside its components and that wait in game
// seconds or until something holds. A component writes a function returning Routine, uses
// `co_await Wait{seconds}` or `co_await WaitUntil(condition)` in it and hands it to the scene's
// Scheduler, which resumes it once the wait is over. The scheduler owns every started frame;
// removing the component's object (CancelOwner) or the scene (~Scheduler) destroys them,
// running their locals' destructors.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>
#include "core/Compat.hpp"

#include "core/Clock.hpp"
#include "core/SlotPool.hpp"

namespace zorva {

class Scheduler;
struct Wait;

// Returned by a routine function. Lazy: the body does not run until Scheduler::Start.
// Parameters are copied into the frame, a lambda's captures are not: pass state as parameters.
class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();  // destroys the frame if it was never started

    // True while this object still holds a frame nobody has started.
    explicit operator bool() const { return static_cast<bool>(handle_); }

  private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// `co_await Wait{seconds}` suspends the routine for that many seconds of game time, rounded to
// the game clock's ticks. Zero, a negative or a NaN wait means "the next frame" (the next one
// the game is not paused in); an infinite one never ends.
struct Wait {
    double seconds = 0;

    bool await_ready() const noexcept { return false; }
    inline void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// `co_await WaitUntil(condition)` suspends the routine until `condition()` returns true.
//
// When it is checked: once a frame, at the routines' point of the frame (after every
// component's per-frame step, see Engine.hpp), after the routines due by time have resumed,
// so it sees what they did. Waiting conditions are checked in the order their routines began
// waiting, and one that holds resumes its routine at once, before the next is checked.
// Like Wait{0}, a condition is first checked in the frame after the one the wait began in:
// one already true at the await still goes on only in the next frame, never in the same one
// (a routine that must not lose that frame checks before it awaits). The game clock does not
// matter: conditions are checked while the game is paused (speed 0) too.
//
// The condition lives in the routine's frame until it holds, so it may refer to the
// routine's locals and parameters. It should only look; one that throws ends its routine as
// an exception escaping the routine does (logged, its locals destroyed).
// The routine goes as any waiting routine does: with its scene, or when its owner's object
// is removed or its load or start step fails (the condition is not checked again); a
// component that is only disabled or hidden keeps its routines, and they keep checking.
//
// Cost: waiting conditions are kept in a list of their own, apart from the time waits'
// heap, and each costs one call a frame; a time wait still costs nothing until it is due.
template <class Condition>
requires std::is_invocable_r_v<bool, Condition&>
struct WaitUntil {
    explicit WaitUntil(Condition holds) : condition(std::move(holds)) {}

    Condition condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}

    static bool Check(void* self) { return static_cast<WaitUntil*>(self)->condition(); }
};

struct Routine::promise_type {
    Scheduler* scheduler = nullptr;  // set by Scheduler::Start
    uint32_t slot = 0;
    std::exception_ptr error;

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    // Stays suspended at the end so the scheduler, not the frame, decides when it goes.
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
    // Wait and WaitUntil are all a routine can co_await; anything else fails to compile.
    Wait await_transform(Wait wait) const noexcept { return wait; }
    template <class Condition>
    WaitUntil<Condition> await_transform(WaitUntil<Condition> wait) const {
        return wait;
    }
};

// Runs the routines of one scene. Single-threaded.
class Scheduler {
  public:
    using Owner = const void*;  // the component that started the routine
    using Logger = std::function<void(const std::string&)>;

    explicit Scheduler(Logger log = {});  // without a logger, failures go to stderr
    ~Scheduler();                         // destroys every live routine frame
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the routine at once up to its first wait or its end. `now` is the game time of the
    // current frame, `frame` its number. An empty routine is ignored.
    void Start(Routine routine, Owner owner, double now, uint64_t frame);

    // Resumes, in wake-time order (ties: the order in which they began waiting), every routine
    // that began waiting in an earlier frame and whose wake time (game time when it began
    // waiting + seconds) is <= now; then, unless they were already checked for this frame,
    // checks the conditions of the routines that began a WaitUntil in an earlier frame, in
    // the order they began waiting, resuming each that holds. A routine that waits again
    // during this call is left for a later one. Calling it from inside a routine (or a
    // condition) does nothing. With `clockStopped` (the game paused) no wait by time ends,
    // however due: only the conditions are checked.
    void ResumeDue(double now, uint64_t frame, bool clockStopped = false);

    // Destroys the routines `owner` started. A routine that is running at the time (it cancels
    // its own owner, or one of its callees does) goes when it next suspends or ends; the code
    // after that wait never runs.
    void CancelOwner(Owner owner);

    size_t Live() const { return live_; }
    // Wait entries held in the queue, cancelled ones included; stays within a small multiple
    // of Live().
    size_t Queued() const { return queue_.size(); }
    // Condition waits held in their list, those of routines gone since the last check
    // included.
    size_t Watched() const { return watched_.size(); }

  private:
    friend struct Wait;
    template <class Condition>
    requires std::is_invocable_r_v<bool, Condition&>
    friend struct WaitUntil;
    static constexpr uint32_t kNone = UINT32_MAX;

    struct Slot {
        Routine::Handle handle;  // empty when the slot is free
        Owner owner = nullptr;
        uint64_t waitFrame = 0;                         // frame in which the current wait began
        uint32_t prevOwned = kNone, nextOwned = kNone;  // the owner's list of routines
        bool waiting = false;                           // has a live entry in queue_
        bool running = false;
        bool cancelled = false;  // cancelled while running: destroy on suspend
    };
    // Entries of cancelled routines stay in the queue and are skipped by generation.
    // Wake times are on the tick clock: a wait from a tick-exact now ends exactly.
    struct Entry {
        int64_t wake;
        uint64_t order;
        uint32_t slot;
        uint32_t generation;
    };
    // A routine waiting in a WaitUntil: `condition` is that awaiter, in the routine's frame.
    struct Watch {
        uint32_t slot;
        uint32_t generation;
        bool (*check)(void* condition);
        void* condition;
    };

    void Park(uint32_t slot, double seconds);
    void Park(uint32_t slot, bool (*check)(void*), void* condition);
    void CheckConditions(size_t count, uint64_t frame);
    void Run(uint32_t slot);
    void Finish(uint32_t slot);
    void Unlink(uint32_t slot);
    void Report(const std::exception_ptr& error);
    void DropCancelledEntries();
    bool Stale(const Entry& entry) const {
        return slots_.Generation(entry.slot) != entry.generation;
    }

    Logger log_;
    SlotPool<Slot> slots_;
    std::vector<Entry> queue_;                    // min-heap on (wake, order)
    std::vector<Entry> deferred_;                 // due by time but began waiting this frame
    std::vector<Watch> watched_;                  // in the order they began waiting
    std::unordered_map<Owner, uint32_t> owners_;  // owner -> first slot of its list
    size_t live_ = 0;
    size_t stale_ = 0;  // queued entries whose routine is gone
    uint64_t nextOrder_ = 0;
    int64_t now_ = 0;  // ticks
    uint64_t frame_ = 0;
    uint64_t checkedFrame_ = 0;  // the last frame whose conditions were checked
    bool checkedAny_ = false;    // whether checkedFrame_ is one yet
    bool resuming_ = false;
    bool closing_ = false;
};

inline void Wait::await_suspend(Routine::Handle routine) const {
    Routine::promise_type& promise = routine.promise();
    promise.scheduler->Park(promise.slot, seconds);
}

template <class Condition>
requires std::is_invocable_r_v<bool, Condition&>
void WaitUntil<Condition>::await_suspend(Routine::Handle routine) {
    Routine::promise_type& promise = routine.promise();
    promise.scheduler->Park(promise.slot, &WaitUntil::Check, this);
}

}  // namespace zorva
