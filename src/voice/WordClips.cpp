#include "voice/WordClips.hpp"

#include <system_error>

#include "voice/Synthesizer.hpp"

namespace zorva {

namespace fs = std::filesystem;

WordClips::WordClips() : worker_([this] { Work(); }) {}

WordClips::~WordClips() {
    {
        std::lock_guard<std::mutex> hold(lock_);
        stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

fs::path WordClips::ClipPath(const fs::path& folder, const std::string& word) {
    return folder / (word + ".wav");
}

WordClips::State WordClips::Request(const fs::path& folder, const std::string& word) {
    fs::path path = ClipPath(folder, word);
    std::lock_guard<std::mutex> hold(lock_);
    if (auto job = jobs_.find(path); job != jobs_.end()) return job->second.state;
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) {
        jobs_[path].state = State::Ready;
        return State::Ready;
    }
    jobs_[path];
    queue_.emplace_back(folder, word);
    wake_.notify_one();
    return State::Pending;
}

std::string WordClips::Error(const fs::path& folder, const std::string& word) {
    std::lock_guard<std::mutex> hold(lock_);
    auto job = jobs_.find(ClipPath(folder, word));
    return job == jobs_.end() ? "" : job->second.error;
}

void WordClips::WaitIdle() {
    std::unique_lock<std::mutex> hold(lock_);
    idle_.wait(hold, [&] { return stop_ || (queue_.empty() && !busy_); });
}

void WordClips::Work() {
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
        wake_.wait(hold, [&] { return stop_ || !queue_.empty(); });
        if (stop_) break;
        auto [folder, word] = queue_.front();
        queue_.pop_front();
        busy_ = true;
        hold.unlock();
        Job done;
        try {
            if (!voice_) voice_ = std::make_unique<Synthesizer>();
            Synthesizer::WriteWav(ClipPath(folder, word), voice_->Clip(word));
            done.state = State::Ready;
        } catch (const std::exception& e) {
            done.state = State::Failed;
            done.error = e.what();
        }
        hold.lock();
        jobs_[ClipPath(folder, word)] = done;
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
    idle_.notify_all();
}

}  // namespace zorva
