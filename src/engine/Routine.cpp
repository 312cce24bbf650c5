#include "engine/Routine.hpp"

#include <algorithm>
#include <iostream>
#include <utility>

namespace zorva {

namespace {

// std heap functions build a max-heap; "later" puts the earliest wake on top, and among equal
// wakes the one that began waiting first.
struct Later {
    template <class E>
    bool operator()(const E& a, const E& b) const {
        return a.wake > b.wake || (a.wake == b.wake && a.order > b.order);
    }
};

// Fewer cancelled entries than this are simply left for ResumeDue to pop.
constexpr size_t kCompactFloor = 64;

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

Scheduler::Scheduler(Logger log) : log_(std::move(log)) {}

Scheduler::~Scheduler() {
    closing_ = true;
    // A local's destructor may cancel or start others; re-read the slot each time.
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].handle) Finish(i);
    }
}

void Scheduler::Start(Routine routine, Owner owner, double now, uint64_t frame) {
    if (!routine || closing_) return;  // while closing, the frame dies with `routine`

    uint32_t index = slots_.Acquire();
    Slot& slot = slots_[index];
    slot.handle = std::exchange(routine.handle_, {});
    slot.owner = owner;
    slot.handle.promise().scheduler = this;
    slot.handle.promise().slot = index;

    auto [it, added] = owners_.try_emplace(owner, index);
    slot.prevOwned = kNone;
    slot.nextOwned = added ? kNone : it->second;
    if (!added) {
        slots_[it->second].prevOwned = index;
        it->second = index;
    }
    ++live_;

    // Started from inside another routine: that one's clock must survive this run.
    int64_t outerNow = std::exchange(now_, ToTicks(now));
    uint64_t outerFrame = std::exchange(frame_, frame);
    Run(index);
    now_ = outerNow;
    frame_ = outerFrame;
}

void Scheduler::Park(uint32_t index, double seconds) {
    Slot& slot = slots_[index];
    if (slot.cancelled) return;  // Run destroys it as soon as it has suspended
    // `seconds > 0` is false for NaN too: those wake at once, i.e. in the next frame.
    int64_t wake = seconds > 0 ? now_ + std::max<int64_t>(ToTicks(seconds), 1) : now_;
    slot.waitFrame = frame_;
    slot.waiting = true;
    queue_.push_back({wake, nextOrder_++, index, slots_.Generation(index)});
    std::push_heap(queue_.begin(), queue_.end(), Later{});
}

void Scheduler::Park(uint32_t index, bool (*check)(void*), void* condition) {
    Slot& slot = slots_[index];
    if (slot.cancelled) return;  // Run destroys it as soon as it has suspended
    slot.waitFrame = frame_;
    watched_.push_back({index, slots_.Generation(index), check, condition});
}

void Scheduler::Run(uint32_t index) {
    Routine::Handle handle = slots_[index].handle;
    slots_[index].running = true;
    handle.resume();
    // The routine may have started others: slots_ may have moved.
    Slot& slot = slots_[index];
    slot.running = false;
    if (handle.done()) {
        std::exception_ptr error = handle.promise().error;
        Finish(index);
        if (error) Report(error);
    } else if (slot.cancelled) {
        Finish(index);
    }
}

void Scheduler::Finish(uint32_t index) {
    Slot& slot = slots_[index];
    Routine::Handle handle = std::exchange(slot.handle, {});
    if (!slot.cancelled) Unlink(index);
    if (slot.waiting) ++stale_;
    slot.waiting = false;
    slot.running = false;
    slot.cancelled = false;
    slots_.Release(index);
    --live_;
    // Last, with the slot already free: the frame's destructors may call back into us.
    handle.destroy();
}

void Scheduler::Unlink(uint32_t index) {
    Slot& slot = slots_[index];
    if (slot.prevOwned != kNone) {
        slots_[slot.prevOwned].nextOwned = slot.nextOwned;
    } else if (slot.nextOwned != kNone) {
        owners_[slot.owner] = slot.nextOwned;
    } else {
        owners_.erase(slot.owner);
    }
    if (slot.nextOwned != kNone) slots_[slot.nextOwned].prevOwned = slot.prevOwned;
    slot.prevOwned = slot.nextOwned = kNone;
}

void Scheduler::ResumeDue(double now, uint64_t frame, bool clockStopped) {
    if (resuming_) return;
    resuming_ = true;
    now_ = ToTicks(now);
    frame_ = frame;
    const uint64_t queuedDuringThisCall = nextOrder_;
    const size_t watchedBeforeThisCall = watched_.size();
    while (!clockStopped && !queue_.empty() && queue_.front().wake <= now_) {
        Entry entry = queue_.front();
        std::pop_heap(queue_.begin(), queue_.end(), Later{});
        queue_.pop_back();
        if (Stale(entry)) {
            --stale_;
            continue;
        }
        Slot& slot = slots_[entry.slot];
        // Waits that began this frame, or during this call whatever frame the starter passed.
        if (slot.waitFrame >= frame || entry.order >= queuedDuringThisCall) {
            deferred_.push_back(entry);
            continue;
        }
        slot.waiting = false;
        Run(entry.slot);
    }
    for (const Entry& entry : deferred_) {
        queue_.push_back(entry);
        std::push_heap(queue_.begin(), queue_.end(), Later{});
    }
    deferred_.clear();
    if (!checkedAny_ || checkedFrame_ != frame) {
        checkedAny_ = true;
        checkedFrame_ = frame;
        CheckConditions(watchedBeforeThisCall, frame);
    }
    resuming_ = false;
    DropCancelledEntries();
}

void Scheduler::CheckConditions(size_t count, uint64_t frame) {
    // Entries [0, count) are checked; kept ones move down to `kept`. Those added meanwhile,
    // by the routines resumed in this call, sit after `count` and stay for a later frame.
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        const Watch watch = watched_[i];
        if (!slots_.Holds(watch.slot, watch.generation)) continue;  // the routine is gone
        if (slots_[watch.slot].waitFrame >= frame) {
            watched_[kept++] = watch;
            continue;
        }
        bool holds = false;
        std::exception_ptr error;
        // Marked running: a condition that cancels its own routine must not destroy the
        // frame it is in while it runs.
        slots_[watch.slot].running = true;
        try {
            holds = watch.check(watch.condition);
        } catch (...) {
            error = std::current_exception();
        }
        Slot& slot = slots_[watch.slot];  // the condition may have started routines
        slot.running = false;
        if (slot.cancelled || error) {
            Finish(watch.slot);
            if (error) Report(error);
        } else if (holds) {
            Run(watch.slot);
        } else {
            watched_[kept++] = watch;
        }
    }
    watched_.erase(watched_.begin() + static_cast<std::ptrdiff_t>(kept),
                   watched_.begin() + static_cast<std::ptrdiff_t>(count));
}

void Scheduler::CancelOwner(Owner owner) {
    // Take the head each time: a destroyed frame's destructors may change the list.
    for (auto it = owners_.find(owner); it != owners_.end(); it = owners_.find(owner)) {
        uint32_t index = it->second;
        if (slots_[index].running) {
            Unlink(index);
            slots_[index].cancelled = true;
        } else {
            Finish(index);
        }
    }
    if (!resuming_) DropCancelledEntries();
}

void Scheduler::DropCancelledEntries() {
    // Keeps the queue within about twice its live entries when long waits get cancelled.
    if (stale_ < kCompactFloor || stale_ * 2 < queue_.size()) return;
    std::erase_if(queue_, [this](const Entry& e) { return Stale(e); });
    std::make_heap(queue_.begin(), queue_.end(), Later{});
    stale_ = 0;
}

void Scheduler::Report(const std::exception_ptr& error) {
    std::string line = "routine failed: ";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        line += e.what();
    } catch (...) {
        line += "unknown exception";
    }
    if (!log_) {
        std::cerr << line << '\n';
        return;
    }
    try {
        log_(line);
    } catch (...) {
        // A failing logger must not leave a ResumeDue half done.
    }
}

}  // namespace zorva
