/*
 * Holds the run's single WordClips and registers three callbacks with ListPlay that request a
 * word, fetch its error and wait until idle. Each callback reaches the clips through BuiltInVoice,
 * so they are made on the first such call.
 */
#include "voice/BuiltInVoice.hpp"

#include "play/ListPlay.hpp"

namespace zorva {

WordClips& BuiltInVoice() {
    static WordClips clips;
    return clips;
}

namespace {

// Without a default case the compiler can warn when State gains a value; Pending leaves the switch
// to share the final return.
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

// Set before main: every build that links the voice has it for its lists.
[[maybe_unused]] const bool kSpeaks = [] {
    ListPlay::SetVoice({
        [](const std::filesystem::path& folder, const std::string& word) {
            return StateOf(BuiltInVoice().Request(folder, word));
        },
        [](const std::filesystem::path& folder, const std::string& word) {
            return BuiltInVoice().Error(folder, word);
        },
        [] { BuiltInVoice().WaitIdle(); },
    });
    return true;
}();

}  // namespace

}  // namespace zorva
