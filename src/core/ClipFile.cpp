/*
 * Works out a clip's playing time from its container's fields. The path version reads the file
 * within the size limit and passes its bytes on; the leading magic then picks the WAV or Ogg
 * parser. A parser that lacks a field it needs returns nothing, which becomes an error text, as
 * does a length over the limit.
 */
#include "core/ClipFile.hpp"

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "core/BoundedFile.hpp"

namespace zorva {

namespace {
// Little-endian: bytes 44 AC 00 00 give 0xAC44, 44100. The caller makes sure four bytes remain at
// `at`.
uint32_t U32(std::string_view b, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
    return v;
}
uint64_t U64(std::string_view b, size_t at) {
    return U32(b, at) | (static_cast<uint64_t>(U32(b, at + 4)) << 32);
}

std::optional<double> WavLength(std::string_view b) {
    uint32_t rate = 0, blockAlign = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        std::string_view id = b.substr(at, 4);
        uint32_t size = U32(b, at + 4);
        if (id == "fmt " && size >= 16 && at + 8 + 16 <= b.size()) {
            rate = U32(b, at + 12);
            blockAlign = U32(b, at + 20) & 0xFFFF;
        } else if (id == "data") {
            // The format chunk must come before the data, or there is nothing to divide by.
            if (!rate || !blockAlign) return std::nullopt;
            // A cut-off file counts only the bytes present. With 176400 bytes, blocks of 4 and a
            // rate of 44100, the result is 1 s.
            uint64_t bytes = std::min<uint64_t>(size, b.size() - at - 8);
            return static_cast<double>(bytes / blockAlign) / rate;
        }
        // Chunks are padded to even length: size 5 advances 8 + 5 + 1 = 14.
        at += 8 + static_cast<uint64_t>(size) + (size & 1);
    }
    return std::nullopt;
}

std::optional<double> OggVorbisLength(std::string_view b) {
    // The identification header is the first packet of the first page.
    if (b.size() < 27) return std::nullopt;
    size_t segments = static_cast<uint8_t>(b[26]);
    // The segment table, one byte per segment, sits between the 27-byte page header and the
    // packet.
    size_t packet = 27 + segments;
    if (packet + 16 > b.size() || b.substr(packet, 7) != std::string_view("\x01vorbis", 7))
        return std::nullopt;
    uint32_t rate = U32(b, packet + 12);
    if (!rate) return std::nullopt;
    // The last page's granule position is the stream's length in samples.
    size_t last = b.rfind("OggS");
    if (last == std::string_view::npos || last + 14 > b.size()) return std::nullopt;
    uint64_t samples = U64(b, last + 6);
    // All ones marks a page on which no packet ends, so it holds no position.
    if (samples == UINT64_MAX) return std::nullopt;
    return static_cast<double>(samples) / rate;
}
}  // namespace

ClipLength ClipBytesLength(std::string_view bytes) {
    std::optional<double> seconds;
    if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE")
        seconds = WavLength(bytes);
    else if (bytes.size() >= 4 && bytes.substr(0, 4) == "OggS")
        seconds = OggVorbisLength(bytes);
    else
        return {std::nullopt, "not a WAV or Ogg Vorbis file"};
    if (!seconds) return {std::nullopt, "its header gives no length"};
    // Exactly the limit still passes; the negated test would also refuse a NaN.
    if (!(*seconds <= kLongestClipSeconds)) {
        std::ostringstream claim;
        claim << "its header claims " << *seconds << " s, longer than any clip ("
              << kLongestClipSeconds << " s)";
        return {std::nullopt, claim.str()};
    }
    return {seconds, ""};
}

ClipLength ClipFileLength(const std::string& path) {
    FileBytes file = ReadBoundedFile(path, kLargestClipBytes);
    if (!file.bytes) return {std::nullopt, file.error};
    return ClipBytesLength(*file.bytes);
}

}  // namespace zorva
