#include "voice/FliteVoice.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

#include "voice/FliteCalls.hpp"

namespace zorva {

namespace {

// For young listeners: a fifth slower than the voice's own pace, and a tenth higher
// (about 190 Hz where the voice speaks at 170).
constexpr float kDurationStretch = 1.2f;
constexpr float kPitchShift = 1.1f;
// Said alone, a word comes out rushed, its vowel blurred and its last stop dropped; as the
// last of a phrase it gets its full length and a falling end. So a word is said after
// this and cut back out.
constexpr std::string_view kLeadIn = "A ";
constexpr std::string_view kPause = "pau";
constexpr double kDieAwaySeconds = 0.030;

cst_voice* Voice() {
    const FliteCalls* flite = Flite();
    if (!flite) return nullptr;
    // flite_init and the voice's tables are global: made once.
    static bool started = (flite->init(), true);
    static cst_voice* voice = nullptr;
    (void)started;
    if (!voice) {
        voice = flite->registerSlt(nullptr);
        if (voice) {
            flite->featSetFloat(voice->features, "duration_stretch", kDurationStretch);
            flite->featSetFloat(voice->features, "f0_shift", kPitchShift);
        }
    }
    return voice;
}

}  // namespace

bool FliteVoice::Load() { return Voice() != nullptr; }

Pcm SaidWithoutPauses(const FliteCalls& flite, cst_utterance* utt) {
    Pcm pcm;
    cst_wave* wave = utt ? flite.uttWave(utt) : nullptr;
    if (!wave || wave->num_channels != 1 || wave->num_samples <= 0 || !wave->samples) return pcm;
    pcm.rate = wave->sample_rate;
    pcm.samples.assign(wave->samples, wave->samples + wave->num_samples);
    // The voice's pauses around the word carry vocoder noise only 45 to 65 dB under
    // the speech, too loud for the level trim: they are silenced by the voice's own
    // timing of them.
    cst_relation* segments = flite.uttRelation(utt, "Segment");
    const cst_item* first = segments ? flite.relationHead(segments) : nullptr;
    const cst_item* last = segments ? flite.relationTail(segments) : nullptr;
    auto sample = [&](double seconds) {
        return std::min(pcm.samples.size(), static_cast<size_t>(std::max(0.0, seconds) * pcm.rate));
    };
    if (first && std::string_view(flite.itemFeatString(first, "name")) == kPause) {
        size_t end = sample(flite.itemFeatFloat(first, "end"));
        std::fill(pcm.samples.begin(), pcm.samples.begin() + static_cast<long>(end), 0);
    }
    if (last && last != first && std::string_view(flite.itemFeatString(last, "name")) == kPause) {
        const cst_item* before = flite.itemPrev(last);
        size_t start = sample(before ? flite.itemFeatFloat(before, "end") : 0);
        // A word ending on a nasal or a vowel still sounds there: it dies away over the
        // pause's first 30 ms rather than stopping dead, which clicks.
        size_t fade =
            std::min(pcm.samples.size() - start, static_cast<size_t>(kDieAwaySeconds * pcm.rate));
        for (size_t i = 0; i < fade; ++i) {
            double left =
                0.5 + 0.5 * std::cos(M_PI * static_cast<double>(i) / static_cast<double>(fade));
            pcm.samples[start + i] =
                static_cast<int16_t>(std::lround(pcm.samples[start + i] * left));
        }
        std::fill(pcm.samples.begin() + static_cast<long>(start + fade), pcm.samples.end(), 0);
    }
    return pcm;
}

Pcm SaidLastWord(const FliteCalls& flite, cst_utterance* utt) {
    Pcm pcm = SaidWithoutPauses(flite, utt);
    cst_relation* tokens = pcm.samples.empty() ? nullptr : flite.uttRelation(utt, "Token");
    const cst_item* last = tokens ? flite.relationTail(tokens) : nullptr;
    if (!last) return pcm;
    // What was typed as the last word may be said as several (a word the voice spells out,
    // "xyz"): it starts where the segment before the first one's first segment ends.
    double start =
        flite.ffeatureFloat(last, "daughter1.R:SylStructure.daughter1.daughter1.R:Segment.p.end");
    auto cut = std::min(pcm.samples.size(), static_cast<size_t>(std::max(0.0, start) * pcm.rate));
    pcm.samples.erase(pcm.samples.begin(), pcm.samples.begin() + static_cast<long>(cut));
    return pcm;
}

Pcm FliteVoice::Say(const std::string& word) {
    if (!Voice()) return {};
    const FliteCalls& flite = *Flite();
    const std::string phrase = std::string(kLeadIn) + word + ".";
    cst_utterance* utt = flite.synthText(phrase.c_str(), Voice());
    Pcm pcm = SaidLastWord(flite, utt);
    if (utt) flite.deleteUtterance(utt);
    return pcm;
}

bool FliteVoice::WarmUp(int step) {
    // The sound half alone on a pause, then the text half with it on the shortest word,
    // then a word of a list's length.
    static constexpr const char* kPhones[] = {"pau", nullptr, nullptr};
    static constexpr const char* kTexts[] = {nullptr, "a", "A elephant."};
    if (step < 0 || step >= static_cast<int>(std::size(kTexts)) || !Voice()) return false;
    const FliteCalls& flite = *Flite();
    cst_utterance* utt = kPhones[step] ? flite.synthPhones(kPhones[step], Voice())
                                       : flite.synthText(kTexts[step], Voice());
    if (utt) flite.deleteUtterance(utt);
    return true;
}

// flite is linked in: every word is said by Say.
bool FliteVoice::HandsOver() { return false; }
std::optional<int> FliteVoice::Hand(const std::string&) { return std::nullopt; }
std::optional<Pcm> FliteVoice::Collect(int) { return std::nullopt; }

}  // namespace zorva
