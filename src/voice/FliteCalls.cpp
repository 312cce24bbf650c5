#include "voice/FliteCalls.hpp"

#include <dlfcn.h>

#include <iostream>

#include "core/RunTimeLibrary.hpp"

namespace zorva {

namespace {

// The voice's library brings flite, its English and its lexicon as its own dependencies.
constexpr const char* kVoiceLibrary = ZORVA_FLITE_VOICE_LIBRARY;

FliteCalls* Open() {
    static FliteCalls calls;
    void* library = dlopen(kVoiceLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::cerr << "zorva: the built-in voice cannot be opened: " << dlerror() << "\n";
        return nullptr;
    }
    bool found = FindFunction(library, "flite_init", calls.init) &&
                 FindFunction(library, "register_cmu_us_slt", calls.registerSlt) &&
                 FindFunction(library, "flite_feat_set_float", calls.featSetFloat) &&
                 FindFunction(library, "flite_synth_text", calls.synthText) &&
                 FindFunction(library, "flite_synth_phones", calls.synthPhones) &&
                 FindFunction(library, "utt_wave", calls.uttWave) &&
                 FindFunction(library, "utt_relation", calls.uttRelation) &&
                 FindFunction(library, "relation_head", calls.relationHead) &&
                 FindFunction(library, "relation_tail", calls.relationTail) &&
                 FindFunction(library, "item_feat_string", calls.itemFeatString) &&
                 FindFunction(library, "item_feat_float", calls.itemFeatFloat) &&
                 FindFunction(library, "item_prev", calls.itemPrev) &&
                 FindFunction(library, "ffeature_float", calls.ffeatureFloat) &&
                 FindFunction(library, "delete_utterance", calls.deleteUtterance);
    if (!found) {
        std::cerr << "zorva: the built-in voice lacks " << dlerror() << "\n";
        dlclose(library);
        return nullptr;
    }
    return &calls;  // the library stays open for the rest of the run
}

}  // namespace

const FliteCalls* Flite() {
    // Callers hold FliteVoice's one lock, but the first call may come from any thread.
    static const FliteCalls* calls = Open();
    return calls;
}

}  // namespace zorva
