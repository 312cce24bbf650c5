// The voice module links flite in: its table is the functions themselves.
#include "voice/FliteCalls.hpp"

namespace zorva {

const FliteCalls* Flite() {
    static const FliteCalls calls{
        .init = flite_init,
        .registerSlt = register_cmu_us_slt,
        .featSetFloat = flite_feat_set_float,
        .synthText = flite_synth_text,
        .synthPhones = flite_synth_phones,
        .uttWave = utt_wave,
        .uttRelation = utt_relation,
        .relationHead = relation_head,
        .relationTail = relation_tail,
        .itemFeatString = item_feat_string,
        .itemFeatFloat = item_feat_float,
        .itemPrev = item_prev,
        .ffeatureFloat = ffeature_float,
        .deleteUtterance = delete_utterance,
    };
    return &calls;
}

}  // namespace zorva
