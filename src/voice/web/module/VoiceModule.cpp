// The browser's voice module: flite, its US English, its lexicon and the voice slt with
// FliteVoice, built apart from the game (Web.cmake) so the page can fetch it after the
// first frame. The game reaches it through voice/web/WebVoice.cpp.
#include <emscripten.h>

#include "voice/FliteVoice.hpp"

namespace {
zorva::Pcm said;  // the last word, until the next one
}

extern "C" {
// The count of samples of `word` said, 0 if the voice gave nothing.
EMSCRIPTEN_KEEPALIVE int zorva_voice_say(const char* word) {
    said = zorva::FliteVoice::Say(word);
    return static_cast<int>(said.samples.size());
}
EMSCRIPTEN_KEEPALIVE int zorva_voice_rate() { return said.rate; }
EMSCRIPTEN_KEEPALIVE const int16_t* zorva_voice_samples() { return said.samples.data(); }
EMSCRIPTEN_KEEPALIVE int zorva_voice_warm_up(int step) {
    return zorva::FliteVoice::WarmUp(step) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int zorva_voice_load() { return zorva::FliteVoice::Load() ? 1 : 0; }
}
