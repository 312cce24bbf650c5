#include "voice/FliteCalls.hpp"

#include <dlfcn.h>

#include <iostream>

namespace zorva {

namespace {

// The voice's library brings flite, its English and its lexicon as its own dependencies.
constexpr const char* kVoiceLibrary = ZORVA_FLITE_VOICE_LIBRARY;

template <typename F>
bool Find(void* library, const char* name, F& to) {
    to = reinterpret_cast<F>(dlsym(library, name));
    return to != nullptr;
}

FliteCalls* Open() {
    static FliteCalls calls;
    void* library = dlopen(kVoiceLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::cerr << "zorva: the built-in voice cannot be opened: " << dlerror() << "\n";
        return nullptr;
    }
    bool found = Find(library, "flite_init", calls.init) &&
                 Find(library, "register_cmu_us_slt", calls.registerSlt) &&
                 Find(library, "flite_feat_set_float", calls.featSetFloat) &&
                 Find(library, "flite_synth_text", calls.synthText) &&
                 Find(library, "flite_synth_phones", calls.synthPhones) &&
                 Find(library, "utt_wave", calls.uttWave) &&
                 Find(library, "utt_relation", calls.uttRelation) &&
                 Find(library, "relation_head", calls.relationHead) &&
                 Find(library, "relation_tail", calls.relationTail) &&
                 Find(library, "item_feat_string", calls.itemFeatString) &&
                 Find(library, "item_feat_float", calls.itemFeatFloat) &&
                 Find(library, "item_prev", calls.itemPrev) &&
                 Find(library, "delete_utterance", calls.deleteUtterance);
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
