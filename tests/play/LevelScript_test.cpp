#include "play/LevelScript.hpp"

#include <gtest/gtest.h>

#include "LevelFixture.hpp"

namespace zorva {
namespace {

using test::LevelGame;
using test::LevelSpec;

std::string Tints(LevelControllerScript& level) {
    std::string out;
    for (auto& letter : level.word)
        out += letter->tint == Color::Blue() ? 'B' : letter->tint == Color::Black() ? 'k' : '?';
    return out;
}

TEST(LevelScript, SpeaksTheWordThenEachLetterInBlueThenHandsOver) {
    LevelGame g;
    g.Enter(LevelSpec{}, Mode::Lev1E);
    EXPECT_EQ(Tints(g.level()), "kkk");
    std::vector<std::string> seen;  // tints at each change of the clip playing
    size_t heard = 0;
    ASSERT_TRUE(g.StepUntil([&] {
        auto& played = g.backend.audio().played();
        if (played.size() != heard) {
            heard = played.size();
            seen.push_back(Tints(g.level()));
        }
        return g.level().part2;
    }));
    EXPECT_EQ(seen, (std::vector<std::string>{"kkk", "Bkk", "kBk", "kkB"}));
    EXPECT_EQ(Tints(g.level()), "kkk");
    // 0.8 s for the word, 0.4 s per letter, a frame between clips and one to hand over.
    EXPECT_GT(g.engine.time(), 0.8 + 3 * 0.4);
    EXPECT_LE(g.engine.time(), 0.8 + 3 * 0.4 + 5.0 / 60 + 1e-9);
}

TEST(LevelScript, TheFirstClipStartsInTheFirstFrame) {
    LevelGame g;
    g.Enter(LevelSpec{.word = "a"}, Mode::Lev1E);
    EXPECT_TRUE(g.backend.audio().played().empty());
    g.Frames(1);
    EXPECT_EQ(g.backend.audio().played().size(), 1u);
    EXPECT_TRUE(g.voice().IsPlaying());
}

TEST(LevelScript, MutedOrPausedThePresentationKeepsOrStretchesItsTime) {
    auto presentation = [](bool muted, double pause) {
        LevelGame g;
        g.progress().MuteAudio = muted;
        g.Enter(LevelSpec{}, Mode::Lev1E);
        EXPECT_EQ(g.voice().mute, muted);
        g.Frames(10);
        g.engine.SetSpeed(0);
        for (int i = 0; i < pause * 60; ++i)
            g.engine.Step();
        g.engine.SetSpeed(1);
        double start = g.engine.unscaledTime();
        EXPECT_TRUE(g.StepUntil([&] { return g.level().part2; }));
        return g.engine.unscaledTime() - start + pause;
    };
    double plain = presentation(false, 0);
    EXPECT_NEAR(presentation(true, 0), plain, 1e-9);
    // A clip's sound runs on during the pause, but its wait stands still.
    EXPECT_NEAR(presentation(false, 3), plain + 3, 1.0 / 60 + 1e-9);
}

TEST(LevelScript, WrongNumbersOfClipsEndThePresentationAsFarAsItCan) {
    {
        LevelGame g;  // clips for the first letter only: the others are never highlighted
        g.Enter(LevelSpec{.clipsBeyond = -2}, Mode::Lev1E);
        std::vector<std::string> seen;
        ASSERT_TRUE(g.StepUntil([&] {
            if (seen.size() < g.backend.audio().played().size()) seen.push_back(Tints(g.level()));
            return g.level().part2;
        }));
        EXPECT_EQ(seen, (std::vector<std::string>{"kkk", "Bkk"}));
        EXPECT_EQ(Tints(g.level()), "kkk");
    }
    {
        LevelGame g;  // one clip too many would have no letter: the level is refused
        g.Enter(LevelSpec{.clipsBeyond = 1}, Mode::Lev1E);
        EXPECT_NE(g.engine.sceneName(), "A1");
        ASSERT_FALSE(g.backend.log().empty());
        EXPECT_NE(g.backend.log().back().find("wordAudio: 5 clips"), std::string::npos)
            << g.backend.log().back();
    }
}

}  // namespace
}  // namespace zorva
