#include "voice/BuiltInVoice.hpp"

#include <memory>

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

// The clips, made on first use: a run that never speaks a list's word starts no voice.
class LazyClips {
  public:
    LazyClips(SpareTime& spare, const Language& language) : spare_(spare), language_(language) {}
    WordClips& get() {
        if (!clips_) clips_ = std::make_unique<WordClips>(spare_, language_);
        return *clips_;
    }

  private:
    SpareTime& spare_;
    Language language_;
    std::unique_ptr<WordClips> clips_;
};

}  // namespace

ListVoice BuiltInVoice(SpareTime& spare, const Language& language) {
    auto clips = std::make_shared<LazyClips>(spare, language);
    return {
        [clips](const std::filesystem::path& folder, const std::string& word) {
            return StateOf(clips->get().Request(folder, word));
        },
        [clips](const std::filesystem::path& folder, const std::string& word) {
            return clips->get().Error(folder, word);
        },
        [clips] { clips->get().WaitIdle(); },
    };
}

}  // namespace zorva
