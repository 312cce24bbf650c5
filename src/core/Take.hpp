// A take from the microphone made ready to play as a clip: its silence before and after
// trimmed (a little of it kept, as the shipped clips keep), its level brought to the
// shipped voices' loudness, and its peaks held under full scale by a limiter rather than
// clipped. A take with no sound in it, or too short or too long a sound, is refused.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zorva {

enum class TakeProblem : uint8_t { None, Silent, TooShort, TooLong };

struct TakeShape {
    double targetRmsDb = -18;    // the loudness a take is brought to (dBFS, RMS)
    double ceilingDb = -0.5;     // no sample above this (dBFS)
    double floorDb = -45;        // quieter than this (a 10 ms window's RMS) is silence
    double belowLoudestDb = 35;  // ... and so is a window this far under the loudest one
    double leadSeconds = 0.05;   // silence kept before the first sound
    double tailSeconds = 0.12;   // and after the last: a word's end fades
    double shortestSeconds = 0.15;
    double longestSeconds = 10;
};

struct ProcessedTake {
    std::vector<float> samples;  // empty when refused
    TakeProblem problem = TakeProblem::None;
};

// `in`: mono samples from -1 to 1 at `rate` per second.
ProcessedTake ProcessTake(std::span<const float> in, int rate, const TakeShape& shape = {});

// Levels in dBFS (a full-scale square wave is 0 dB RMS); -inf for silence.
double RmsDb(std::span<const float> samples);
double PeakDb(std::span<const float> samples);

// A mono 16-bit PCM WAV file of the samples.
std::string EncodeWav(std::span<const float> samples, int rate);
// Mono samples of a PCM (8, 16, 24 or 32 bit) or 32-bit float WAV, its channels mixed down;
// false, and why, if the bytes are not one.
bool DecodeWav(std::string_view bytes, std::vector<float>& samples, int& rate, std::string& why);

}  // namespace zorva
