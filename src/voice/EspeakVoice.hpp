// espeak-ng, the built-in voice of the languages whose new words it says (a language's
// voice "espeak-ng NAME"): a word said raw at espeak-ng's own rate, with the settings the
// game gives that voice. Synthesizer checks the words, brings the samples to the clips'
// rate and finishes them. The desktop opens the library at run time (EspeakCalls); the
// browser's build has no espeak-ng yet (voice/web/WebVoice.cpp gives these functions
// there, which say nothing).
#pragma once

#include <string>

#include "voice/FliteVoice.hpp"

namespace zorva {

// How a word is said.
struct EspeakSettings {
    std::string voice;  // espeak-ng's voice, with any variant: "es", "ru+f3"
    int wordsPerMinute = 175;
    int pitch = 50;  // espeak-ng's 0 to 99
    int range = 50;  // how far the pitch moves, 0 (flat) to 99
    // Said before the word and cut away again, as the word's lead-in; empty: alone.
    std::string carrier;
};

class EspeakVoice {
  public:
    // The settings the game says a word in espeak-ng's voice `name` with ("es", "fr", "ru").
    static EspeakSettings For(const std::string& name);
    // Loads the library and its data once for the whole program; false when they cannot
    // be had (the reason is on stderr, once).
    static bool Load();
    // The word said raw; empty when the voice gave nothing or is not there. Callers hold
    // the voices' one lock around every call: espeak-ng keeps state of its own.
    static Pcm Say(const EspeakSettings& settings, const std::string& word);
};

}  // namespace zorva
