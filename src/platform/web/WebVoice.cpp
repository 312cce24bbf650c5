// The browser's voice slt: read from flite's voice file in the data that comes after the
// first frame, where the desktop links it into the game. Compiled in, it would more than
// double the code the page must fetch before the title shows.
extern "C" {
#include <flite/flite.h>
void usenglish_init(cst_voice* voice);
cst_lexicon* cmulex_init(void);
}

namespace {
constexpr const char* kVoiceFile = "/data/voice/cmu_us_slt.flitevox";
}

// The name the desktop's voice library gives it; null until the data package is in.
extern "C" cst_voice* register_cmu_us_slt(const char*) {
    static cst_voice* voice = nullptr;
    if (voice) return voice;
    // The languages a voice file names are looked up by name: flite's own program
    // registers the same two.
    static bool languages = [] {
        flite_add_lang("eng", usenglish_init, cmulex_init);
        flite_add_lang("usenglish", usenglish_init, cmulex_init);
        return true;
    }();
    (void)languages;
    voice = flite_voice_load(kVoiceFile);
    return voice;
}
