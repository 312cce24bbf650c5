#include "model/HistoryWriter.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <string_view>

#include "core/Threads.hpp"

namespace zorva {

HistoryWriter::HistoryWriter(Logger log, const Committed* committed)
    : log_(std::move(log)), committed_(committed) {
    if (kThreadsAvailable) thread_ = std::thread([this] { Run(); });
}

HistoryWriter::~HistoryWriter() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable())
        thread_.join();
    else
        WriteInPlace();
}

void HistoryWriter::WriteInPlace() {
    std::unique_lock lock(mutex_);
    pending_ = false;
    WriteQueued(lock);
    ReadQueued(lock);
}

void HistoryWriter::Open(const std::string& path) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({path, std::nullopt, std::nullopt});
        pending_ = true;
    }
    wake_.notify_one();
    if (!thread_.joinable()) WriteInPlace();
}

void HistoryWriter::Post(const std::string& path, LevelAttempt attempt) {
    Queue({path, std::move(attempt), std::nullopt});
}

void HistoryWriter::Post(const std::string& path, ListWin win) { Queue({path, std::nullopt, win}); }

void HistoryWriter::Queue(Job job) {
    {
        std::lock_guard lock(mutex_);
        if (queue_.size() >= kMostUnwritten) queue_.pop_front();
        queue_.push_back(std::move(job));
        pending_ = true;
    }
    wake_.notify_one();
    if (!thread_.joinable()) WriteInPlace();
}

uint64_t HistoryWriter::AskSummary(const std::string& path, Alphabet alphabet, SummarySizes most) {
    uint64_t ticket;
    {
        std::lock_guard lock(mutex_);
        ticket = ++lastTicket_;
    }
    Ask({path, ticket, std::move(alphabet), most});
    return ticket;
}

std::optional<SummaryAnswer> HistoryWriter::Answer(uint64_t ticket) {
    std::lock_guard lock(mutex_);
    auto it = answers_.find(ticket);
    if (it == answers_.end()) return std::nullopt;
    SummaryAnswer answer = std::move(it->second);
    answers_.erase(it);
    return answer;
}

std::optional<std::map<int64_t, ListStanding>> HistoryWriter::ListStandings(
    const std::string& path) {
    {
        std::lock_guard lock(mutex_);
        if (auto it = standings_.find(path); it != standings_.end()) return it->second;
        if (!standingsAsked_.insert(path).second) return std::nullopt;  // asked already
    }
    Ask({path, 0, std::nullopt, {}});
    std::lock_guard lock(mutex_);  // answered in place where there is no thread
    if (auto it = standings_.find(path); it != standings_.end()) return it->second;
    return std::nullopt;
}

void HistoryWriter::Ask(Read read) {
    {
        std::lock_guard lock(mutex_);
        reads_.push_back(std::move(read));
        pending_ = true;
    }
    wake_.notify_one();
    if (!thread_.joinable()) WriteInPlace();
}

void HistoryWriter::Flush() {
    if (!thread_.joinable()) return WriteInPlace();
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !busy_ && !pending_; });
}

std::string HistoryWriter::problem() const {
    std::lock_guard lock(mutex_);
    return problem_;
}

void HistoryWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || pending_; });
        busy_ = true;
        pending_ = false;
        WriteQueued(lock);
        ReadQueued(lock);
        busy_ = false;
        idle_.notify_all();
        if (stop_) return;
    }
}

bool HistoryWriter::WriteQueued(std::unique_lock<std::mutex>& lock) {
    while (!queue_.empty()) {
        Job job = queue_.front();
        lock.unlock();
        std::string failure;
        History* history = HistoryAt(job.path);
        // A history that cannot be opened now (a lock held, a folder not there yet) may
        // open later: what was to be written waits for the next round, as after a failed
        // write. HistoryAt has said why.
        const bool unopened = !history && job.writes();
        if (history && job.writes()) {
            try {
                if (job.attempt) history->Record(*job.attempt);
                if (job.listWin) history->RecordListWin(*job.listWin);
            } catch (const std::exception& e) {
                failure = std::string("cannot write the history: ") + e.what();
            }
        }
        if (!failure.empty() && log_) log_(failure);
        lock.lock();
        if (!failure.empty()) problem_ = failure;
        if (!failure.empty() || unopened) return false;  // kept for the next post's round
        if (history && job.writes()) problem_.clear();   // written: what failed before is past
        if (history && job.listWin) KeepWritten(job.path, *job.listWin);
        queue_.pop_front();  // written, or nowhere to write it
    }
    return true;
}

void HistoryWriter::ReadQueued(std::unique_lock<std::mutex>& lock) {
    while (!reads_.empty()) {
        Read read = std::move(reads_.front());
        reads_.pop_front();
        lock.unlock();
        SummaryAnswer answer;
        std::optional<std::map<int64_t, ListStanding>> standings;
        History* history = HistoryAt(read.path);
        if (!history) {
            answer.failure = openError_;
            answer.busy = openBusy_;
        } else {
            try {
                if (read.alphabet)
                    answer.summary = history->Summary(*read.alphabet, read.most);
                else
                    standings = history->ListStandings();
            } catch (const DatabaseError& e) {
                answer.failure = e.what();
                answer.busy = e.busy();
            } catch (const std::exception& e) {
                answer.failure = e.what();
            }
            answer.problem = history->problem();
        }
        lock.lock();
        if (read.alphabet) {
            answers_[read.ticket] = std::move(answer);
            // A page closed before its answer came never takes it: the oldest go.
            while (answers_.size() > kMostAnswers)
                answers_.erase(answers_.begin());
        } else {
            standingsAsked_.erase(read.path);
            if (standings) standings_[read.path] = std::move(*standings);
        }
    }
}

void HistoryWriter::KeepWritten(const std::string& path, const ListWin& win) {
    auto file = standings_.find(path);
    if (file == standings_.end()) return;  // read whole when first asked for
    const size_t d = std::string_view("ENH").find(win.difficulty);
    if (d == std::string_view::npos || win.level < 1) return;
    ListStanding& standing = file->second[win.listId];
    if (win.stars > 0) {
        auto& row = standing.stars[d];
        const auto at = static_cast<size_t>(win.level - 1);
        if (row.size() <= at) row.resize(at + 1);
        row[at] = std::max(row[at], win.stars);
    }
    standing.reached[d] = std::max(standing.reached[d], win.reached);
}

// The open history for `path`, opened (or made) if it is another one; null when none
// can be had there.
History* HistoryWriter::HistoryAt(const std::string& path) {
    // The same file as before, unless it was removed or replaced since (its folder
    // deleted, another made in its place): then it is opened anew.
    struct stat now {};
    bool same = history_ && path == openedPath_ && stat(path.c_str(), &now) == 0 &&
                now.st_dev == openedDevice_ && now.st_ino == openedInode_;
    if (same) return history_.get();
    history_.reset();
    openedPath_ = path;
    std::string problem;
    openError_.clear();
    openBusy_ = false;
    try {
        history_ = std::make_unique<History>(path, UtcNow(), committed_);
        problem = history_->problem();
        struct stat opened {};
        if (stat(path.c_str(), &opened) == 0) {
            openedDevice_ = opened.st_dev;
            openedInode_ = opened.st_ino;
        }
    } catch (const DatabaseError& e) {
        problem = "no history can be kept: " + std::string(e.what());
        openError_ = e.what();
        openBusy_ = e.busy();
    } catch (const std::exception& e) {
        problem = "no history can be kept: " + std::string(e.what());
        openError_ = e.what();
    }
    if (!problem.empty()) {
        // Tried again with every round while it fails: said once, until it changes.
        bool told;
        {
            std::lock_guard lock(mutex_);
            told = problem == problem_;
            problem_ = problem;
        }
        if (!told && log_) log_(problem);
    }
    return history_.get();
}

}  // namespace zorva
