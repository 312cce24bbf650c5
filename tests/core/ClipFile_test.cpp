/*
 * Checks how long a sound clip is said to last, first from bytes in memory and then from files on
 * disk. The clips are built here with chosen sample counts and rates, so each expected length is a
 * simple division. A result holds either seconds or an error text.
 */
#include "core/ClipFile.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "TestGame.hpp"

namespace zorva {
namespace {

// A mono 8-bit WAV header and its samples.
std::string WavBytes(uint32_t samples, uint32_t rate) {
    std::string b = "RIFF....WAVEfmt ";
    // WAV numbers are little-endian, so the lowest byte goes first whatever the machine's own
    // order.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b += static_cast<char>(v >> (8 * i));
    };
    auto u16 = [&](uint16_t v) {
        b += static_cast<char>(v);
        b += static_cast<char>(v >> 8);
    };
    // In order: the format chunk's size, PCM, one channel, the sample rate, bytes per second,
    // bytes per frame and bits per sample. One byte per sample makes the two rates equal.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate);
    u16(1);
    u16(8);
    b += "data";
    u32(samples);
    // Unsigned 8-bit samples are centred on 0x80, so this is silence.
    return b + std::string(samples, '\x80');
}

TEST(ClipFile, ALengthComesFromTheHeaderAndAnAbsurdOneIsRefusedWithWhatItClaims) {
    // 28,800,000 samples at 8000 a second last exactly 3600 s, which is still accepted; one more
    // is refused.
    const uint64_t hour = 3600 * 8000;
    struct Case {
        std::string name, bytes;
        double seconds;  // < 0: refused
        std::string why;
    };
    for (const Case& c : {
             Case{"wav", WavBytes(4000, 8000), 0.5, ""},
             Case{"ogg", test::OggClipBytes(12000, 8000), 1.5, ""},
             Case{"ogg of the longest length", test::OggClipBytes(hour, 8000), 3600, ""},
             Case{"ogg a sample longer", test::OggClipBytes(hour + 1, 8000), -1,
                  "longer than any clip (3600 s)"},
             Case{"ogg of 9e18 s", test::OggClipBytes(~uint64_t{0} - 1, 2), -1, "claims 9.2"},
             Case{"ogg without a granule", test::OggClipBytes(~uint64_t{0}, 8000), -1,
                  "gives no length"},
             Case{"ogg without a rate", test::OggClipBytes(100, 0), -1, "gives no length"},
             Case{"text", "not a sound", -1, "not a WAV or Ogg Vorbis file"},
         }) {
        SCOPED_TRACE(c.name);
        ClipLength length = ClipBytesLength(c.bytes);
        if (c.seconds >= 0) {
            ASSERT_TRUE(length.seconds) << length.error;
            EXPECT_NEAR(*length.seconds, c.seconds, 1e-9);
        } else {
            EXPECT_FALSE(length.seconds);
            // Only part of the message is matched, so "claims 9.2" leaves the remaining digits
            // open.
            EXPECT_NE(length.error.find(c.why), std::string::npos) << length.error;
        }
    }
}

TEST(ClipFile, AFileIsReadOnlyIfItIsARegularFileOfAtMost64MiB) {
    test::TempDir dir;
    std::ofstream(dir / "word.wav", std::ios::binary) << WavBytes(800, 8000);
    // 800 samples at 8000 a second last 0.1 s; a refusal becomes -1 and fails the comparison.
    EXPECT_NEAR(ClipFileLength(dir / "word.wav").seconds.value_or(-1), 0.1, 1e-9);
    EXPECT_EQ(ClipFileLength(dir / "missing.wav").error, "No such file or directory");
    EXPECT_EQ(ClipFileLength("/dev/zero").error, "is a device, not a file");
}

}  // namespace
}  // namespace zorva
