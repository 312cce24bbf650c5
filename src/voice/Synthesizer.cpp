/*
 * Speaks a word with flite or espeak-ng, turns the sound into a trimmed and levelled mono clip,
 * and writes it as a WAV file. The constructor picks and loads the engine. Say then checks the
 * word, speaks it and brings it to kClipRate, while Hand and Collect split the speaking in two for
 * a voice with a thread of its own. Both routes give raw sound, which still has to go through
 * Finish before WriteWav stores it. One lock shared by the whole program covers the calls made
 * here into a voice; the work on samples runs outside it.
 */
#include "voice/Synthesizer.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <mutex>
#include <system_error>

#include "model/Language.hpp"
#include "voice/FliteVoice.hpp"

namespace zorva {

namespace fs = std::filesystem;

namespace {

constexpr double kFullScale = 32768.0;
constexpr double kHighPassHz = 70.0;  // below the voice: handling noise and rumble
constexpr double kWindowSeconds = 0.005;
constexpr double kFadeInSeconds = 0.001;  // a word starts on its first sound
constexpr double kFadeOutSeconds = 0.025;
constexpr size_t kMostWordBytes = 64;

constexpr const char* kFlite = "flite";
constexpr const char* kEspeak = "espeak-ng";
constexpr double kResampleLobes = 16;  // the sinc's zero crossings on each side

// flite and espeak-ng each keep state of their own between calls.
std::mutex& VoiceLock() {
    static std::mutex lock;
    return lock;
}

double Db(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-9)); }

}  // namespace

double RmsDbfs(const std::vector<int16_t>& s) {
    double sum = 0;
    for (int16_t v : s)
        sum += static_cast<double>(v) * v;
    // No samples read as -180 dB, the floor in Db, with no division by zero. A constant 16384 is
    // half of full scale, about -6 dB.
    return Db(s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size())) / kFullScale);
}

double PeakDbfs(const std::vector<int16_t>& s) {
    int peak = 0;
    for (int16_t v : s)
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    return Db(peak / kFullScale);
}

Synthesizer::Synthesizer(const Language& language)
    : flite_(language.voice().engine == kFlite), letters_(language.alphabet()) {
    const Language::Voice& voice = language.voice();
    const std::string named = voice.engine + " " + voice.name;
    std::lock_guard<std::mutex> hold(VoiceLock());
    if (flite_) {
        // The one flite voice the game links.
        if (voice.name != "slt") throw VoiceMissing("the built-in voice " + named + " is not here");
        // A plain VoiceError, because loading may succeed later: WordClips::MakeNext tries again
        // after it, but fails the waiting words on VoiceMissing.
        if (!FliteVoice::Load()) throw VoiceError("the built-in voice cannot be loaded");
        return;
    }
    if (voice.engine != kEspeak) throw VoiceMissing("no built-in voice is " + named);
    espeak_ = EspeakVoice::For(voice.name);
    if (!EspeakVoice::Load())
        throw VoiceMissing("the built-in voice " + named + " cannot be loaded");
}

namespace {

void CheckWord(std::string_view word, const Alphabet& letters) {
    if (word.size() > kMostWordBytes || !letters.Spells(word))
        throw VoiceError("the voice says words of the letters " + letters.Range() + ": \"" +
                         std::string(word) + "\"");
}

Pcm CheckSaid(Pcm pcm, std::string_view word) {
    // The -60 dB limit lies near 32.8 of 32768: a peak of 32 is refused as silence, 33 passes.
    if (pcm.samples.empty() || pcm.rate <= 0 || PeakDbfs(pcm.samples) < -60)
        throw VoiceError("the voice cannot say \"" + std::string(word) + "\"");
    return pcm;
}

}  // namespace

Pcm Synthesizer::Say(std::string_view word) {
    CheckWord(word, letters_);
    Pcm pcm;
    {
        std::lock_guard<std::mutex> hold(VoiceLock());
        pcm = flite_ ? FliteVoice::Say(std::string(word))
                     : EspeakVoice::Say(espeak_, std::string(word));
    }
    pcm = CheckSaid(std::move(pcm), word);
    return pcm.rate == kClipRate ? pcm : Resampled(pcm, kClipRate);
}

std::optional<int> Synthesizer::Hand(std::string_view word) {
    std::lock_guard<std::mutex> hold(VoiceLock());
    if (!HandsOver()) return std::nullopt;
    CheckWord(word, letters_);
    return FliteVoice::Hand(std::string(word));
}

std::optional<Pcm> Synthesizer::Collect(int ticket, std::string_view word) {
    std::optional<Pcm> pcm;
    {
        std::lock_guard<std::mutex> hold(VoiceLock());
        pcm = FliteVoice::Collect(ticket);
    }
    // Nothing means the word is not back yet; a word that came back with no samples goes on to
    // CheckSaid and throws.
    if (!pcm) return std::nullopt;
    return CheckSaid(std::move(*pcm), word);
}

bool Synthesizer::WarmUp(int step) {
    if (!flite_) return false;
    std::lock_guard<std::mutex> hold(VoiceLock());
    return FliteVoice::WarmUp(step);
}

// Each output sample is a weighted sum of the input around its place there. From 22050 to 16000
// Hz, step is 1.378, cutoff 0.689 and reach 23.2, so about 46 input samples go into each one.
Pcm Synthesizer::Resampled(const Pcm& pcm, int rate) {
    Pcm out;
    out.rate = rate;
    if (pcm.rate <= 0 || rate <= 0 || pcm.samples.empty()) return out;
    const double step = static_cast<double>(pcm.rate) / rate;  // input samples an output one
    // Cut off a little under the lower of the two halves, so nothing folds back.
    const double cutoff = 0.95 * std::min(1.0, 1 / step);  // of the input's half rate
    const double reach = kResampleLobes / cutoff;          // input samples each side
    const auto count = static_cast<size_t>(static_cast<double>(pcm.samples.size()) / step);
    const auto last = static_cast<long>(pcm.samples.size()) - 1;
    out.samples.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const double at = static_cast<double>(i) * step;
        // Near the ends the sum is cut to the samples there are, as if silence lay beyond them.
        const long from = std::max(0L, static_cast<long>(std::ceil(at - reach)));
        const long to = std::min(last, static_cast<long>(std::floor(at + reach)));
        double sum = 0;
        for (long k = from; k <= to; ++k) {
            const double x = static_cast<double>(k) - at;
            const double sinc = x == 0 ? 1 : std::sin(M_PI * cutoff * x) / (M_PI * cutoff * x);
            const double window = 0.5 + 0.5 * std::cos(M_PI * x / reach);  // Hann
            // Lowering the cutoff widens the sinc and raises its sum by 1 / cutoff; this factor
            // brings the level back.
            sum += pcm.samples[static_cast<size_t>(k)] * cutoff * sinc * window;
        }
        // The filter can overshoot on loud input, and without the clamp narrowing to 16 bits would
        // wrap to the opposite sign.
        out.samples[i] = static_cast<int16_t>(std::clamp(std::lround(sum), -32768L, 32767L));
    }
    return out;
}

// The order matters: rumble left in would count as sound when trimming, and silence left in would
// lower the RMS and so raise the gain.
Pcm Synthesizer::Finish(Pcm raw) {
    if (raw.samples.empty() || raw.rate <= 0) throw VoiceError("no sound to finish");
    const double rate = raw.rate;
    // A first-order high-pass.
    std::vector<double> x(raw.samples.begin(), raw.samples.end());
    {
        // At 16000 Hz a is about 0.973. Starting prevIn at the first sample makes the first output
        // 0, so a constant offset causes no click.
        double a = 1 / (1 + 2 * M_PI * kHighPassHz / rate), prevIn = x[0], prevOut = 0;
        for (double& v : x) {
            double out = a * (prevOut + v - prevIn);
            prevIn = v;
            prevOut = v = out;
        }
    }
    // Trim: the first and last 5 ms window within kTrimBelowPeakDb of the loudest one.
    const size_t window = std::max<size_t>(1, static_cast<size_t>(kWindowSeconds * rate));
    std::vector<double> level;
    for (size_t at = 0; at < x.size(); at += window) {
        double sum = 0;
        size_t end = std::min(x.size(), at + window);
        for (size_t i = at; i < end; ++i)
            sum += x[i] * x[i];
        level.push_back(std::sqrt(sum / static_cast<double>(end - at)));
    }
    double loudest = *std::max_element(level.begin(), level.end());
    // A constant input ends here, filtered to zeros. Past this check rms and peak are above 0 and
    // can be divided by.
    if (loudest <= 0) throw VoiceError("the voice gave only silence");
    double floor = loudest * std::pow(10, -kTrimBelowPeakDb / 20);
    size_t first = 0, last = level.size() - 1;
    // No bounds check is needed: the loudest window is itself above floor, so both scans stop
    // there at the latest.
    while (level[first] < floor)
        ++first;
    while (level[last] < floor)
        --last;
    size_t begin = first * window, end = std::min(x.size(), (last + 1) * window);
    // Taking off at most begin keeps the unsigned value from wrapping: speech starting at sample
    // 160 keeps 160 before it, not 320.
    begin -= std::min(begin, static_cast<size_t>(kKeepBeforeSeconds * rate));
    end = std::min(x.size(), end + static_cast<size_t>(kKeepAfterSeconds * rate));
    std::vector<double> y(x.begin() + static_cast<long>(begin), x.begin() + static_cast<long>(end));

    // Level: the shipped RMS, unless that would push a peak over the ceiling.
    double sum = 0, peak = 0;
    for (double v : y) {
        sum += v * v;
        peak = std::max(peak, std::abs(v));
    }
    double rms = std::sqrt(sum / static_cast<double>(y.size()));
    // The target RMS is about 4125, the peak ceiling about 30935. With rms 2000 and peak 20000 the
    // first gain, 2.06, would push the peak to 41253, so the ceiling lowers it to 1.55.
    double gain = std::pow(10, kClipRmsDbfs / 20) * kFullScale / rms;
    gain = std::min(gain, std::pow(10, kClipPeakDbfs / 20) * kFullScale / peak);
    const size_t fadeIn = static_cast<size_t>(kFadeInSeconds * rate);
    const size_t fadeOut = static_cast<size_t>(kFadeOutSeconds * rate);
    Pcm out;
    out.rate = raw.rate;
    out.samples.resize(y.size());
    for (size_t i = 0; i < y.size(); ++i) {
        double g = gain;
        if (i < fadeIn) g *= static_cast<double>(i) / static_cast<double>(fadeIn);
        // The last sample gets a factor of 0. With fadeOut 0 this test never holds, so nothing is
        // divided by it.
        if (y.size() - i <= fadeOut)
            g *= static_cast<double>(y.size() - i - 1) / static_cast<double>(fadeOut);
        out.samples[i] = static_cast<int16_t>(std::clamp(std::lround(y[i] * g), -32768L, 32767L));
    }
    return out;
}

std::string Synthesizer::Wav(const Pcm& pcm) {
    std::string out;
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    const uint32_t data = static_cast<uint32_t>(pcm.samples.size() * 2);
    out += "RIFF";
    // The size of what follows this field: 16000 samples give data 32000, 32036 here and a file of
    // 32044 bytes.
    put(36 + data, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(static_cast<uint32_t>(pcm.rate), 4);
    put(static_cast<uint32_t>(pcm.rate) * 2, 4);
    put(2, 2);
    put(16, 2);
    out += "data";
    put(data, 4);
    for (int16_t s : pcm.samples)
        put(static_cast<uint16_t>(s), 2);
    return out;
}

void Synthesizer::WriteWav(const fs::path& path, const Pcm& pcm) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    fs::path part = path;
    part += ".part";
    {
        std::ofstream f(part, std::ios::binary | std::ios::trunc);
        std::string bytes = Wav(pcm);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closed before the test, as buffered bytes may fail to reach the disk only now, for
        // example when it is full.
        f.close();
        if (!f) {
            fs::remove(part, ec);
            throw VoiceError("cannot write " + path.string());
        }
    }
    // The part file lies in the same folder, so this is a plain rename, which replaces an older
    // clip.
    fs::rename(part, path, ec);
    if (ec) {
        fs::remove(part, ec);
        throw VoiceError("cannot write " + path.string() + ": " + ec.message());
    }
}

}  // namespace zorva
