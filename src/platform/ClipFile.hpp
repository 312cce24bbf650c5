// The length of a sound file without decoding it: WAV and Ogg Vorbis.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorva {

std::optional<double> ClipFileLength(const std::string& path);
std::optional<double> ClipBytesLength(std::string_view bytes);

}  // namespace zorva
