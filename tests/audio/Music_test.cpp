/*
 * Checks music made of two audio players, an intro that plays once and a loop that is started
 * again whenever it ends. The tests move game time on with RunFor or Frames and then look at the
 * clips the headless backend has started; a clip named "silence:1.5" lasts 1.5 s. Cases the main
 * menu does not offer, such as a missing player or clip, bring a small scene of their own.
 */
#include "audio/Music.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "screens/ScreenGame.hpp"

namespace zorva {
namespace {

using test::ScreenGame;

// Counts how often a clip was started, not whether it is sounding now: the list gains an entry at
// each start.
long Plays(ScreenGame& game, const std::string& clip) {
    auto& played = game.backend.audio().played();
    return std::count(played.begin(), played.end(), clip);
}

TEST(Music, TheIntroPlaysOnceThenTheLoopStartsAgainEachTimeItEnds) {
    ScreenGame game;
    game.Enter("MainMenuScene");  // intro 1.5 s, loop 1 s
    EXPECT_EQ(game.backend.audio().played(), std::vector<std::string>{"silence:1.5"});
    // The loop starts at about 1.5, 2.5, 3.5 and 4.5 s. The checks fall at 1.45, 1.55, 2.55 and
    // 4.55 s, a little to one side of a start, so the length of a frame does not matter.
    game.RunFor(1.45);
    EXPECT_EQ(Plays(game, "silence:1"), 0);
    game.RunFor(0.1);
    EXPECT_EQ(Plays(game, "silence:1"), 1);
    game.RunFor(1);
    EXPECT_EQ(Plays(game, "silence:1"), 2);
    game.RunFor(2);
    EXPECT_EQ(Plays(game, "silence:1"), 4);
    EXPECT_EQ(Plays(game, "silence:1.5"), 1);
}

TEST(Music, MutingSilencesBothPlayersAndTheClipsPlayOn) {
    ScreenGame game;
    game.Enter("MainMenuScene");
    // Leaves about 0.3 s of the intro, so the half second run below while muted crosses into the
    // loop.
    game.RunFor(1.2);
    auto& intro = game.Get<AudioPlayer>("Music/Intro");
    auto& loop = game.Get<AudioPlayer>("Music/Loop");
    game.progress().MuteAudio = true;
    game.Frames(1);
    EXPECT_TRUE(intro.mute);
    EXPECT_TRUE(loop.mute);
    for (auto& [voice, sound] : game.backend.audio().voices())
        EXPECT_TRUE(sound.muted) << sound.clip;
    EXPECT_TRUE(intro.IsPlaying());
    // The loop takes over while muted, and the sound comes back where the clip has got to.
    game.RunFor(0.5);
    EXPECT_TRUE(loop.IsPlaying());
    // Unmuting must not start a clip afresh, so the number of starts has to stay the same.
    size_t started = game.backend.audio().played().size();
    game.progress().MuteAudio = false;
    game.Frames(1);
    EXPECT_FALSE(intro.mute);
    EXPECT_FALSE(loop.mute);
    EXPECT_TRUE(loop.IsPlaying());
    EXPECT_EQ(game.backend.audio().played().size(), started);
}

TEST(Music, WithTheIntroSilentOnTheFirstFrameTheLoopStartsAtOnce) {
    ScreenGame game;
    // The intro has no playOnStart here, so it is not playing when the music first looks at it.
    game.AddScene("Menu", R"(
object Music
  component Music
    MainMusicLoop = [Music/Intro, Music/Loop]
object Music/Intro
  component AudioPlayer
    clip = "silence:1.5"
object Music/Loop
  component AudioPlayer
    clip = "silence:1"
)");
    game.Enter("Menu");
    game.Frames(1);
    EXPECT_EQ(game.backend.audio().played(), std::vector<std::string>{"silence:1"});
}

TEST(Music, WithoutBothPlayersItSaysSoOnceAndTheGameGoesOn) {
    ScreenGame game;
    game.AddScene("Menu", R"(
object Music
  component Music
    MainMusicLoop = [Music/Intro]
object Music/Intro
  component AudioPlayer
    clip = "silence:1.5"
    playOnStart = true
)");
    game.Enter("Menu");
    // Several frames, to show that the message is not repeated on each one.
    game.Frames(5);
    ASSERT_EQ(game.backend.log().size(), 1u);
    EXPECT_NE(game.backend.log()[0].find("MainMusicLoop"), std::string::npos);
}

TEST(Music, WithItsClipsMissingTheSceneOpensSaysSoOnceAndPlaysSilent) {
    ScreenGame game;
    game.AddScene("Menu", R"(
object Music
  component Music
    MainMusicLoop = [Music/Intro, Music/Loop]
object Music/Intro
  component AudioPlayer
    clip = "music/gone-intro.ogg"
    playOnStart = true
object Music/Loop
  component AudioPlayer
    clip = "music/gone-loop.ogg"
)");
    game.Enter("Menu");
    // Long enough for many restarts of a loop, none of which may add another message.
    game.RunFor(5);
    EXPECT_TRUE(game.backend.audio().played().empty());
    // One message for each clip, the intro's first.
    ASSERT_EQ(game.backend.log().size(), 2u);
    EXPECT_NE(game.backend.log()[0].find("\"music/gone-intro.ogg\": No such file"),
              std::string::npos);
    EXPECT_NE(game.backend.log()[1].find("\"music/gone-loop.ogg\": No such file"),
              std::string::npos);
}

}  // namespace
}  // namespace zorva
