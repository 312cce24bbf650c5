// The music heard through a child's session on the shipped scenes: one tune at a time,
// played on from the title through the menus, faded out in a level, back at the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ShippedGame.hpp"

namespace zorva {
namespace {

using test::ShippedGame;

class MusicSession : public ::testing::Test {
  protected:
    // Music voices heard now.
    int Tunes() {
        int heard = 0;
        double now = game.engine.unscaledTime();
        for (const auto& [id, voice] : game.backend.audio().voices())
            heard += voice.clip.rfind("music/", 0) == 0 && game.backend.audio().Audible(voice, now);
        mostAtOnce = std::max(mostAtOnce, heard);
        return heard;
    }
    // Steps until `done`, counting the tunes heard in every frame on the way.
    bool Until(const std::function<bool()>& done, double seconds = 10) {
        return game.StepUntil([&] { return Tunes(), done(); }, seconds);
    }
    bool InScene(const std::string& name) {
        return Until([&] { return game.engine.sceneName() == name; });
    }
    void Hold(double seconds) {
        double until = game.engine.unscaledTime() + seconds;
        Until([&] { return game.engine.unscaledTime() >= until; }, seconds + 1);
    }
    size_t Started(const std::string& clip) {
        const auto& played = game.backend.audio().played();
        return static_cast<size_t>(std::count(played.begin(), played.end(), clip));
    }

    ShippedGame game;
    int mostAtOnce = 0;
};

TEST_F(MusicSession, OneTuneFromTheTitleThroughTheMenusNoneInALevelAndBackAtTheMenu) {
    game.Boot();
    ASSERT_TRUE(InScene("MainMenuScene"));
    ASSERT_TRUE(Until([&] { return game.Get<Animator>("Modes").CurrentStateName() == "Open"; }));
    game.Frames(1);
    EXPECT_EQ(Tunes(), 1);

    game.Tap("Modes/Level1Easy");
    ASSERT_TRUE(InScene("LevelSelectionScene"));
    Hold(2);
    EXPECT_EQ(Tunes(), 1);
    // The title's intro played once and went on; the menus started nothing of their own.
    EXPECT_EQ(Started("music/intro.ogg"), 1u);
    EXPECT_LE(Started("music/loop.ogg"), 1u);

    game.Tap("Grid/Level1");
    ASSERT_TRUE(InScene("A1"));
    Hold(1.5);
    EXPECT_EQ(Tunes(), 0);
    EXPECT_TRUE(std::none_of(game.backend.audio().voices().begin(),
                             game.backend.audio().voices().end(),
                             [](const auto& v) { return v.second.clip.rfind("music/", 0) == 0; }))
        << "a faded tune is stopped, not left playing silently";

    ASSERT_NO_FATAL_FAILURE(game.Win());
    game.Tap("EndPanel/Menu");
    ASSERT_TRUE(InScene("MainMenuScene"));
    Hold(1);
    EXPECT_EQ(Tunes(), 1);
    // Back at the menu the loop comes in again; the intro is not heard twice.
    EXPECT_EQ(Started("music/intro.ogg"), 1u);
    EXPECT_EQ(mostAtOnce, 1);
}

// The repeated clip is one voice that never ends: no restart, so no gap between rounds.
TEST_F(MusicSession, TheLoopRepeatsAsOneVoice) {
    game.Boot();
    ASSERT_TRUE(InScene("MainMenuScene"));
    ASSERT_TRUE(Until([&] { return Started("music/loop.ogg") == 1; }, 60));
    Hold(90);  // several rounds of the loop
    EXPECT_EQ(Started("music/loop.ogg"), 1u);
    EXPECT_EQ(Tunes(), 1);
    EXPECT_EQ(mostAtOnce, 1);
}

}  // namespace
}  // namespace zorva
