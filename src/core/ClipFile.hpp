// The length of a sound file without decoding it: WAV and Ogg Vorbis. A header
// that claims more than kLongestClipSeconds is refused: it is damaged or made up,
// and a wait for such a clip's end would stall its scene for good.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zorva {

inline constexpr double kLongestClipSeconds = 60 * 60;
inline constexpr size_t kLargestClipBytes = size_t{64} << 20;

struct ClipLength {
    std::optional<double> seconds;
    std::string error;  // why there is no length: the file, its format or its header
};

ClipLength ClipFileLength(const std::string& path);
ClipLength ClipBytesLength(std::string_view bytes);

}  // namespace zorva
