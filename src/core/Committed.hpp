// Told after a file of the save folder was written for good: the save file renamed into
// place, a transaction of a SQLite file committed. The browser build copies its save folder
// to the page's storage when told; a desktop's files are on its disk already.
//
// The app makes one for the run (the session holds it) and hands it to the writers. The
// histories' writer tells it from a thread of its own: a listener is quick, and safe to
// call from any thread.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace zorva {

class Committed {
  public:
    using Listener = std::function<void(const std::string& path)>;

    Committed() = default;
    Committed(const Committed&) = delete;
    Committed& operator=(const Committed&) = delete;

    void Listen(Listener listener) {
        std::lock_guard lock(mutex_);
        listeners_.push_back(std::move(listener));
    }
    // `path`: the file written.
    void Tell(const std::string& path) const {
        std::lock_guard lock(mutex_);
        for (const Listener& listener : listeners_)
            listener(path);
    }

  private:
    mutable std::mutex mutex_;
    std::vector<Listener> listeners_;
};

}  // namespace zorva
