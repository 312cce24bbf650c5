// Writes the children's histories on a thread of its own, so a level's end never waits
// for the disk: the game posts what was played and goes on. Opening a history (and
// moving a damaged one aside) happens there too, and so does every read the game asks
// for: a history locked by another program holds up this thread, never a frame. The game
// asks, goes on with a placeholder, and takes the answer in a later frame. Failures are logged
// through the callback, from the writer's thread; an attempt that could not be written (a full
// disk) is kept and tried again with the next post, up to a bound.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "model/History.hpp"

namespace zorva {

// The corner's figures of one history, as read on the writer's thread.
struct SummaryAnswer {
    HistorySummary summary;
    std::string problem;  // the file's own: a damaged one moved aside
    std::string failure;  // why nothing could be read, if nothing could
    // Another program held the file locked for longer than the writer waits: nothing was
    // read, and asking again later may find it free.
    bool busy = false;
};

class HistoryWriter {
  public:
    using Logger = std::function<void(const std::string&)>;
    static constexpr size_t kMostUnwritten = 200;
    static constexpr size_t kMostAnswers = 16;  // answers not yet taken, the newest kept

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
    // Asks for the corner's figures of the history at `path`; Answer(ticket) has them
    // once they are read. The read comes after every post made before it.
    uint64_t AskSummary(const std::string& path, Alphabet alphabet, SummarySizes most);
    // The answer to that ticket, once, when it has come; nothing until then.
    std::optional<SummaryAnswer> Answer(uint64_t ticket);
    // Every list's standing in the history at `path`, as read once and kept since with
    // each win written there; nothing while it is still being read (it is asked for then,
    // and again after a read that failed).
    std::optional<std::map<int64_t, ListStanding>> ListStandings(const std::string& path);
    // Waits until everything posted or asked so far is written, read, or has failed.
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
    struct Read {
        std::string path;
        uint64_t ticket = 0;
        std::optional<Alphabet> alphabet;  // a summary's; none: the lists' standings
        SummarySizes most;
    };
    void Queue(Job job);
    void Ask(Read read);
    void Run();
    // Answers what was asked (after the writes: a read sees what was posted before it).
    void ReadQueued(std::unique_lock<std::mutex>& lock);
    // Keeps a win written in the standings read from its file; the mutex is held.
    void KeepWritten(const std::string& path, const ListWin& win);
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
    std::deque<Read> reads_;
    uint64_t lastTicket_ = 0;
    std::map<uint64_t, SummaryAnswer> answers_;
    std::map<std::string, std::map<int64_t, ListStanding>> standings_;  // by file
    std::set<std::string> standingsAsked_;
    std::string problem_;
    bool pending_ = false;  // posted since the last round began
    bool busy_ = false, stop_ = false;
    // Used by the writer's thread only.
    std::string openedPath_;
    uint64_t openedDevice_ = 0, openedInode_ = 0;  // the file opened there
    std::string openError_;                        // why the last history could not be opened
    bool openBusy_ = false;                        // ... because another connection held it locked
    std::unique_ptr<History> history_;
    std::thread thread_;  // last: it starts once everything above is made
};

}  // namespace zorva
