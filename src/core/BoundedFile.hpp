// Reads a whole file from outside the program (a scene, a script, a clip, a
// picture) without trusting what the path names: only a regular file is read,
// never more than a given number of bytes, and a pipe or a device is refused
// before it can block or stream without end.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace zorva {

struct FileBytes {
    std::optional<std::string> bytes;  // the whole file, if it could be read
    std::string error;                 // why not: "no such file", "is a pipe", ...
    bool missing = false;              // nothing is at the path (or a folder on it is missing)
};

FileBytes ReadBoundedFile(const std::string& path, size_t maxBytes);

// "4 MiB", "512 KiB", "100 bytes": a limit as the messages show it.
std::string ByteCount(size_t bytes);

}  // namespace zorva
