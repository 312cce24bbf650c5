#include "voice/EspeakVoice.hpp"

#include <algorithm>
#include <iostream>

#include "voice/EspeakCalls.hpp"

namespace zorva {

namespace {

// The samples of one text as espeak-ng hands them over, and where the word after the
// lead-in began.
struct Said {
    std::vector<int16_t> samples;
    int wordAt = 0;       // the word's first character in the text, counted from 1
    long wordStart = -1;  // its first sample
};

int Collect(short* wave, int count, espeak_EVENT* events) {
    Said* said = nullptr;
    // Every event carries the text's user data, the list's end too.
    for (espeak_EVENT* e = events; e; ++e) {
        said = static_cast<Said*>(e->user_data);
        if (said && e->type == espeakEVENT_WORD && said->wordStart < 0 &&
            e->text_position >= said->wordAt)
            said->wordStart = e->sample;
        if (e->type == espeakEVENT_LIST_TERMINATED) break;
    }
    if (said && wave && count > 0) said->samples.insert(said->samples.end(), wave, wave + count);
    return 0;  // go on
}

// The rate espeak-ng speaks at, 0 until loaded (or when it cannot be).
int& Rate() {
    static int rate = 0;
    return rate;
}

}  // namespace

EspeakSettings EspeakVoice::For(const std::string& name) {
    EspeakSettings s;
    s.voice = name;
    // For young listeners: slower than espeak-ng's 175 words a minute, its own pitch.
    s.wordsPerMinute = 140;
    return s;
}

bool EspeakVoice::Load() {
    if (Rate() > 0) return true;
    const EspeakCalls* espeak = Espeak();
    if (!espeak) return false;
    // Once: a failed start is not tried again, it would only fail again.
    static bool tried = false;
    if (tried) return false;
    tried = true;
    int rate = espeak->initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) {
        std::cerr << "zorva: the built-in voice espeak-ng cannot find its data; new words go "
                     "unsaid\n";
        return false;
    }
    espeak->setSynthCallback(Collect);
    Rate() = rate;
    return true;
}

Pcm EspeakVoice::Say(const EspeakSettings& settings, const std::string& word) {
    Pcm pcm;
    if (!Load()) return pcm;
    const EspeakCalls& espeak = *Espeak();
    // The voice is set again only when it changes: setting it reads its dictionary.
    static std::string voice;
    if (settings.voice != voice) {
        if (espeak.setVoiceByName(settings.voice.c_str()) != EE_OK) return pcm;
        voice = settings.voice;
    }
    espeak.setParameter(espeakRATE, settings.wordsPerMinute, 0);
    espeak.setParameter(espeakPITCH, settings.pitch, 0);
    espeak.setParameter(espeakRANGE, settings.range, 0);
    Said said;
    std::string text = word + ".";
    if (!settings.carrier.empty()) {
        text = settings.carrier + " " + text;
        // espeak-ng counts characters, not bytes.
        said.wordAt = 2 + static_cast<int>(std::count_if(
                              settings.carrier.begin(), settings.carrier.end(), [](char c) {
                                  return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
                              }));
    }
    if (espeak.synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                     &said) != EE_OK)
        return pcm;
    espeak.synchronize();
    if (!settings.carrier.empty()) {
        // Without the word's start there is no telling the lead-in from it.
        if (said.wordStart < 0) return pcm;
        auto cut = std::min(said.samples.size(), static_cast<size_t>(said.wordStart));
        said.samples.erase(said.samples.begin(), said.samples.begin() + static_cast<long>(cut));
    }
    pcm.rate = Rate();
    pcm.samples = std::move(said.samples);
    return pcm;
}

}  // namespace zorva
