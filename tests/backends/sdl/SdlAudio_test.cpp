// Sound through SDL_mixer on SDL's dummy output, which mixes without a sound card.
#include "backends/sdl/SdlAudio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TestGame.hpp"

namespace zorva {
namespace {

// A mono 16-bit WAV file of silence, `seconds` long at `rate` samples a second.
void WriteWav(const std::string& path, double seconds, uint32_t rate) {
    auto samples = static_cast<uint32_t>(seconds * rate);
    uint32_t bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    std::vector<char> zeros(bytes, 0);
    out.write(zeros.data(), bytes);
}

// The channel a voice's sound plays on, -1 when none plays.
int PlayingChannel() {
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
        if (Mix_Playing(c)) return c;
    return -1;
}

class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string whyNot;
        if (!audio.Open(whyNot)) GTEST_SKIP() << "SDL has no dummy audio output: " << whyNot;
    }
    void TearDown() override { SDL_setenv("SDL_AUDIODRIVER", "", 1); }

    test::TempDir dir;
    SdlAudio audio;
    std::string why;  // the last refused clip's reason
};

TEST_F(SdlAudioTest, AClipsLengthIsRightWhateverItsRateAndItsSoundDecodesInTheBackground) {
    for (auto [seconds, rate] : {std::pair{0.5, 22050u}, {1.25, 44100u}, {0.1, 8000u}}) {
        SCOPED_TRACE(::testing::Message() << seconds << " s at " << rate);
        std::string file = dir / ("clip" + std::to_string(rate) + ".wav");
        WriteWav(file, seconds, rate);
        auto clip = audio.Load(file, why);
        ASSERT_TRUE(clip);
        EXPECT_NEAR(clip->length, seconds, 0.01);
        EXPECT_NE(clip->data, nullptr);
    }
    EXPECT_FALSE(audio.Load(dir / "missing.wav", why));
    EXPECT_EQ(why, "No such file or directory");
    std::ofstream(dir / "noise.wav") << "not a sound";
    EXPECT_FALSE(audio.Load(dir / "noise.wav", why));
    EXPECT_EQ(why, "not a WAV or Ogg Vorbis file");
}

TEST_F(SdlAudioTest, AVoicePlaysForItsLengthOnTheClockAndStopsWhenStopped) {
    WriteWav(dir / "word.wav", 0.8, 22050);
    AudioClip word = *audio.Load(dir / "word.wav", why);
    audio.WaitDecoded();
    uint64_t v = audio.Play(word, false, 10.0);
    EXPECT_TRUE(audio.IsPlaying(v, 10.0));
    EXPECT_TRUE(audio.IsPlaying(v, 10.79));
    EXPECT_FALSE(audio.IsPlaying(v, 10.81));
    uint64_t w = audio.Play(word, true, 20.0);
    audio.SetMuted(w, false);
    audio.Stop(w);
    EXPECT_FALSE(audio.IsPlaying(w, 20.1));
    // A clip of silence has no sound of its own, only its length.
    AudioClip silence;
    silence.length = 0.4;
    uint64_t s = audio.Play(silence, false, 30.0);
    EXPECT_TRUE(audio.IsPlaying(s, 30.39));
    EXPECT_FALSE(audio.IsPlaying(s, 30.41));
}

// The mixer repeats the sound itself; the voice's volume and mute both reach its channel.
TEST_F(SdlAudioTest, ARepeatingVoiceGoesOnPastItsLengthUntilStoppedAtItsVolume) {
    WriteWav(dir / "beat.wav", 0.05, 8000);
    AudioClip beat = *audio.Load(dir / "beat.wav", why);
    audio.WaitDecoded();
    uint64_t v = audio.PlayRepeating(beat, false, 0);
    EXPECT_TRUE(audio.IsPlaying(v, 3600));
    SDL_Delay(150);  // three rounds of the sound in the dummy output's real time
    ASSERT_EQ(Mix_Playing(-1), 1);
    int channel = PlayingChannel();
    audio.SetVolume(v, 0.5);
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
    audio.SetMuted(v, true);
    EXPECT_EQ(Mix_Volume(channel, -1), 0);
    audio.SetMuted(v, false);
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
    audio.Stop(v);
    EXPECT_FALSE(audio.IsPlaying(v, 3600));
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlAudioTest, MoreVoicesThanTheMixerHoldsStillKeepTheirTiming) {
    WriteWav(dir / "tick.wav", 2.0, 8000);
    AudioClip tick = *audio.Load(dir / "tick.wav", why);
    audio.WaitDecoded();
    audio.MuteAll(true);
    std::vector<uint64_t> voices;
    for (int i = 0; i < 300; ++i)
        voices.push_back(audio.Play(tick, false, 1.0));
    for (uint64_t v : voices) {
        EXPECT_TRUE(audio.IsPlaying(v, 2.9));
        EXPECT_FALSE(audio.IsPlaying(v, 3.1));
    }
}

TEST_F(SdlAudioTest, StoppingAnEndedVoiceLeavesTheVoiceNowOnItsChannelPlaying) {
    WriteWav(dir / "short.wav", 0.05, 8000);
    WriteWav(dir / "long.wav", 5.0, 8000);
    AudioClip shortClip = *audio.Load(dir / "short.wav", why);
    AudioClip longClip = *audio.Load(dir / "long.wav", why);
    audio.WaitDecoded();
    uint64_t first = audio.Play(shortClip, false, 0);
    // The dummy output mixes in real time: the short sound ends and frees its channel.
    for (int i = 0; i < 100 && Mix_Playing(-1) > 0; ++i)
        SDL_Delay(10);
    ASSERT_EQ(Mix_Playing(-1), 0);
    // On the game clock the first voice has not ended yet, so it is still known.
    uint64_t second = audio.Play(longClip, false, 0.01);
    ASSERT_EQ(Mix_Playing(-1), 1);
    audio.Stop(first);
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio.Stop(second);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

// A voice asked for while its clip decodes starts at once for the game: no call waits for
// the decoder. Its sound begins in the first frame that finds the clip decoded, with the
// settings the voice was given meanwhile, and its end counts from that frame.
TEST_F(SdlAudioTest, AVoiceWhoseClipStillDecodesBeginsItsSoundWhenTheDecodeIsDone) {
    WriteWav(dir / "word.wav", 0.8, 22050);
    audio.HoldDecoding(true);
    AudioClip word = *audio.Load(dir / "word.wav", why);
    uint64_t v = audio.Play(word, false, 10.0);
    uint64_t muted = audio.Play(word, false, 10.0);
    uint64_t stopped = audio.Play(word, false, 10.0);
    uint64_t loop = audio.PlayRepeating(word, false, 10.0);
    audio.SetMuted(muted, true);
    audio.SetVolume(v, 0.5);
    audio.Stop(stopped);
    audio.StartDecodedVoices();  // a frame before the decode is done
    EXPECT_EQ(Mix_Playing(-1), 0);
    for (double now : {10.0, 10.81, 12.0}) {
        SCOPED_TRACE(now);
        EXPECT_TRUE(audio.IsPlaying(v, now));
        EXPECT_TRUE(audio.IsPlaying(muted, now));
        EXPECT_TRUE(audio.IsPlaying(loop, now));
        EXPECT_FALSE(audio.IsPlaying(stopped, now));
    }

    audio.HoldDecoding(false);
    audio.WaitDecoded();
    EXPECT_EQ(Mix_Playing(-1), 0);  // still nothing until a frame looks
    audio.StartDecodedVoices();
    EXPECT_EQ(Mix_Playing(-1), 3);
    // The first clock reading after the sound began is where its end counts from.
    EXPECT_TRUE(audio.IsPlaying(v, 20.0));
    EXPECT_TRUE(audio.IsPlaying(v, 20.79));
    EXPECT_FALSE(audio.IsPlaying(v, 20.81));
    EXPECT_FALSE(audio.IsPlaying(muted, 20.81));
    EXPECT_TRUE(audio.IsPlaying(loop, 3600));
    std::vector<int> volumes;
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
        if (Mix_Playing(c)) volumes.push_back(Mix_Volume(c, -1));
    std::sort(volumes.begin(), volumes.end());
    EXPECT_EQ(volumes, (std::vector<int>{0, MIX_MAX_VOLUME / 2, MIX_MAX_VOLUME}));
    audio.Stop(v);
    audio.Stop(muted);
    audio.Stop(loop);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

// A clip that does not decode, or is freed before it is, ends its voice silently at the
// length its header gives, counted from when the voice was started.
TEST_F(SdlAudioTest, AVoiceWhoseClipFailsOrGoesWhileDecodingEndsSilentlyAtItsHeaderLength) {
    std::ofstream(dir / "odd.ogg", std::ios::binary) << test::OggClipBytes(4000, 8000);
    WriteWav(dir / "gone.wav", 0.5, 8000);
    audio.HoldDecoding(true);
    AudioClip odd = *audio.Load(dir / "odd.ogg", why);  // a header and no sound
    auto gone = std::make_unique<AudioClip>(*audio.Load(dir / "gone.wav", why));
    uint64_t failed = audio.Play(odd, false, 1.0);
    uint64_t freed = audio.Play(*gone, false, 1.0);
    audio.HoldDecoding(false);
    gone.reset();  // freeing a clip waits for its decode
    audio.WaitDecoded();
    audio.StartDecodedVoices();
    EXPECT_EQ(Mix_Playing(-1), 0);
    for (uint64_t v : {failed, freed}) {
        EXPECT_TRUE(audio.IsPlaying(v, 1.49));
        EXPECT_FALSE(audio.IsPlaying(v, 1.51));
    }
}

}  // namespace
}  // namespace zorva
