// The spoken clips of a list's words, made by the built-in voice on a worker thread of
// its own so that no frame waits for one, and kept beside the list as
// `<list folder>/<word>.wav`: each word is spoken once, later runs read its file.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace zorva {

class Synthesizer;

class WordClips {
  public:
    enum class State { Pending, Ready, Failed };

    WordClips();
    ~WordClips();  // finishes the clip being made, drops the rest
    WordClips(const WordClips&) = delete;
    WordClips& operator=(const WordClips&) = delete;

    static std::filesystem::path ClipPath(const std::filesystem::path& folder,
                                          const std::string& word);

    // Ready at once when the clip's file is there; else queued (once) and Pending until
    // the worker has written it, or Failed with Error() saying why.
    State Request(const std::filesystem::path& folder, const std::string& word);
    std::string Error(const std::filesystem::path& folder, const std::string& word);
    // Blocks until nothing is queued: for tools and tests, never in a frame.
    void WaitIdle();

  private:
    struct Job {
        State state = State::Pending;
        std::string error;
    };
    void Work();

    std::mutex lock_;
    std::condition_variable wake_, idle_;
    std::deque<std::pair<std::filesystem::path, std::string>> queue_;
    std::map<std::filesystem::path, Job> jobs_;  // by clip path
    bool busy_ = false, stop_ = false;
    std::unique_ptr<Synthesizer> voice_;  // made on the worker, the first time it is needed
    std::thread worker_;
};

}  // namespace zorva
