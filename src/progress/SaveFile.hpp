// The save file on disk: read it, and replace it atomically when its bytes change.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "progress/GameData.hpp"
#include "progress/SaveFormat.hpp"

namespace zorva {

// Files larger than this are refused unread.
inline constexpr size_t kMaxSaveFileBytes = size_t{1} << 20;

// Replaces the file at path with data's bytes through a temporary file in the same
// folder, so the file is always either the old save or the new one. A save whose
// bytes are already on disk writes nothing; saving every frame is cheap.
// Throws SaveError, leaving the old file as it was.
void WriteSaveFile(const std::string& path, const GameData& data);

// Nothing when there is no file; SaveError when a file is there but unreadable or broken.
std::optional<GameData> ReadSaveFile(const std::string& path);

}  // namespace zorva
