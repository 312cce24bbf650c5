// The browser's FliteVoice: flite and the voice slt live in a module of their own
// (voice/web/module), which the page fetches after the first frame and keeps as
// Module.zorvaVoice; compiled into the game they would add a sixth to what the page must
// fetch before the title shows. Until the module is in, the voice cannot be loaded.
#include <emscripten.h>

#include "voice/FliteVoice.hpp"

EM_JS(int, zorva_voice_loaded, (), { return Module.zorvaVoice ? 1 : 0; });

// Says the word in the voice module; the count of samples it holds, -1 without the module.
EM_JS(int, zorva_voice_say, (const char* word), {
    const voice = Module.zorvaVoice;
    if (!voice) return -1;
    return voice.ccall("zorva_voice_say", "number", ["string"], [UTF8ToString(word)]);
});

EM_JS(int, zorva_voice_rate, (),
      { return Module.zorvaVoice ? Module.zorvaVoice._zorva_voice_rate() : 0; });

// The samples of the last word said, copied from the module's memory into `out`.
EM_JS(void, zorva_voice_copy, (int16_t * out, int count), {
    const voice = Module.zorvaVoice;
    const from = voice._zorva_voice_samples() >> 1;
    HEAP16.set(voice.HEAP16.subarray(from, from + count), out >> 1);
});

EM_JS(int, zorva_voice_warm_up, (int step),
      { return Module.zorvaVoice ? Module.zorvaVoice._zorva_voice_warm_up(step) : 0; });

namespace zorva {

bool FliteVoice::Load() { return zorva_voice_loaded() != 0; }

Pcm FliteVoice::Say(const std::string& word) {
    Pcm pcm;
    int count = zorva_voice_say(word.c_str());
    if (count <= 0) return pcm;
    pcm.rate = zorva_voice_rate();
    pcm.samples.resize(static_cast<size_t>(count));
    zorva_voice_copy(pcm.samples.data(), count);
    return pcm;
}

bool FliteVoice::WarmUp(int step) { return zorva_voice_warm_up(step) != 0; }

}  // namespace zorva
