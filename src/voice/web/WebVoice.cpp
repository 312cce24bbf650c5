// The browser's FliteVoice: flite and the voice slt live in a module of their own
// (voice/web/module), which the page fetches after the first frame; compiled into the game
// they would add a sixth to what the page must fetch before the title shows. Until the
// module is in, the voice cannot be loaded. The page runs the module in a worker of its
// own (voice/web/module/voice-worker.js) and gives Module.zorvaVoice as `hand(word)`,
// which posts the word and returns a ticket, and `collect(ticket)`, the word's rate and
// samples once the worker has sent them back. Without workers it keeps the module itself
// as Module.zorvaVoice, and words are said on the game's thread.
// espeak-ng, the other languages' voice, is not in the browser's build: their new words go
// unsaid, told once on the log.
#include <emscripten.h>

#include <iostream>

#include "voice/EspeakVoice.hpp"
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

// Nothing to warm up here when the voice is in its worker: the worker warms it up itself.
EM_JS(int, zorva_voice_warm_up, (int step), {
    const voice = Module.zorvaVoice;
    return voice && voice._zorva_voice_warm_up ? voice._zorva_voice_warm_up(step) : 0;
});

EM_JS(int, zorva_voice_hands_over, (), {
    const voice = Module.zorvaVoice;
    return voice && voice.hand ? 1 : 0;
});

// The ticket of the word posted to the worker, 0 if there is none.
EM_JS(int, zorva_voice_hand, (const char* word), {
    const voice = Module.zorvaVoice;
    return voice && voice.hand ? voice.hand(UTF8ToString(word)) : 0;
});

// The count of samples of the word handed over with `ticket`, -1 while it is not back. The
// word is held for zorva_voice_said_rate and zorva_voice_said_copy until the next one.
EM_JS(int, zorva_voice_collect, (int ticket), {
    const voice = Module.zorvaVoice;
    const said = voice && voice.collect ? voice.collect(ticket) : null;
    if (!said) return -1;
    Module.zorvaVoiceSaid = said;
    return said.samples.length;
});

EM_JS(int, zorva_voice_said_rate, (),
      { return Module.zorvaVoiceSaid ? Module.zorvaVoiceSaid.rate : 0; });

EM_JS(void, zorva_voice_said_copy, (int16_t * out, int count), {
    HEAP16.set(Module.zorvaVoiceSaid.samples.subarray(0, count), out >> 1);
    Module.zorvaVoiceSaid = null;
});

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

bool FliteVoice::HandsOver() { return zorva_voice_hands_over() != 0; }

std::optional<int> FliteVoice::Hand(const std::string& word) {
    int ticket = zorva_voice_hand(word.c_str());
    if (ticket <= 0) return std::nullopt;
    return ticket;
}

std::optional<Pcm> FliteVoice::Collect(int ticket) {
    int count = zorva_voice_collect(ticket);
    if (count < 0) return std::nullopt;
    Pcm pcm;
    pcm.rate = zorva_voice_said_rate();
    pcm.samples.resize(static_cast<size_t>(count));
    zorva_voice_said_copy(pcm.samples.data(), count);
    return pcm;
}

EspeakSettings EspeakVoice::For(const std::string& name) { return {.voice = name}; }

bool EspeakVoice::Load() {
    static bool told = false;
    if (!told)
        std::cerr << "zorva: the browser has no built-in voice but English's: new words in other "
                     "languages go unsaid\n";
    told = true;
    return false;
}

Pcm EspeakVoice::Say(const EspeakSettings&, const std::string&) { return {}; }

}  // namespace zorva
