/*
 * Drives the menu panels of the main scene through their manager and checks that one is open at a
 * time and that only it accepts input. The current panel changes at once when another is shown,
 * but input follows the opening animation, so time passes after a switch before the panels are
 * asked whether they are usable. A scene without a panel must produce a log line.
 */
#include "screens/MenuManagerScript.hpp"

#include <gtest/gtest.h>

#include "screens/ScreenGame.hpp"

namespace zorva {
namespace {

using test::ScreenGame;

class MenuManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.Enter("MainMenuScene");
        game.RunFor(1);  // the first panel has opened
    }
    MenuScript& Panel(const std::string& name) { return game.Get<MenuScript>("Canvas/" + name); }
    bool Usable(const std::string& name) {
        auto& group = game.Get<PanelGroup>("Canvas/" + name);
        // Both switches have to move together, so either one can stand for the panel's state.
        EXPECT_EQ(group.interactable, group.catchesTouches);
        return group.interactable;
    }
    ScreenGame game;
};

TEST_F(MenuManagerTest, TheScenesFirstPanelOpensAtStartAndTheOtherStaysClosed) {
    EXPECT_TRUE(Panel("Modes").isOpen());
    EXPECT_FALSE(Panel("Bonus").isOpen());
    EXPECT_TRUE(Usable("Modes"));
    EXPECT_FALSE(Usable("Bonus"));
}

TEST_F(MenuManagerTest, ShowingAPanelClosesTheOpenOneAndOnlyTheOpenOneTakesTouches) {
    game.Tap("Canvas/Modes/ToBonus");
    EXPECT_FALSE(Panel("Modes").isOpen());
    EXPECT_TRUE(Panel("Bonus").isOpen());
    EXPECT_EQ(game.Get<MenuManagerScript>("Manager").currentMenu.get(), &Panel("Bonus"));
    game.RunFor(1);
    EXPECT_FALSE(Usable("Modes"));
    EXPECT_TRUE(Usable("Bonus"));
    // Bonus Level 1 Easy lies where Level 1 Easy does on the closed panel.
    game.AddScene("LevelSelectionScene", test::kLevelStub);
    game.Tap("Canvas/Bonus/BLevel1Easy");
    EXPECT_TRUE(game.progress().Flag(Mode::BLev1E));
    EXPECT_FALSE(game.progress().Flag(Mode::Lev1E));
}

TEST_F(MenuManagerTest, ShowingTheOpenPanelAgainKeepsItOpen) {
    game.engine.Invoke(game.Get<MenuManagerScript>("Manager"), "ShowMenu", &Panel("Modes"));
    // Gives the panel a frame in which a wrongly begun closing would show.
    game.Frames(1);
    EXPECT_TRUE(Panel("Modes").isOpen());
    EXPECT_TRUE(Usable("Modes"));
}

TEST(MenuManager, WithoutAPanelToShowItSaysSoAndDoesNothing) {
    ScreenGame game;
    game.AddScene("Menu", "object Manager\n  component MenuManagerScript\n");
    game.Enter("Menu");
    game.Frames(1);
    ASSERT_EQ(game.backend.log().size(), 1u);
    EXPECT_NE(game.backend.log()[0].find("no menu panel"), std::string::npos);
}

}  // namespace
}  // namespace zorva
