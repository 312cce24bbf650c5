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
    WordClips& get() {
        if (!clips_) clips_ = std::make_unique<WordClips>();
        return *clips_;
    }

  private:
    std::unique_ptr<WordClips> clips_;
};

}  // namespace

ListVoice BuiltInVoice() {
    auto clips = std::make_shared<LazyClips>();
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
