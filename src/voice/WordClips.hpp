// The spoken clips of a list's words, made by the built-in voice of a language so that no
// frame waits for a whole list, and kept beside the list as `<list folder>/<word>.wav`, or
// `<list folder>/<code>/<word>.wav` in another language than English (WordVoiceFolder):
// each word is spoken once in each language, later runs read its file. Natively a worker thread of
// its own makes them; where there are no threads (the browser build) they are made between frames,
// one word after a frame at most and only in the time that frame leaves (core/SpareTime). A voice
// with a thread of its own there (the browser's worker) is handed every queued word at once, and
// between frames a said word is only finished and written, one a frame at most.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "core/SpareTime.hpp"
#include "core/Threads.hpp"
#include "model/Language.hpp"

namespace zorva {

class Synthesizer;

class WordClips {
  public:
    enum class State { Pending, Ready, Failed };
    enum class Making { OnWorker, BetweenFrames };

    // What a word is guessed to take before one has been made: a new eight-letter word in
    // the browser, the first one (the voice's code not yet warm) being the slowest.
    static constexpr double kFirstGuessSeconds = 0.020;
    // A word that never finds a frame with room enough is made after this wait anyway: a
    // frame longer than the others beats a word never said.
    static constexpr double kLongestWaitSeconds = 2.0;
    // A voice that cannot be loaded yet (the browser's comes with the later data) is tried
    // again after this long, the words kept waiting.
    static constexpr double kVoiceRetrySeconds = 1.0;

    static constexpr Making kMaking = kThreadsAvailable ? Making::OnWorker : Making::BetweenFrames;

    // Words said in `language`'s voice, spelled with its letters. Between frames, the
    // clips are made in `spare`, which must outlive this.
    WordClips(SpareTime& spare, const Language& language, Making making = kMaking);
    explicit WordClips(SpareTime& spare, Making making = kMaking)
        : WordClips(spare, Language::English(), making) {}
    ~WordClips();  // finishes the clip being made, drops the rest
    WordClips(const WordClips&) = delete;
    WordClips& operator=(const WordClips&) = delete;

    // `languageFolder`: WordVoiceFolder of the words' language, none for English.
    static std::filesystem::path ClipPath(const std::filesystem::path& folder,
                                          const std::string& word,
                                          const std::string& languageFolder = "");

    // Ready at once when the clip's file is there; else queued (once) and Pending until
    // the clip is written, or Failed with Error() saying why.
    State Request(const std::filesystem::path& folder, const std::string& word);
    std::string Error(const std::filesystem::path& folder, const std::string& word);
    // Blocks until nothing is queued (between frames: or the voice cannot be loaded, or
    // what is left is with the voice's own thread): for tools and tests, never in a frame.
    void WaitIdle();

    // Between frames: makes the next queued clip if one is waiting and it is expected to be
    // done by `deadline` (or has waited kLongestWaitSeconds); the voice itself is loaded
    // first, in a call of its own. A voice that takes words over is given every queued
    // word, and the clip made is the first one it has said. True when it loaded the voice,
    // warmed it up or made a clip.
    bool MakeNext(SpareTime::Clock::time_point deadline,
                  SpareTime::Clock::time_point now = SpareTime::Clock::now());
    // The longest a recent word took, what MakeNext expects the next one to take.
    double expectedSeconds() const { return expectedSeconds_; }

  private:
    struct Job {
        State state = State::Pending;
        std::string error;
    };
    struct Queued {
        std::filesystem::path folder;
        std::string word;
        SpareTime::Clock::time_point since;
    };
    struct Handed {
        Queued queued;
        int ticket = 0;
    };
    void Work();
    // Speaks one word into its file; called without the lock held.
    Job Make(const Queued& queued);
    // Between frames: every queued word to a voice that takes them; a word it cannot say
    // fails at once.
    void HandOver();
    bool Fits(SpareTime::Clock::time_point deadline, SpareTime::Clock::time_point now,
              SpareTime::Clock::time_point since) const;
    void Took(SpareTime::Clock::time_point start);  // a clip made between frames: its time counts

    std::filesystem::path Clip(const std::filesystem::path& folder, const std::string& word) const {
        return ClipPath(folder, word, languageFolder_);
    }

    SpareTime& spare_;
    Language language_;
    std::string languageFolder_;
    Making making_;
    std::mutex lock_;
    std::condition_variable wake_, idle_;
    std::deque<Queued> queue_;
    std::map<std::filesystem::path, Job> jobs_;  // by clip path
    std::deque<Handed> handed_;  // between frames: with the voice, in the order handed
    bool busy_ = false, stop_ = false;
    std::unique_ptr<Synthesizer> voice_;  // made the first time it is needed
    // Between frames: the last few words' times, the longest of them expected next.
    std::deque<double> recentSeconds_;
    double expectedSeconds_ = kFirstGuessSeconds;
    SpareTime::Clock::time_point voiceRetry_{};
    int warmUpStep_ = 0;
    bool warmedUp_ = false;
    int spareTask_ = 0;
    std::thread worker_;  // last: it starts once everything above is made
};

}  // namespace zorva
