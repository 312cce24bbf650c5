/*
 * Holds one entry per touch index, which Move and End update if it exists and Emit reports,
 * dropping it once its end is reported.
 */
#include "engine/Input.hpp"

namespace zorva {

void TouchTracker::Move(int index, Vec2 at) {
    if (auto it = held_.find(index); it != held_.end()) it->second.at = at;
}

void TouchTracker::End(int index) {
    if (auto it = held_.find(index); it != held_.end()) it->second.ending = true;
}

int TouchTracker::FreeIndex() const {
    int index = 0;
    while (held_.count(index))
        ++index;
    return index;
}

void TouchTracker::Emit(std::vector<Touch>& out) {
    for (auto it = held_.begin(); it != held_.end();) {
        Held& h = it->second;
        // A lift before the first report waits: that Emit gives began alone, the next gives ended.
        bool ends = h.ending && !h.began;
        out.push_back({it->first, h.at, h.began, ends});
        h.began = false;
        it = ends ? held_.erase(it) : std::next(it);
    }
}

}  // namespace zorva
