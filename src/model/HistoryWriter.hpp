// Writes the children's histories on a thread of its own, so a level's end never waits
// for the disk: the game posts what was played and goes on. Opening a history (and
// moving a damaged one aside) happens there too. Failures are logged through the
// callback, from the writer's thread; an attempt that could not be written (a full
// disk) is kept and tried again with the next post, up to a bound.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "model/History.hpp"

namespace zorva {

class HistoryWriter {
  public:
    using Logger = std::function<void(const std::string&)>;
    static constexpr size_t kMostUnwritten = 200;

    // `committed`, if given, is told of every write, from the writer's thread, and must
    // outlive the writer.
    explicit HistoryWriter(Logger log, const Committed* committed = nullptr);
    ~HistoryWriter();  // tries once more to write what is queued, then stops
    HistoryWriter(const HistoryWriter&) = delete;
    HistoryWriter& operator=(const HistoryWriter&) = delete;

    // Opens the history at `path` ahead of its first attempt, so that a damaged file is
    // found (and problem() set) when a child is chosen.
    void Open(const std::string& path);
    void Post(const std::string& path, LevelAttempt attempt);
    // A word list's level won, kept in the same file in the same order as the attempts.
    void Post(const std::string& path, ListWin win);
    // Waits until everything posted so far is written or has failed.
    void Flush();
    // What went wrong last (a damaged file moved aside, a failed write); empty if nothing,
    // or once a later attempt was written.
    std::string problem() const;

  private:
    struct Job {
        std::string path;
        std::optional<LevelAttempt> attempt;  // neither: only open the file
        std::optional<ListWin> listWin;
        bool writes() const { return attempt || listWin; }
    };
    void Queue(Job job);
    void Run();
    // Where there is no thread (the browser build), the posting call writes the queue itself.
    void WriteInPlace();
    // Works through the queue; false when a write failed and the rest must wait.
    bool WriteQueued(std::unique_lock<std::mutex>& lock);
    History* HistoryAt(const std::string& path);

    Logger log_;
    const Committed* committed_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    std::string problem_;
    bool pending_ = false;  // posted since the last round began
    bool busy_ = false, stop_ = false;
    // Used by the writer's thread only.
    std::string openedPath_;
    uint64_t openedDevice_ = 0, openedInode_ = 0;  // the file opened there
    std::unique_ptr<History> history_;
    std::thread thread_;  // last: it starts once everything above is made
};

}  // namespace zorva
