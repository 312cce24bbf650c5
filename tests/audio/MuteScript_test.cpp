/*
 * Checks the mute button of the main menu: a tap flips MuteAudio in the progress data and changes
 * the button's label and picture, while the music players take the setting over when a frame runs.
 */
#include "audio/MuteScript.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "screens/ScreenGame.hpp"

namespace zorva {
namespace {

using test::ScreenGame;

// The label names what the next tap will do, so it reads "Unmute" while the sound is off.
class MuteButtonTest : public ::testing::Test {
  protected:
    void SetUp() override { game.Enter("MainMenuScene"); }
    std::string Label() { return game.Get<Text>("Canvas/Mute/Label").text; }
    // The type needs its namespace here, because inside the class this method hides it.
    std::string Picture() { return game.Get<zorva::Picture>("Canvas/Mute").image; }
    ScreenGame game;
};

TEST_F(MuteButtonTest, EachTapSwitchesTheSettingTheLabelAndThePicture) {
    game.Tap("Canvas/Mute");
    EXPECT_TRUE(game.progress().MuteAudio);
    EXPECT_EQ(Label(), "Unmute");
    EXPECT_EQ(Picture(), "sound-off.png");
    game.Frames(1);
    EXPECT_TRUE(game.Get<AudioPlayer>("Music/Intro").mute);
    game.Tap("Canvas/Mute");
    EXPECT_FALSE(game.progress().MuteAudio);
    EXPECT_EQ(Label(), "Mute");
    EXPECT_EQ(Picture(), "sound-on.png");
    // The button does not save by itself.
    EXPECT_FALSE(std::filesystem::exists(game.progress().SavePath()));
}

TEST_F(MuteButtonTest, StartShowsTheSettingOnTheLabelAndLeavesThePicture) {
    game.progress().MuteAudio = true;
    // Runs start by hand, since entering the scene came before the setting was changed.
    game.engine.Invoke(game.Get<MuteScript>("Canvas/Mute"), "start");
    EXPECT_EQ(Label(), "Unmute");
    EXPECT_EQ(Picture(), "sound-on.png");
    game.Tap("Canvas/Mute");
    EXPECT_FALSE(game.progress().MuteAudio);
    EXPECT_EQ(Label(), "Mute");
}

TEST_F(MuteButtonTest, TheSettingSurvivesARestartOnlyThroughASave) {
    game.Tap("Canvas/Mute");
    game.progress().Load();  // nothing saved yet: the file does not exist
    EXPECT_TRUE(game.progress().MuteAudio);
    game.backend.PressBack();  // the quit dialog saves
    game.Frames(1);
    // Changed in memory only, so the true that comes back after Load must have been read from the
    // file.
    game.progress().MuteAudio = false;
    game.progress().Load();
    EXPECT_TRUE(game.progress().MuteAudio);
}

}  // namespace
}  // namespace zorva
