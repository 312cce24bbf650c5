// The built-in voice for words the game does not ship a clip of, in the voice the run's
// language names (Language::voice): flite's US English woman "slt" (FliteVoice) for
// English, espeak-ng's voice of the language (EspeakVoice) for the others, so a new word
// is spoken offline. A word comes out as 16-bit mono samples at flite's rate whatever
// the voice, cut and levelled as tools/make-voices.sh cuts and levels the shipped clips,
// and is written as a WAV file the clip loader plays.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/Language.hpp"
#include "voice/EspeakVoice.hpp"
#include "voice/FliteVoice.hpp"

namespace zorva {

// A word the voice cannot say, or a clip that cannot be written; what() says which.
class VoiceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
// A voice this build or machine will never have (espeak-ng in the browser, a synthesiser
// the game does not know): its words fail at once rather than wait for it.
class VoiceMissing : public VoiceError {
  public:
    using VoiceError::VoiceError;
};

// What the shipped clips are held to (tools/make-voices.sh, tools/VOICES.md).
inline constexpr double kClipRmsDbfs = -18.0;
inline constexpr double kClipPeakDbfs = -0.5;
inline constexpr double kTrimBelowPeakDb = 50.0;  // under the loudest 5 ms is silence
inline constexpr double kKeepBeforeSeconds = 0.020;
inline constexpr double kKeepAfterSeconds = 0.040;  // final bursts, like the t of "goat"
inline constexpr int kClipRate = 16000;             // flite's: every voice's clips come out at it

class Synthesizer {
  public:
    // Loads the language's voice once for the whole program; synthesis is serialised
    // inside, as flite and espeak-ng keep state of their own between calls. Throws
    // VoiceMissing for a voice that cannot ever be had here and VoiceError for one that
    // cannot be had yet (the browser's flite before its module is in).
    explicit Synthesizer(const Language& language = Language::English());

    // The word spoken, raw from the voice, at kClipRate. Throws VoiceError for a word it
    // cannot say: more than 64 bytes, or a letter outside the language's alphabet.
    Pcm Say(std::string_view word);
    // FliteVoice::WarmUp under the lock; espeak-ng has nothing to warm up.
    bool WarmUp(int step);
    // FliteVoice::HandsOver: words go to Hand and Collect rather than Say.
    bool HandsOver() const { return flite_ && FliteVoice::HandsOver(); }
    // The word handed to the voice's own thread where it has one (FliteVoice::Hand): the
    // ticket, or nothing when the word is to be said with Say. Throws VoiceError for a
    // word it cannot say, as Say does.
    std::optional<int> Hand(std::string_view word);
    // The word handed over with `ticket`, raw, once said; nothing until then. Throws
    // VoiceError when the voice could not say it, as Say does.
    std::optional<Pcm> Collect(int ticket, std::string_view word);
    // Say, then Finish: the clip as the game plays it.
    Pcm Clip(std::string_view word) { return Finish(Say(word)); }

    // Rumble taken off, silence trimmed around the speech, the level set to the shipped
    // clips' RMS with the peaks kept under kClipPeakDbfs, short fades at both ends.
    static Pcm Finish(Pcm raw);
    // A RIFF WAV file of the samples.
    static std::string Wav(const Pcm& pcm);
    // Written beside `path` and renamed onto it, so a clip half written is never read.
    static void WriteWav(const std::filesystem::path& path, const Pcm& pcm);
    // The samples at another rate, band-limited to under its half (a windowed sinc).
    static Pcm Resampled(const Pcm& pcm, int rate);

  private:
    bool flite_;  // else espeak-ng
    EspeakSettings espeak_;
    Alphabet letters_;
};

// Level of the samples in dB under full scale: RMS and peak.
double RmsDbfs(const std::vector<int16_t>& samples);
double PeakDbfs(const std::vector<int16_t>& samples);

}  // namespace zorva
