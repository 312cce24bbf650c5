#include "voice/Synthesizer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/ClipFile.hpp"

namespace zorva {
namespace {

constexpr int kRate = 16000;
// Trimming works on 5 ms windows: a cut may fall up to one window either way.
constexpr double kWindow = 0.005;

Pcm Silence(double seconds) {
    return {kRate, std::vector<int16_t>(static_cast<size_t>(seconds * kRate), 0)};
}

Pcm Joined(Pcm a, const Pcm& b) {
    a.samples.insert(a.samples.end(), b.samples.begin(), b.samples.end());
    return a;
}

// A word from the voice is kept to the speech, at the shipped clips' level; silence
// added around it changes nothing but where it is cut.
TEST(Synthesizer, AWordIsSpokenTrimmedAndLevelledLikeTheShippedClips) {
    Synthesizer voice;
    Pcm raw = voice.Say("elephant");
    Pcm clip = Synthesizer::Finish(raw);
    EXPECT_GT(clip.Seconds(), 0.4);
    EXPECT_LT(clip.Seconds(), 1.5);
    // The voice's pause after the word is gone, and with it its noise.
    EXPECT_LT(clip.Seconds(), raw.Seconds() - 0.1);
    EXPECT_NEAR(RmsDbfs(clip.samples), kClipRmsDbfs, 0.3);
    EXPECT_LE(PeakDbfs(clip.samples), kClipPeakDbfs + 0.01);

    // The word is said from its first sound on: what the voice said before it (the phrase
    // it is said at the end of, the pause) is cut away, so the first 5 ms already sound
    // and silence added before it is kept only as the usual lead-in.
    const size_t window = static_cast<size_t>(kWindow * raw.rate);
    Pcm start{raw.rate, {raw.samples.begin(), raw.samples.begin() + static_cast<long>(window)}};
    EXPECT_GT(RmsDbfs(start.samples), PeakDbfs(raw.samples) - 50);
    Pcm padded = Synthesizer::Finish(Joined(Joined(Silence(0.4), raw), Silence(0.7)));
    EXPECT_NEAR(padded.Seconds(), clip.Seconds() + kKeepBeforeSeconds, 2 * kWindow);
    // A word the voice spells out letter by letter is all kept, not only its last letter.
    EXPECT_GT(voice.Clip("hmm").Seconds(), 1.8 * voice.Clip("m").Seconds());
    // The ends are faded: no click where the clip starts or stops.
    EXPECT_EQ(clip.samples.front(), 0);
    EXPECT_EQ(clip.samples.back(), 0);
    // A short word is a shorter clip.
    EXPECT_LT(voice.Clip("cat").Seconds(), clip.Seconds());
}

// Where the voice's pause after the word begins, a word that ends on a nasal or a vowel
// is still sounding: it dies away into the silence rather than stopping dead, which
// clicks (a step of up to half the peak, before).
TEST(Synthesizer, AWordDiesAwayIntoThePauseAfterIt) {
    Synthesizer voice;
    for (const char* word : {"ring", "snow", "king", "rain", "bee"}) {
        Pcm raw = voice.Say(word);
        auto last = std::find_if(raw.samples.rbegin(), raw.samples.rend(),
                                 [](int16_t v) { return v != 0; });
        ASSERT_NE(last, raw.samples.rend()) << word;
        const long kTwoMs = raw.rate / 500;
        ASSERT_GT(raw.samples.rend() - last, kTwoMs) << word;
        std::vector<int16_t> end(last.base() - kTwoMs, last.base());
        EXPECT_LT(PeakDbfs(end), PeakDbfs(raw.samples) - 40) << word;
    }
}

// A tone between stretches of silence keeps 20 ms of lead-in and 40 ms of tail (and
// the few ms the rumble filter rings on after a sound that stops dead).
TEST(Synthesizer, SilenceIsTrimmedToTheKeptMargins) {
    Pcm tone{kRate, {}};
    for (int i = 0; i < kRate / 5; ++i)
        tone.samples.push_back(static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440 * i / kRate)));
    Pcm clip = Synthesizer::Finish(Joined(Joined(Silence(0.5), tone), Silence(0.5)));
    const double kept = 0.2 + kKeepBeforeSeconds + kKeepAfterSeconds;
    EXPECT_GE(clip.Seconds(), kept - kWindow);
    EXPECT_LE(clip.Seconds(), kept + 3 * kWindow);
    EXPECT_NEAR(RmsDbfs(clip.samples), kClipRmsDbfs, 0.5);
    // Nothing loud, only silence: nothing to make a clip of.
    EXPECT_THROW(Synthesizer::Finish(Silence(0.3)), VoiceError);
}

TEST(Synthesizer, OnlyWordsOfLettersAreSpoken) {
    Synthesizer voice;
    for (const char* word : {"", "c4t", "Cat", "ice cream", "caf\xC3\xA9"})
        EXPECT_THROW(voice.Say(word), VoiceError) << word;
}

// What the clip loader reads: a WAV whose length is the samples'.
// The warm-up runs its steps in order and then says it is done; a word after it is as long
// as before (the voice's noise differs from call to call, its timing does not).
TEST(Synthesizer, TheWarmUpEndsAndLeavesTheVoiceAsItWas) {
    Synthesizer voice;
    Pcm before = voice.Say("dog");
    int steps = 0;
    while (voice.WarmUp(steps) && steps < 10)
        ++steps;
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(voice.WarmUp(-1));
    EXPECT_EQ(voice.Say("dog").samples.size(), before.samples.size());
}

TEST(Synthesizer, TheWavFileHoldsTheClip) {
    Pcm clip = Synthesizer().Clip("zebra");
    ClipLength length = ClipBytesLength(Synthesizer::Wav(clip));
    ASSERT_TRUE(length.seconds) << length.error;
    EXPECT_NEAR(*length.seconds, clip.Seconds(), 1e-6);
}

}  // namespace
}  // namespace zorva
