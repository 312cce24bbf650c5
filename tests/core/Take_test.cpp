#include "core/Take.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace zorva {
namespace {

constexpr int kRate = 44100;

// Silence, then a tone of `seconds` at `amplitude` (with a louder burst in its middle
// when `burst` > 0), then silence again; a little noise under all of it.
std::vector<float> Take(double before, double seconds, double amplitude, double after,
                        double burst = 0, double noise = 0.0005) {
    std::mt19937 random(7);
    std::normal_distribution<double> hiss(0, noise);
    std::vector<float> s;
    auto n = [](double t) { return static_cast<size_t>(t * kRate); };
    for (size_t i = 0; i < n(before); ++i)
        s.push_back(static_cast<float>(hiss(random)));
    for (size_t i = 0; i < n(seconds); ++i) {
        double t = static_cast<double>(i) / kRate;
        double a = amplitude;
        if (burst > 0 && std::fabs(t - seconds / 2) < 0.0025) a = burst;  // a 5 ms shout
        s.push_back(
            static_cast<float>(a * std::sin(2 * std::numbers::pi * 220 * t) + hiss(random)));
    }
    for (size_t i = 0; i < n(after); ++i)
        s.push_back(static_cast<float>(hiss(random)));
    return s;
}

double Seconds(const std::vector<float>& s) { return static_cast<double>(s.size()) / kRate; }

TEST(Take, SilenceIsTrimmedToTheMarginsAndTheLevelBroughtToTheShippedVoices) {
    // A quiet word, a loud one, one with a sharp shout in it that gain alone would clip.
    struct Case {
        const char* what;
        double amplitude, burst;
    };
    for (Case c :
         {Case{"quiet", 0.01, 0}, Case{"loud", 0.9, 0}, Case{"with a shout", 0.05, 0.95}}) {
        SCOPED_TRACE(c.what);
        auto in = Take(1.2, 0.6, c.amplitude, 0.9, c.burst);
        ProcessedTake out = ProcessTake(in, kRate);
        ASSERT_EQ(out.problem, TakeProblem::None);
        // 0.6 s of sound, 50 ms kept before and 120 ms after (give or take a 10 ms window).
        EXPECT_NEAR(Seconds(out.samples), 0.6 + 0.05 + 0.12, 0.025);
        EXPECT_NEAR(RmsDb(out.samples), -18, 0.5);
        EXPECT_LE(PeakDb(out.samples), -0.5 + 1e-6);
    }
}

TEST(Take, PeaksAreLimitedSmoothlyNeverClipped) {
    // Brought to -18 dB RMS by gain alone, the shout would rise far above full scale.
    auto in = Take(0.3, 0.8, 0.05, 0.3, 0.95);
    ProcessedTake out = ProcessTake(in, kRate);
    ASSERT_EQ(out.problem, TakeProblem::None);
    EXPECT_LE(PeakDb(out.samples), -0.5 + 1e-6);
    // A clipped wave holds the ceiling over runs of samples; a limited one touches it at
    // its crests only, and the gain moves in ramps, not from one sample to the next.
    const float ceiling = static_cast<float>(std::pow(10.0, -0.5 / 20));
    int run = 0, longest = 0;
    for (float v : out.samples) {
        run = std::fabs(v) > ceiling * 0.999f ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    EXPECT_LT(longest, 4);
}

TEST(Take, ATakeWithNoWordOrTooShortOrTooLongAWordIsRefused) {
    struct Case {
        const char* what;
        std::vector<float> in;
        TakeProblem problem;
    };
    const Case cases[] = {
        {"nothing at all", {}, TakeProblem::Silent},
        {"only room noise", Take(2, 0, 0, 0, 0, 0.002), TakeProblem::Silent},
        {"digital silence", std::vector<float>(kRate, 0.0f), TakeProblem::Silent},
        {"a click", Take(0.5, 0.05, 0.5, 0.5), TakeProblem::TooShort},
        {"a long speech", Take(0.2, 11, 0.3, 0.2), TakeProblem::TooLong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProcessedTake out = ProcessTake(c.in, kRate);
        EXPECT_EQ(out.problem, c.problem);
        EXPECT_TRUE(out.samples.empty());
    }
}

TEST(Take, AMicrophonesOffsetIsTakenAwayBeforeTheSilenceIsFound) {
    auto in = Take(1, 0.5, 0.2, 1);
    for (float& v : in)
        v += 0.1f;  // far above the silence's level, yet no sound
    ProcessedTake out = ProcessTake(in, kRate);
    ASSERT_EQ(out.problem, TakeProblem::None);
    EXPECT_NEAR(Seconds(out.samples), 0.5 + 0.17, 0.025);
    double mean = 0;
    for (float v : out.samples)
        mean += v;
    EXPECT_NEAR(mean / static_cast<double>(out.samples.size()), 0, 1e-3);
}

TEST(Take, TheWavFileHoldsTheSamplesAndReadsBack) {
    std::vector<float> s = {0, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f};
    std::string bytes = EncodeWav(s, 22050);
    ASSERT_EQ(bytes.size(), 44 + 2 * s.size());
    std::vector<float> back;
    int rate = 0;
    std::string why;
    ASSERT_TRUE(DecodeWav(bytes, back, rate, why)) << why;
    EXPECT_EQ(rate, 22050);
    ASSERT_EQ(back.size(), s.size());
    for (size_t i = 0; i < s.size(); ++i)
        EXPECT_NEAR(back[i], s[i], 1.0 / 32000);
    EXPECT_FALSE(DecodeWav("RIFF1234WAVEjunk", back, rate, why));
    EXPECT_FALSE(DecodeWav("not a wav", back, rate, why));
}

}  // namespace
}  // namespace zorva
