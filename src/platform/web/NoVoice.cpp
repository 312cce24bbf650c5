// The browser build has no built-in voice (flite is not built for it): asked for a clip,
// the voice says so, and a new word waits for a desktop to be spoken.
#include "voice/Synthesizer.hpp"

namespace zorva {

Synthesizer::Synthesizer() {
    throw VoiceError("the browser has no voice for new words; add them on a computer");
}

Pcm Synthesizer::Say(std::string_view) { throw VoiceError("no voice"); }
Pcm Synthesizer::Finish(Pcm raw) { return raw; }
std::string Synthesizer::Wav(const Pcm&) { return {}; }
void Synthesizer::WriteWav(const std::filesystem::path&, const Pcm&) {
    throw VoiceError("no voice");
}

}  // namespace zorva
