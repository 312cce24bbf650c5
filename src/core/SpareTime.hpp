// Work a build without threads does on the game's one thread, after a frame's own work and
// only in the time that frame leaves: the app runs its tasks after every frame.
// A task does one small piece of its work a call at most, and only if it fits before the
// deadline it is given; where there are threads, nothing is added here.
#pragma once

#include <chrono>
#include <functional>
#include <map>

namespace zorva {

class SpareTime {
  public:
    using Clock = std::chrono::steady_clock;
    // How long a frame may last with its spare-time work, in real seconds: within two
    // refreshes of a 60 Hz display, with a margin for the browser's own work.
    static constexpr double kFrameBudgetSeconds = 0.030;

    // Returns whether it has work left for later frames.
    using Task = std::function<bool(Clock::time_point deadline)>;
    // Returns the id Remove takes.
    int Add(Task task);
    void Remove(int id);
    // After a frame that began at `frameStart`: every task, in the order they were added.
    // Returns whether any has work left.
    bool Run(Clock::time_point frameStart);
    static Clock::time_point Deadline(Clock::time_point frameStart);

  private:
    int next_ = 1;
    std::map<int, Task> tasks_;  // ids grow, so the map keeps the order of adding
};

}  // namespace zorva
