// Where the game finds its data folder of scenes and assets when none is given.
#pragma once

#include <filesystem>
#include <vector>

namespace zorva {

// The folder the running binary lives in; empty when the system does not tell.
std::filesystem::path ExecutableDir();

// The first of `places` (each relative to `exeDir`, or absolute) that holds a game
// data folder, made absolute; empty when none does.
std::filesystem::path FindDataDir(const std::filesystem::path& exeDir,
                                  const std::vector<std::filesystem::path>& places);

}  // namespace zorva
