// The save file on disk: read it, and replace it atomically when its bytes change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "progress/GameData.hpp"
#include "progress/SaveFormat.hpp"

namespace zorva {

// Files larger than this are refused unread.
inline constexpr size_t kMaxSaveFileBytes = size_t{1} << 20;

// Reads and writes save files, and remembers the bytes it last wrote to or read from a path
// with the file's identity then, so that a save that changes nothing costs one stat and no
// disk write: the game saves on every frame of a won level's end.
class SaveFile {
  public:
    // Replaces the file at path with data's bytes through a temporary file in the same
    // folder, so the file is always either the old save or the new one. Writes nothing when
    // the bytes are the ones last written or read here and the file is still that file.
    // Throws SaveError, leaving the old file as it was.
    void Write(const std::string& path, const GameData& data);

    // Nothing when there is no file; SaveError when a file is there but unreadable or broken.
    std::optional<GameData> Read(const std::string& path);

    // What one stat tells of a file: another file put in its place, or the file rewritten,
    // changes some of it.
    struct Identity {
        uint64_t device = 0;
        uint64_t inode = 0;
        int64_t size = 0;
        int64_t mtimeNs = 0;
        bool operator==(const Identity&) const = default;
    };

  private:
    std::vector<uint8_t> encoded_;  // this save's bytes; the buffer is kept for the next one
    // The file as it was when last written or read here; no path when nothing is known.
    std::string knownPath_;
    std::vector<uint8_t> knownBytes_;
    Identity knownIdentity_;
};

// The same for one call, remembering nothing: the file is always written.
void WriteSaveFile(const std::string& path, const GameData& data);
std::optional<GameData> ReadSaveFile(const std::string& path);

}  // namespace zorva
