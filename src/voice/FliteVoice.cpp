#include "voice/FliteVoice.hpp"

#include <algorithm>
#include <iterator>
#include <string_view>

extern "C" {
#include <flite/flite.h>
cst_voice* register_cmu_us_slt(const char* voxdir);
}

namespace zorva {

namespace {

// Slightly slower than the voice's own pace, for young listeners.
constexpr float kDurationStretch = 1.1f;
constexpr std::string_view kPause = "pau";

cst_voice* Voice() {
    // flite_init and the voice's tables are global: made once.
    static bool started = (flite_init(), true);
    static cst_voice* voice = nullptr;
    (void)started;
    if (!voice) {
        voice = register_cmu_us_slt(nullptr);
        if (voice) flite_feat_set_float(voice->features, "duration_stretch", kDurationStretch);
    }
    return voice;
}

}  // namespace

bool FliteVoice::Load() { return Voice() != nullptr; }

Pcm FliteVoice::Say(const std::string& word) {
    Pcm pcm;
    if (!Voice()) return pcm;
    cst_utterance* utt = flite_synth_text(word.c_str(), Voice());
    cst_wave* wave = utt ? utt_wave(utt) : nullptr;
    if (wave && wave->num_channels == 1 && wave->num_samples > 0 && wave->samples) {
        pcm.rate = wave->sample_rate;
        pcm.samples.assign(wave->samples, wave->samples + wave->num_samples);
        // The voice's pauses around the word carry vocoder noise only 45 to 65 dB under
        // the speech, too loud for the level trim: they are silenced by the voice's own
        // timing of them.
        cst_relation* segments = utt_relation(utt, "Segment");
        const cst_item* first = segments ? relation_head(segments) : nullptr;
        const cst_item* last = segments ? relation_tail(segments) : nullptr;
        auto sample = [&](double seconds) {
            return std::min(pcm.samples.size(),
                            static_cast<size_t>(std::max(0.0, seconds) * pcm.rate));
        };
        if (first && std::string_view(item_name(first)) == kPause) {
            size_t end = sample(item_feat_float(first, "end"));
            std::fill(pcm.samples.begin(), pcm.samples.begin() + static_cast<long>(end), 0);
        }
        if (last && last != first && std::string_view(item_name(last)) == kPause) {
            const cst_item* before = item_prev(last);
            size_t start = sample(before ? item_feat_float(before, "end") : 0);
            std::fill(pcm.samples.begin() + static_cast<long>(start), pcm.samples.end(), 0);
        }
    }
    if (utt) delete_utterance(utt);
    return pcm;
}

bool FliteVoice::WarmUp(int step) {
    // The sound half alone on a pause, then the text half with it on the shortest word,
    // then a word of a list's length.
    static constexpr const char* kPhones[] = {"pau", nullptr, nullptr};
    static constexpr const char* kTexts[] = {nullptr, "a", "elephant"};
    if (step < 0 || step >= static_cast<int>(std::size(kTexts)) || !Voice()) return false;
    cst_utterance* utt = kPhones[step] ? flite_synth_phones(kPhones[step], Voice())
                                       : flite_synth_text(kTexts[step], Voice());
    if (utt) delete_utterance(utt);
    return true;
}

}  // namespace zorva
