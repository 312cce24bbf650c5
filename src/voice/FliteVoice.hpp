// flite's voice slt itself, the one part of the built-in voice that needs flite: a word said
// raw, with the voice's pauses around it silenced by its own timing of them. Synthesizer
// checks the words and finishes the clips. The desktop links flite into the game; the
// browser has it in a module of its own that the page fetches after the first frame and
// runs in a worker of its own where it can (voice/web/WebVoice.cpp gives these functions
// there).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zorva {

struct Pcm {
    int rate = 0;  // samples a second, mono
    std::vector<int16_t> samples;
    double Seconds() const { return rate ? static_cast<double>(samples.size()) / rate : 0; }
};

class FliteVoice {
  public:
    // Loads the voice once for the whole program; false while it cannot be had (the
    // browser's before its module is in), and it is tried again at the next call.
    static bool Load();
    // A word of the letters a to z said raw; empty when the voice gave nothing. Callers
    // hold one lock around every call: flite keeps state of its own between them.
    static Pcm Say(const std::string& word);
    // The voice's code run once without keeping anything, in steps from 0 until it says
    // false: a browser compiles and speeds up code the first times it runs, and a step
    // each frame keeps that out of the frames that make the words.
    static bool WarmUp(int step);
    // Whether the voice has a thread of its own that this one cannot wait for (the
    // browser's worker), which words are handed to; else words are said by Say (the
    // desktop, a browser without workers).
    static bool HandsOver();
    // Hands the word over: the ticket to collect it with, nothing if it cannot be.
    static std::optional<int> Hand(const std::string& word);
    // The word handed over with `ticket`, said raw (empty when the voice gave nothing);
    // nothing while it is still being said.
    static std::optional<Pcm> Collect(int ticket);
};

}  // namespace zorva
