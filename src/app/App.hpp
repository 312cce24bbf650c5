// The game binary's options and its main loop.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace zorva {

struct AppOptions {
    std::string dataDir;  // empty: the shipped data folder
    std::string saveDir;  // empty: the platform's per-user folder
    std::optional<uint64_t> seed;
    std::optional<uint64_t> frames;
    bool headless = false;
    bool help = false;
    bool version = false;
};

// Parses the words after the program name; throws std::invalid_argument with a
// one-line message for an unknown option or a bad value.
AppOptions ParseOptions(const std::vector<std::string>& args);

// Runs the game; returns the exit status.
int RunGame(const AppOptions& options, std::ostream& out, std::ostream& err);

std::string Usage();

}  // namespace zorva
