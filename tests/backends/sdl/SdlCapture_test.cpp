// The microphone through SDL's capture, with SDL's disk driver standing for it: the
// driver reads raw samples, in the format the device was opened with, from the file
// SDL_DISKAUDIOFILEIN names, at the pace a real device would give them.
#include "backends/sdl/SdlCapture.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "TestGame.hpp"
#include "core/Take.hpp"

namespace zorva {
namespace {

class SdlCaptureTest : public ::testing::Test {
  protected:
    void SetUp() override { SDL_setenv("SDL_AUDIODRIVER", "disk", 1); }
    void TearDown() override {
        SDL_setenv("SDL_AUDIODRIVER", "", 1);
        SDL_setenv("SDL_DISKAUDIOFILEIN", "", 1);
    }
    // Takes what the microphone gives for `seconds`, a frame's worth at a time.
    std::vector<float> Listen(SdlCapture& mic, double seconds) {
        std::vector<float> got;
        for (Uint64 start = SDL_GetTicks64();
             static_cast<double>(SDL_GetTicks64() - start) < seconds * 1000;) {
            mic.Take(got);
            SDL_Delay(16);
        }
        mic.Take(got);
        return got;
    }
    test::TempDir dir;
};

TEST_F(SdlCaptureTest, TheDiskDriversFileIsHeardAsMonoAtTheMixersRate) {
    // 0.3 s of silence, a 0.5 s tone, then the file ends (the driver gives silence after).
    std::vector<float> raw(static_cast<size_t>(0.3 * 44100), 0.0f);
    for (int i = 0; i < 22050; ++i)
        raw.push_back(static_cast<float>(0.3 * std::sin(2 * std::numbers::pi * 330 * i / 44100.0)));
    std::string file = dir / "mic.raw";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(raw.data()),
               static_cast<std::streamsize>(raw.size() * sizeof(float)));
    SDL_setenv("SDL_DISKAUDIOFILEIN", file.c_str(), 1);

    SdlCapture mic;
    std::string why;
    if (!mic.Start(why)) GTEST_SKIP() << "SDL has no disk audio driver: " << why;
    EXPECT_EQ(mic.rate(), 44100);
    // Taking never waits: what came since the last frame, or nothing.
    Uint64 before = SDL_GetTicks64();
    std::vector<float> none;
    mic.Take(none);
    EXPECT_LT(SDL_GetTicks64() - before, 10u);
    std::vector<float> got = Listen(mic, 1.2);
    mic.Stop();
    ASSERT_GE(got.size(), raw.size());
    for (size_t i = 0; i < raw.size(); i += 997)
        EXPECT_NEAR(got[i], raw[i], 1e-6) << i;

    ProcessedTake take = ProcessTake(got, mic.rate());
    ASSERT_EQ(take.problem, TakeProblem::None);
    EXPECT_NEAR(static_cast<double>(take.samples.size()) / 44100, 0.5 + 0.17, 0.03);
}

TEST_F(SdlCaptureTest, NoFileToReadIsNoMicrophoneAndSaysWhy) {
    SDL_setenv("SDL_DISKAUDIOFILEIN", (dir / "absent.raw").c_str(), 1);
    SdlCapture mic;
    std::string why;
    EXPECT_FALSE(mic.Start(why));
    EXPECT_FALSE(why.empty());
    std::vector<float> got;
    mic.Take(got);  // nothing, and no harm
    EXPECT_TRUE(got.empty());
}

}  // namespace
}  // namespace zorva
