// Sound through SDL_mixer on SDL's dummy output, which mixes without a sound card.
#include "platform/sdl/SdlAudio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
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

class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string why;
        if (!audio.Open(why)) GTEST_SKIP() << "SDL has no dummy audio output: " << why;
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
    uint64_t v = audio.PlayRepeating(beat, false, 0);
    EXPECT_TRUE(audio.IsPlaying(v, 3600));
    SDL_Delay(150);  // three rounds of the sound in the dummy output's real time
    ASSERT_EQ(Mix_Playing(-1), 1);
    int channel = -1;
    for (int c = 0; c < Mix_AllocateChannels(-1) && channel < 0; ++c)
        if (Mix_Playing(c)) channel = c;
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

}  // namespace
}  // namespace zorva
