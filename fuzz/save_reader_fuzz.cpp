// The save file reader on any bytes: it either decodes a record or throws SaveError,
// and a record it decodes is written and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "progress/SaveFormat.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zorva::GameData decoded;
    try {
        decoded = zorva::DecodeGameData(std::span<const uint8_t>(data, size));
    } catch (const zorva::SaveError&) {
        return 0;
    }
    if (zorva::DecodeGameData(zorva::EncodeGameData(decoded)) != decoded) std::abort();
    return 0;
}
