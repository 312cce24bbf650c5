/*
 * Routes each request for a spoken word to the clips of the session's current language. The three
 * functions of the returned ListVoice share one LazyClips, which looks the language up at every
 * call and keeps the clips of languages used earlier.
 */
#include "voice/BuiltInVoice.hpp"

#include <map>
#include <memory>
#include <string>

#include "voice/WordClips.hpp"

namespace zorva {

namespace {

WordClipState StateOf(WordClips::State state) {
    switch (state) {
        case WordClips::State::Ready:
            return WordClipState::Ready;
        case WordClips::State::Failed:
            return WordClipState::Failed;
        case WordClips::State::Pending:
            break;
    }
    return WordClipState::Pending;
}

// The clips of each language, made on first use: a run that never speaks a list's word
// starts no voice.
class LazyClips {
  public:
    LazyClips(SpareTime& spare, const Session& session) : spare_(spare), session_(session) {}
    WordClips& get() {
        const Language& language = session_.language();
        // Indexing adds an empty entry for a new language, which the next line fills.
        std::unique_ptr<WordClips>& clips = clips_[language.code()];
        if (!clips) clips = std::make_unique<WordClips>(spare_, language);
        return *clips;
    }
    // Waits for every language used so far, not just the current one; returns at once if there is
    // none.
    void WaitIdle() {
        for (auto& [code, clips] : clips_)
            clips->WaitIdle();
    }

  private:
    SpareTime& spare_;
    const Session& session_;
    std::map<std::string, std::unique_ptr<WordClips>> clips_;
};

}  // namespace

ListVoice BuiltInVoice(SpareTime& spare, const Session& session) {
    // Held by shared_ptr, so the clips last until the final copy of the voice is gone.
    auto clips = std::make_shared<LazyClips>(spare, session);
    return {
        [clips](const std::filesystem::path& folder, const std::string& word) {
            return StateOf(clips->get().Request(folder, word));
        },
        [clips](const std::filesystem::path& folder, const std::string& word) {
            return clips->get().Error(folder, word);
        },
        [clips] { clips->WaitIdle(); },
    };
}

}  // namespace zorva
