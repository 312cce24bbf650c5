// The save file on disk: read it, and replace it atomically when its bytes change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "progress/GameData.hpp"
#include "progress/SaveFormat.hpp"

namespace zorva {

class Committed;

// Files larger than this are refused unread.
inline constexpr size_t kMaxSaveFileBytes = size_t{1} << 20;

// A file found at the save's place that could not be read as a save, moved out of the way
// before a new save took its place.
struct KeptFile {
    std::string path;     // where it is now: beside the save, "NAME.damaged-YYYYMMDDTHHMMSSZ"
    std::string problem;  // what was wrong with it, as the reader tells it
};

// Reads and writes save files, and remembers the bytes it last wrote to or read from a path
// with the file's identity then, so that a save that changes nothing costs one stat and no
// disk write: the game saves on every frame of a won level's end.
class SaveFile {
  public:
    // The save file's name, in the save folder and in each child's.
    static constexpr const char* kFileName = "Zorva.dat";

    // `committed`, if given, is told of each file this replaces, and must outlive this.
    explicit SaveFile(const Committed* committed = nullptr) : committed_(committed) {}

    // Replaces the file at path with data's bytes through a temporary file in the same
    // folder, so the file is always either the old save or the new one. Writes nothing when
    // the bytes are the ones last written or read here and the file is still that file;
    // tells the Committed given once the new file is in place.
    // A file there that is not a readable save is first kept beside it under a new name,
    // returned. Throws SaveError, leaving the old file as it was.
    std::optional<KeptFile> Write(const std::string& path, const GameData& data);

    // Nothing when there is no file; SaveError when a file is there but unreadable or broken.
    std::optional<GameData> Read(const std::string& path);

    // Removes the temporary files that saves ended half-way (the process killed) left beside
    // path; a save still being written by a live process is left alone. Returns how many.
    static int RemoveStaleTemporaries(const std::string& path);

    // The time that the names of kept files carry; tests fix it.
    void SetClock(std::function<std::time_t()> now) { now_ = std::move(now); }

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
    // Keeps the file at path aside when it is a regular file that does not read as a save.
    std::optional<KeptFile> KeepIfUnreadable(const std::string& path);

    std::vector<uint8_t> encoded_;  // this save's bytes; the buffer is kept for the next one
    // The file as it was when last written or read here; no path when nothing is known.
    std::string knownPath_;
    std::vector<uint8_t> knownBytes_;
    Identity knownIdentity_;
    // The last file kept aside: a save that fails after keeping it does not keep it twice.
    Identity keptIdentity_;
    std::function<std::time_t()> now_ = [] { return std::time(nullptr); };
    const Committed* committed_;
};

// The same for one call, remembering nothing: the file is always written.
std::optional<KeptFile> WriteSaveFile(const std::string& path, const GameData& data);
std::optional<GameData> ReadSaveFile(const std::string& path);

}  // namespace zorva
