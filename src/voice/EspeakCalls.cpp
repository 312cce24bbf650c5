#include "voice/EspeakCalls.hpp"

#include <dlfcn.h>

#include <iostream>

#include "core/RunTimeLibrary.hpp"

namespace zorva {

namespace {

// The library finds its voices' data (espeak-ng-data) where Debian installs it.
constexpr const char* kLibrary = ZORVA_ESPEAK_LIBRARY;

EspeakCalls* Open() {
    static EspeakCalls calls;
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::cerr << "zorva: the built-in voice espeak-ng cannot be opened: " << dlerror()
                  << "; new words go unsaid\n";
        return nullptr;
    }
    bool found = FindFunction(library, "espeak_Initialize", calls.initialize) &&
                 FindFunction(library, "espeak_SetSynthCallback", calls.setSynthCallback) &&
                 FindFunction(library, "espeak_SetVoiceByName", calls.setVoiceByName) &&
                 FindFunction(library, "espeak_SetParameter", calls.setParameter) &&
                 FindFunction(library, "espeak_Synth", calls.synth) &&
                 FindFunction(library, "espeak_Synchronize", calls.synchronize);
    if (!found) {
        std::cerr << "zorva: the built-in voice espeak-ng lacks " << dlerror() << "\n";
        dlclose(library);
        return nullptr;
    }
    return &calls;  // the library stays open for the rest of the run
}

}  // namespace

const EspeakCalls* Espeak() {
    // Callers hold the voices' one lock, but the first call may come from any thread.
    static const EspeakCalls* calls = Open();
    return calls;
}

}  // namespace zorva
