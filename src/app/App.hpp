// The game binary's options and its main loop.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace zorva {

struct AppOptions {
    std::string dataDir;     // empty: the shipped data folder
    std::string saveDir;     // empty: the platform's per-user folder
    std::string microphone;  // headless: a WAV file the microphone hears
    std::string script;      // an input script to play; empty: none
    std::string frameLog;    // a file for each frame's timings (FrameLog.hpp); empty: none
    std::string language;    // the language of every child; empty: each child's own
    std::optional<uint64_t> seed;
    std::optional<uint64_t> frames;
    bool headless = false;
    bool fullscreen = false;
    bool mute = false;
    bool help = false;
    bool version = false;
};

// A headless run with neither --frames nor a script stops after this many frames (10 s).
inline constexpr uint64_t kHeadlessDefaultFrames = 600;

// Parses the words after the program name; throws std::invalid_argument with a
// one-line message for an unknown option or a bad value.
AppOptions ParseOptions(const std::vector<std::string>& args);

// Runs the game; returns the exit status: 0, 1 when the game cannot run, 2 for a bad value.
int RunGame(const AppOptions& options, std::ostream& out, std::ostream& err);

std::string Usage();

// The platform's per-user folder, where the game keeps its saves without --save-dir.
std::string DefaultSaveDir();

}  // namespace zorva
