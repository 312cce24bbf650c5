// The flite functions FliteVoice calls, reached through one table: the desktop opens
// flite's libraries the first time a word is said (FliteCalls.cpp), so a run that says
// none never maps them; the browser's voice module links them in
// (voice/web/module/FliteLinked.cpp).
#pragma once

extern "C" {
#include <flite/flite.h>
cst_voice* register_cmu_us_slt(const char* voxdir);
}

namespace zorva {

struct FliteCalls {
    decltype(&::flite_init) init;
    decltype(&::register_cmu_us_slt) registerSlt;
    decltype(&::flite_feat_set_float) featSetFloat;
    decltype(&::flite_synth_text) synthText;
    decltype(&::flite_synth_phones) synthPhones;
    decltype(&::utt_wave) uttWave;
    decltype(&::utt_relation) uttRelation;
    decltype(&::relation_head) relationHead;
    decltype(&::relation_tail) relationTail;
    decltype(&::item_feat_string) itemFeatString;  // flite's item_name is this with "name"
    decltype(&::item_feat_float) itemFeatFloat;
    decltype(&::item_prev) itemPrev;
    decltype(&::ffeature_float) ffeatureFloat;
    decltype(&::delete_utterance) deleteUtterance;
};

// The table, null when flite cannot be had (the reason is written to stderr once).
const FliteCalls* Flite();

struct Pcm;
// The word's wave out of `utt`, with the voice's pauses before and after it silenced by
// its own timing of them; empty when the voice gave no mono wave (FliteVoice.cpp).
Pcm SaidWithoutPauses(const FliteCalls& flite, cst_utterance* utt);
// The same with everything before the utterance's last word cut away: the word as said at
// the end of a phrase.
Pcm SaidLastWord(const FliteCalls& flite, cst_utterance* utt);

}  // namespace zorva
