// The espeak-ng functions EspeakVoice calls, reached through one table: the desktop opens
// libespeak-ng the first time a word is said in a language it speaks (EspeakCalls.cpp), so
// a run in English never maps it, and a machine without it still plays.
#pragma once

extern "C" {
#include <espeak-ng/speak_lib.h>
}

namespace zorva {

struct EspeakCalls {
    decltype(&::espeak_Initialize) initialize;
    decltype(&::espeak_SetSynthCallback) setSynthCallback;
    decltype(&::espeak_SetVoiceByName) setVoiceByName;
    decltype(&::espeak_SetParameter) setParameter;
    decltype(&::espeak_Synth) synth;
    decltype(&::espeak_Synchronize) synchronize;
};

// The table, null when espeak-ng cannot be had (the reason is written to stderr once).
const EspeakCalls* Espeak();

}  // namespace zorva
