// What a level tells as it is played, for whoever keeps a record of it (the history):
// each judged tap, and its grading once the word is complete. Listeners are called at
// once, on the game's thread, in the order they subscribed; a subscription ends when its
// handle goes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace zorva {

// A tap on a letter, judged against the letter asked for.
struct JudgedTap {
    std::string asked, tapped;  // the letters' names
    bool right = false;
};

// The level graded: told once, when the word is complete and its time taken.
struct LevelGraded {
    int stars = 0;  // earned in this play, 0 to 3: 0 for a time past every gold time
    float seconds = 0;
};

using LevelEvent = std::variant<JudgedTap, LevelGraded>;

class LevelEvents {
  public:
    using Listener = std::function<void(const LevelEvent&)>;

    class Subscription {
      public:
        Subscription() = default;
        Subscription(LevelEvents& events, uint64_t id) : events_(&events), id_(id) {}
        Subscription(Subscription&& other) noexcept
            : events_(std::exchange(other.events_, nullptr)), id_(other.id_) {}
        Subscription& operator=(Subscription&& other) noexcept {
            if (this != &other) {
                End();
                events_ = std::exchange(other.events_, nullptr);
                id_ = other.id_;
            }
            return *this;
        }
        ~Subscription() { End(); }

      private:
        void End() {
            if (events_) events_->listeners_.erase(id_);
            events_ = nullptr;
        }
        LevelEvents* events_ = nullptr;
        uint64_t id_ = 0;
    };

    [[nodiscard]] Subscription Subscribe(Listener listener) {
        listeners_[++lastId_] = std::move(listener);
        return Subscription(*this, lastId_);
    }

    void Tell(const LevelEvent& event) {
        // A listener may end its own subscription: walk a copy of the ids.
        std::vector<uint64_t> ids;
        for (const auto& [id, listener] : listeners_)
            ids.push_back(id);
        for (uint64_t id : ids)
            if (auto it = listeners_.find(id); it != listeners_.end()) it->second(event);
    }

  private:
    std::map<uint64_t, Listener> listeners_;
    uint64_t lastId_ = 0;
};

}  // namespace zorva
