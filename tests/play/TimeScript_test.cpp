/*
 * Runs levels against the simulated clock to check the hint, which starts after 30 seconds without
 * a find, and the finishing time. Both clocks start once the level is ready, so the tests wait for
 * that before measuring. While flashing is set, routines on the Level object's scheduler tint the
 * first copy, which is why its live count tells whether blinking goes on.
 */
#include "play/TimeScript.hpp"

#include <gtest/gtest.h>

#include "LevelFixture.hpp"

namespace zorva {
namespace {

using test::LevelGame;
using test::LevelSpec;

TEST(TimeScript, TheHintBlinksTheFirstCopyAfterThirtySecondsWithoutAFind) {
    LevelGame g;
    g.Enter(LevelSpec{}, Mode::Lev1E);
    g.UntilReady();
    double ready = g.engine.time();
    ASSERT_TRUE(g.StepUntil([&] { return g.level().flashing; }));
    // Allows two and a half frames at 60 a second, about 0.04 s, for the frame in which the hint
    // starts.
    EXPECT_NEAR(g.engine.time() - ready, 30.0, 2.5 / 60);
    Sprite& first = *g.game().lList.at(0)->Get<Sprite>();
    // Black, or nearly, for two seconds, then white for two, then black again.
    std::string phases;
    // Twelve samples half a second apart cover six seconds. The fourth falls on the change at two
    // seconds and may land on either side, so two patterns are accepted; a grey sample fails both.
    for (int i = 0; i < 12; ++i) {
        g.RunFor(0.5);
        phases += first.tint.r < 0.1f ? 'k' : first.tint.r > 0.9f ? 'w' : '~';
    }
    EXPECT_TRUE(phases == "kkkkwwwwkkkk" || phases == "kkkwwwwkkkkw") << phases;
}

TEST(TimeScript, AFindBefore30SecondsRestartsTheHintClockAndAFindDuringTheHintEndsIt) {
    LevelGame g;
    g.Enter(LevelSpec{}, Mode::Lev1H);
    g.UntilReady();
    g.RunFor(29);
    g.TapCopy(g.Expected());
    g.Frames(1);
    ASSERT_EQ(g.level().CompleteCount, 1);
    // Together 58 seconds have passed, so the hint would be on by now had the find not restarted
    // its clock.
    g.RunFor(29);
    EXPECT_FALSE(g.level().flashing);
    ASSERT_TRUE(g.StepUntil([&] { return g.level().flashing; }, 2));
    g.RunFor(5);
    g.UntilQuiet();
    g.TapCopy(g.Expected());
    g.Frames(1);
    ASSERT_EQ(g.level().CompleteCount, 2);
    g.Frames(2);
    EXPECT_FALSE(g.level().flashing);
    // The routines still running re-tint the new first copy until they end; no new ones start.
    size_t live = g.engine.SchedulerFor(g.Obj("Level")).Live();
    g.Frames(10);
    EXPECT_LE(g.engine.SchedulerFor(g.Obj("Level")).Live(), live);
}

TEST(TimeScript, TheFinishingTimeLeavesOutThePauseAndIsTakenOnce) {
    LevelGame g;
    g.Enter(LevelSpec{}, Mode::Lev1E);
    g.UntilReady();
    g.RunFor(5);
    g.engine.SetSpeed(0);
    g.Frames(20 * 60);  // the quit dialog open for 20 seconds
    g.engine.SetSpeed(1);
    g.RunFor(7.5);
    g.TapCopy(g.Expected());
    g.Frames(2);
    float t = g.level().Finishedtime;
    // 5 s before the pause and 7.5 s after it make 12.5, plus up to four frames; counting the
    // pause would give about 32.5.
    EXPECT_GE(t, 12.5f);
    EXPECT_LE(t, 12.5f + 4.0f / 60);
    g.RunFor(3);
    EXPECT_EQ(g.level().Finishedtime, t);
}

TEST(TimeScript, TheLastFindDuringTheHintKeepsItOnUntilTheSceneEnds) {
    LevelGame g;
    g.Enter(LevelSpec{}, Mode::Lev1E);
    g.UntilReady();
    ASSERT_TRUE(g.StepUntil([&] { return g.level().flashing; }));
    g.TapCopy(g.Expected());
    g.Frames(2);
    ASSERT_EQ(g.level().CompleteCount, 1);
    g.RunFor(10);
    EXPECT_TRUE(g.level().flashing);
    // The hint was only a few frames old at the last find, so this many live routines shows it
    // went on starting them.
    EXPECT_GT(g.engine.SchedulerFor(g.Obj("Level")).Live(), 500u);
}

TEST(TimeScript, ANonPositiveDurationShowsNoBlinking) {
    LevelGame g;
    g.Enter(LevelSpec{.duration = 0}, Mode::Lev1E);
    g.UntilReady();
    ASSERT_TRUE(g.StepUntil([&] { return g.level().flashing; }));
    Sprite& first = *g.game().lList.at(0)->Get<Sprite>();
    Color before = first.tint;
    g.RunFor(5);
    EXPECT_EQ(first.tint, before);
    // The hint still switches on with a zero duration, but no routine is left running and the tint
    // stays put.
    EXPECT_EQ(g.engine.SchedulerFor(g.Obj("Level")).Live(), 0u);
}

}  // namespace
}  // namespace zorva
