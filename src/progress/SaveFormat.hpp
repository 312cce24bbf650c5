// The save file's bytes: one .NET binary-formatter message (MS-NRBF) holding one
// GameData object with its 412 members, so that the .NET runtime reads and writes
// the same files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "progress/GameData.hpp"

namespace zorva {

// A save file that cannot be read, decoded or written.
struct SaveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The assembly that .NET looks the GameData class up in.
inline constexpr std::string_view kSaveLibraryName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Size in bytes of every message EncodeGameData writes.
size_t EncodedGameDataSize();

// The same bytes for the same record, every time.
std::vector<uint8_t> EncodeGameData(const GameData& data);
// Replaces out's contents; a buffer reused across calls is not reallocated.
void EncodeGameData(const GameData& data, std::vector<uint8_t>& out);

// Reads a message from any writer of the format: members are matched by name,
// members that are not among the 412 are skipped, and anything malformed throws
// SaveError without a partial result.
GameData DecodeGameData(std::span<const uint8_t> bytes);

}  // namespace zorva
