/*
 * Turns requested words into clip files and remembers by clip path how each one stands. Request
 * answers from jobs_ or from the file on disk, and otherwise queues the word. Then either the
 * worker thread in Work or calls to MakeNext between frames take it from queue_, have it spoken,
 * write the file and record Ready or Failed. The lock guards the queue and the results and is let
 * go while a word is spoken or written; voice_ is used by the making side alone.
 */
#include "voice/WordClips.hpp"

#include <algorithm>
#include <system_error>

#include "model/ListVoice.hpp"
#include "voice/Synthesizer.hpp"

namespace zorva {

namespace fs = std::filesystem;
using Clock = SpareTime::Clock;

namespace {
constexpr size_t kRecentWords = 4;  // how many words' times the guess of the next looks at

double SecondsSince(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}
}  // namespace

WordClips::WordClips(SpareTime& spare, const Language& language, Making making)
    : spare_(spare),
      language_(language),
      languageFolder_(WordVoiceFolder(language)),
      making_(making) {
    if (making_ == Making::OnWorker)
        worker_ = std::thread([this] { Work(); });
    else
        spareTask_ = spare_.Add([this](Clock::time_point deadline) {
            // MakeNext takes lock_ itself, so it must run before the lock is taken here.
            MakeNext(deadline);
            std::lock_guard<std::mutex> hold(lock_);
            return !stop_ && (!queue_.empty() || !handed_.empty());
        });
}

WordClips::~WordClips() {
    {
        // Set under the lock, so a worker about to wait cannot miss it and leave join waiting for
        // good.
        std::lock_guard<std::mutex> hold(lock_);
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    if (spareTask_) spare_.Remove(spareTask_);
}

fs::path WordClips::ClipPath(const fs::path& folder, const std::string& word,
                             const std::string& languageFolder) {
    return (languageFolder.empty() ? folder : folder / languageFolder) / (word + ".wav");
}

// The disk is looked at only on a word's first request. After that jobs_ answers, so a Failed word
// stays Failed for the life of this object.
WordClips::State WordClips::Request(const fs::path& folder, const std::string& word) {
    fs::path path = Clip(folder, word);
    std::lock_guard<std::mutex> hold(lock_);
    if (auto job = jobs_.find(path); job != jobs_.end()) return job->second.state;
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) {
        jobs_[path].state = State::Ready;
        return State::Ready;
    }
    // Indexing adds the job as Pending, which keeps a second request from queueing the word again.
    jobs_[path];
    queue_.push_back({folder, word, Clock::now()});
    wake_.notify_one();
    return State::Pending;
}

std::string WordClips::Error(const fs::path& folder, const std::string& word) {
    std::lock_guard<std::mutex> hold(lock_);
    auto job = jobs_.find(Clip(folder, word));
    return job == jobs_.end() ? "" : job->second.error;
}

void WordClips::WaitIdle() {
    if (making_ == Making::BetweenFrames) {
        while (MakeNext(Clock::time_point::max())) {
        }
        return;
    }
    std::unique_lock<std::mutex> hold(lock_);
    // An empty queue is not enough: the last word has left it while it is still being made.
    idle_.wait(hold, [&] { return stop_ || (queue_.empty() && !busy_); });
}

// Errors become a Failed job here, since an exception leaving the worker thread would end the
// program. If the voice cannot be made, the next word tries again.
WordClips::Job WordClips::Make(const Queued& queued) {
    Job done;
    try {
        if (!voice_) voice_ = std::make_unique<Synthesizer>(language_);
        Synthesizer::WriteWav(Clip(queued.folder, queued.word), voice_->Clip(queued.word));
        done.state = State::Ready;
    } catch (const std::exception& e) {
        done.state = State::Failed;
        done.error = e.what();
    }
    return done;
}

bool WordClips::Fits(Clock::time_point deadline, Clock::time_point now,
                     Clock::time_point since) const {
    const auto expected = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(expectedSeconds_));
    bool fits = deadline == Clock::time_point::max() || now + expected <= deadline;
    bool waited = std::chrono::duration<double>(now - since).count() >= kLongestWaitSeconds;
    return fits || waited;
}

void WordClips::Took(Clock::time_point start) {
    recentSeconds_.push_back(SecondsSince(start));
    if (recentSeconds_.size() > kRecentWords) recentSeconds_.pop_front();
    // The first real time replaces the first guess. After 30, 10, 12 and 11 ms the guess is 30; a
    // next word of 9 ms drops the 30 and makes it 12.
    expectedSeconds_ = *std::max_element(recentSeconds_.begin(), recentSeconds_.end());
}

void WordClips::HandOver() {
    for (;;) {
        Queued next;
        {
            std::lock_guard<std::mutex> hold(lock_);
            if (queue_.empty() || stop_) return;
            // Copied, not taken: if the voice takes no words over, this one must still be first in
            // the queue. Request adds at the back, so the pop below removes the same word.
            next = queue_.front();
        }
        std::optional<int> ticket;
        Job failed;
        try {
            ticket = voice_->Hand(next.word);
            if (!ticket) return;  // said here, one word a call
        } catch (const std::exception& e) {
            failed.state = State::Failed;
            failed.error = e.what();
        }
        std::lock_guard<std::mutex> hold(lock_);
        queue_.pop_front();
        if (ticket)
            handed_.push_back({std::move(next), *ticket});
        else
            jobs_[Clip(next.folder, next.word)] = failed;
    }
}

bool WordClips::MakeNext(Clock::time_point deadline, Clock::time_point now) {
    if (making_ != Making::BetweenFrames) return false;  // the worker has the queue
    Queued next;
    {
        std::lock_guard<std::mutex> hold(lock_);
        if ((queue_.empty() && handed_.empty()) || stop_) return false;
        if (!handed_.empty() && !Fits(deadline, now, handed_.front().queued.since)) return false;
        if (handed_.empty() && !Fits(deadline, now, queue_.front().since)) return false;
        // Taken only when this call will speak it; a call that loads or warms up the voice returns
        // early and would lose the word.
        if (voice_ && warmedUp_ && handed_.empty() && !voice_->HandsOver()) {
            next = queue_.front();
            queue_.pop_front();
        }
    }
    const Clock::time_point start = Clock::now();
    if (!voice_) {
        if (now < voiceRetry_) return false;
        try {
            voice_ = std::make_unique<Synthesizer>(language_);
        } catch (const VoiceMissing& e) {
            // A voice that will never come: the words waiting for it are not said.
            std::lock_guard<std::mutex> hold(lock_);
            // This handler must stay above the one for VoiceError, its base class, which keeps the
            // words queued and tries again later.
            for (const Queued& q : queue_)
                jobs_[Clip(q.folder, q.word)] = {State::Failed, e.what()};
            queue_.clear();
            return true;
        } catch (const VoiceError&) {
            voiceRetry_ = now + std::chrono::duration_cast<Clock::duration>(
                                    std::chrono::duration<double>(kVoiceRetrySeconds));
            return false;
        }
        return true;
    }
    if (!warmedUp_) {
        // Each call does one step until WarmUp says none is left, and that last call goes on to a
        // word at once.
        warmedUp_ = !voice_->WarmUp(warmUpStep_++);
        if (!warmedUp_) return true;
        if (!voice_->HandsOver()) {
            std::lock_guard<std::mutex> hold(lock_);
            if (queue_.empty()) return true;
            next = queue_.front();
            queue_.pop_front();
        }
    }
    if (voice_->HandsOver() || !handed_.empty()) {
        HandOver();
        if (handed_.empty()) return false;
        // The voice says the words in the order they were handed.
        Handed& first = handed_.front();
        std::optional<Pcm> raw;
        Job done;
        try {
            raw = voice_->Collect(first.ticket, first.queued.word);
            // Not back yet: leaving before Took keeps the wait for the voice out of the guess.
            if (!raw) return false;
            Synthesizer::WriteWav(Clip(first.queued.folder, first.queued.word),
                                  Synthesizer::Finish(std::move(*raw)));
            done.state = State::Ready;
        } catch (const std::exception& e) {
            done.state = State::Failed;
            done.error = e.what();
        }
        Took(start);
        std::lock_guard<std::mutex> hold(lock_);
        // first refers into handed_, so the result is stored before the pop that ends it.
        jobs_[Clip(first.queued.folder, first.queued.word)] = done;
        handed_.pop_front();
        return true;
    }
    Job done = Make(next);
    Took(start);
    std::lock_guard<std::mutex> hold(lock_);
    jobs_[Clip(next.folder, next.word)] = done;
    return true;
}

void WordClips::Work() {
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
        wake_.wait(hold, [&] { return stop_ || !queue_.empty(); });
        if (stop_) break;
        Queued next = queue_.front();
        queue_.pop_front();
        // Set in the same hold as the pop, so WaitIdle never finds the queue empty and busy_ false
        // while a word is in hand.
        busy_ = true;
        hold.unlock();
        Job done = Make(next);
        hold.lock();
        jobs_[Clip(next.folder, next.word)] = done;
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
    // Lets a WaitIdle caller go when stopping; words still queued stay Pending.
    idle_.notify_all();
}

}  // namespace zorva
