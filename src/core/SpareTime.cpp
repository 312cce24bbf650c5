#include "core/SpareTime.hpp"

#include <map>
#include <vector>

namespace zorva {

namespace {
struct Tasks {
    int next = 1;
    std::map<int, SpareTime::Task> byId;  // ids grow, so the map keeps the order of adding
};
Tasks& All() {
    static Tasks tasks;
    return tasks;
}
}  // namespace

int SpareTime::Add(Task task) {
    Tasks& tasks = All();
    int id = tasks.next++;
    tasks.byId.emplace(id, std::move(task));
    return id;
}

void SpareTime::Remove(int id) { All().byId.erase(id); }

SpareTime::Clock::time_point SpareTime::Deadline(Clock::time_point frameStart) {
    return frameStart + std::chrono::duration_cast<Clock::duration>(
                            std::chrono::duration<double>(kFrameBudgetSeconds));
}

void SpareTime::Run(Clock::time_point frameStart) {
    // A task may add or remove tasks while it runs: the ids are taken first.
    std::vector<int> ids;
    for (const auto& [id, task] : All().byId)
        ids.push_back(id);
    const Clock::time_point deadline = Deadline(frameStart);
    for (int id : ids) {
        auto it = All().byId.find(id);
        if (it == All().byId.end()) continue;
        Task task = it->second;  // a copy: the task may remove itself
        task(deadline);
    }
}

}  // namespace zorva
