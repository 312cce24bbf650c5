#include "core/SpareTime.hpp"

#include <vector>

namespace zorva {

int SpareTime::Add(Task task) {
    int id = next_++;
    tasks_.emplace(id, std::move(task));
    return id;
}

void SpareTime::Remove(int id) { tasks_.erase(id); }

SpareTime::Clock::time_point SpareTime::Deadline(Clock::time_point frameStart) {
    return frameStart + std::chrono::duration_cast<Clock::duration>(
                            std::chrono::duration<double>(kFrameBudgetSeconds));
}

bool SpareTime::Run(Clock::time_point frameStart) {
    // A task may add or remove tasks while it runs: the ids are taken first.
    std::vector<int> ids;
    for (const auto& [id, task] : tasks_)
        ids.push_back(id);
    const Clock::time_point deadline = Deadline(frameStart);
    bool left = false;
    for (int id : ids) {
        auto it = tasks_.find(id);
        if (it == tasks_.end()) continue;
        Task task = it->second;  // a copy: the task may remove itself
        left = task(deadline) || left;
    }
    return left;
}

}  // namespace zorva
