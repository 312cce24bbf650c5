// The shipped scene files: each loads and runs without a fault, names only
// pictures and clips that are in the data folder (the levels' own are checked in
// LevelData_test.cpp), has the animation states and the quit dialog the screens
// expect and buttons a fingertip wide, and a first start opens exactly Level 1
// Easy and Bonus Level 1 Easy.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "ShippedGame.hpp"
#include "play/GameScript.hpp"
#include "screens/ExitScript.hpp"
#include "screens/HideScript.hpp"
#include "screens/MenuScript.hpp"
#include "screens/UnlockMenuScript.hpp"

namespace zorva {
namespace {

using test::ShippedGame;

constexpr float kFingertip = 90;  // canvas pixels, the least a child can hit reliably

// A scene as it is reached in play: the title first (it places the progress
// record), then the scene with Level 1 Easy chosen.
bool EnterAsInPlay(ShippedGame& game, const std::string& scene) {
    game.Boot();
    game.Choose(Mode::Lev1E);
    return scene == "TitleScene" || game.Enter(scene);
}

std::vector<std::string> ScenesWithADialog() {
    auto scenes = test::SceneFiles();
    scenes.push_back("A1");
    return scenes;
}

std::vector<std::string> StateNames(const Animator& animator) {
    std::vector<std::string> names;
    for (const std::string& s : animator.states) {
        std::string name = s.substr(0, s.find(':'));
        name.erase(0, name.find_first_not_of(' '));
        name.erase(name.find_last_not_of(' ') + 1);
        names.push_back(name);
    }
    return names;
}

bool Has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

TEST(SceneData, EverySceneLoadsAndRunsWithoutAFault) {
    for (const std::string& scene : test::SceneFiles()) {
        SCOPED_TRACE(scene);
        ShippedGame game;
        ASSERT_TRUE(EnterAsInPlay(game, scene)) << game.Log();
        game.RunFor(3);
        EXPECT_EQ(game.Log(), "");
    }
}

TEST(SceneData, EveryPictureAndClipIsInTheDataFolder) {
    for (const std::string& scene : test::SceneFiles()) {
        SCOPED_TRACE(scene);
        ShippedGame game;
        ASSERT_TRUE(EnterAsInPlay(game, scene));
        EXPECT_EQ(test::MissingAssets(game), std::vector<std::string>{});
    }
}

TEST(SceneData, TheIntroLogoEndsInFinishedBeforeTheTitleMovesOn) {
    ShippedGame game;
    game.Boot();
    auto hides = game.All<HideScript>();
    ASSERT_EQ(hides.size(), 1u);
    EXPECT_TRUE(Has(StateNames(*hides[0]->animat), "Finished"));
    // The logo must have played to its end while the title is still up.
    ASSERT_TRUE(game.StepUntil([&] { return !game.progress().isStart; }, 10));
    EXPECT_EQ(game.engine.sceneName(), "TitleScene");
    EXPECT_FALSE(game.Obj("Intro/Logo").shown());
    EXPECT_TRUE(game.UntilScene("MainMenuScene"));
}

TEST(SceneData, MenuPanelsOpenAndCloseByIsOpen) {
    ShippedGame game;
    ASSERT_TRUE(EnterAsInPlay(game, "MainMenuScene"));
    auto panels = game.All<MenuScript>();
    ASSERT_EQ(panels.size(), 2u);
    for (MenuScript* panel : panels) {
        SCOPED_TRACE(panel->object().Path());
        auto* animator = panel->object().Get<Animator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_TRUE(Has(StateNames(*animator), "Open"));
        EXPECT_TRUE(Has(animator->parameters, "isOpen"));
    }
    // The first panel opens by itself and then takes touches; the other stays shut.
    ASSERT_TRUE(game.StepUntil(
        [&] { return game.Get<Animator>("Modes").CurrentStateName() == "Open"; }, 2));
    game.Frames(1);
    EXPECT_TRUE(game.Get<PanelGroup>("Modes").catchesTouches);
    EXPECT_FALSE(game.Get<PanelGroup>("Bonus").catchesTouches);
    game.Tap("Modes/ToBonus");
    ASSERT_TRUE(game.StepUntil(
        [&] { return game.Get<Animator>("Bonus").CurrentStateName() == "Open"; }, 2));
    game.Frames(1);
    EXPECT_TRUE(game.Get<PanelGroup>("Bonus").catchesTouches);
    EXPECT_FALSE(game.Get<PanelGroup>("Modes").catchesTouches);
    game.Tap("Bonus/Back");
    EXPECT_TRUE(game.StepUntil(
        [&] { return game.Get<Animator>("Modes").CurrentStateName() == "Open"; }, 2));
}

TEST(SceneData, EveryButtonIsAFingertipWide) {
    for (const std::string& scene : ScenesWithADialog()) {
        SCOPED_TRACE(scene);
        ShippedGame game;
        ASSERT_TRUE(EnterAsInPlay(game, scene));
        for (Object* o : game.Objects()) {
            if (!o->Get<Button>()) continue;
            auto* rect = o->Get<LayoutRect>();
            ASSERT_NE(rect, nullptr) << o->Path();
            EXPECT_GE(std::min(rect->size.x, rect->size.y), kFingertip) << o->Path();
        }
        // A grid of buttons gives each a fingertip; a grid of pictures (a child's letters
        // in the corner) is looked at, not tapped.
        std::function<bool(const Object&)> holdsAButton = [&](const Object& o) {
            if (o.Get<Button>()) return true;
            for (const auto& child : o.children())
                if (holdsAButton(*child)) return true;
            return false;
        };
        for (GridLayout* grid : game.All<GridLayout>()) {
            if (!holdsAButton(grid->object())) continue;
            EXPECT_GE(std::min(grid->cellSize.x, grid->cellSize.y), kFingertip)
                << grid->object().Path();
        }
    }
}

TEST(SceneData, TheQuitDialogIsHiddenUntilTheBackKey) {
    for (const std::string& scene : ScenesWithADialog()) {
        SCOPED_TRACE(scene);
        ShippedGame game;
        ASSERT_TRUE(EnterAsInPlay(game, scene));
        auto exits = game.All<ExitScript>();
        ASSERT_EQ(exits.size(), 1u);
        ExitScript& exit = *exits[0];
        EXPECT_EQ(exit.canvas->opacity, 0);
        EXPECT_FALSE(exit.canvas->catchesTouches);
        EXPECT_FALSE(exit.YesButton->interactable);
        EXPECT_FALSE(exit.NoButton->interactable);

        game.backend.PressBack();
        game.Frames(1);
        EXPECT_EQ(exit.canvas->opacity, 1);
        EXPECT_EQ(game.engine.speed(), 0);
        // No closes the dialog by its binding, and the game goes on.
        game.Tap(exit.NoButton->object().Path());
        EXPECT_EQ(exit.canvas->opacity, 0);
        EXPECT_EQ(game.engine.speed(), 1);

        game.backend.PressBack();
        game.Frames(1);
        game.Tap(exit.YesButton->object().Path());
        EXPECT_TRUE(game.engine.quitRequested());
    }
}

// The back key in the frame the title asks for the main menu: the menu opens, and its
// dialog shows over it with the game paused.
TEST(SceneData, TheBackKeyInTheFrameTheTitleLeavesLeavesTheDialogOverTheMenu) {
    int title = 0;  // frames the title shows, unpaused
    {
        ShippedGame game;
        game.Boot();
        while (game.engine.sceneName() == "TitleScene" && title < 1200) {
            game.Frames(1);
            ++title;
        }
        ASSERT_EQ(game.engine.sceneName(), "MainMenuScene");
    }
    ShippedGame game;
    game.Boot();
    game.Frames(title - 1);
    ASSERT_EQ(game.engine.sceneName(), "TitleScene");
    game.backend.PressBack();
    game.Frames(1);
    ASSERT_EQ(game.engine.sceneName(), "MainMenuScene");
    ExitScript& exit = *game.All<ExitScript>()[0];
    auto open = [&] {
        return exit.canvas->opacity == 1 && exit.canvas->catchesTouches &&
               exit.YesButton->interactable && exit.NoButton->interactable &&
               game.engine.speed() == 0;
    };
    EXPECT_TRUE(open());
    const double paused = game.engine.time();
    game.Frames(300);
    EXPECT_TRUE(open());
    EXPECT_EQ(game.engine.time(), paused);
    game.Tap(exit.NoButton->object().Path());
    EXPECT_EQ(exit.canvas->opacity, 0);
    EXPECT_EQ(game.engine.speed(), 1);
}

// The back key stops a level in its own frame: the word that was about to come back with
// its gaps does not, under the dialog, nor the frame after, and comes once No is tapped.
TEST(SceneData, TheBackKeyStopsALevelFromItsOwnFrame) {
    auto choicesShown = [](ShippedGame& game) { return game.All<GameScript>()[0]->choicesShown(); };
    // Unpaused, the choices come in the reveal-th frame after the level opened.
    int reveal = 0;
    {
        ShippedGame game;
        ASSERT_TRUE(EnterAsInPlay(game, "A1"));
        while (!choicesShown(game) && reveal < 1200) {
            game.Frames(1);
            ++reveal;
        }
        ASSERT_LT(reveal, 1200);
    }
    for (int early : {0, 1}) {  // the back key in the reveal's frame, in the frame before
        SCOPED_TRACE(early);
        ShippedGame game;
        ASSERT_TRUE(EnterAsInPlay(game, "A1"));
        game.Frames(reveal - early - 1);
        ASSERT_FALSE(choicesShown(game));
        game.backend.PressBack();
        game.Frames(1);
        ExitScript& exit = *game.All<ExitScript>()[0];
        EXPECT_EQ(exit.canvas->opacity, 1);
        const double paused = game.engine.time();
        game.Frames(300);
        EXPECT_FALSE(choicesShown(game));
        EXPECT_EQ(game.engine.time(), paused);
        game.Tap(exit.NoButton->object().Path());
        EXPECT_TRUE(game.StepUntil([&] { return choicesShown(game); }, 0.1));
    }
}

// While the dialog is up, its shade keeps taps off the screen's own buttons.
TEST(SceneData, TheOpenQuitDialogKeepsTapsOffTheMenu) {
    ShippedGame game;
    ASSERT_TRUE(EnterAsInPlay(game, "MainMenuScene"));
    game.RunFor(1);
    game.backend.PressBack();
    game.Frames(1);
    game.Tap("Modes/Level1Easy");
    EXPECT_EQ(game.engine.pendingScene(), std::nullopt);
    game.Frames(1);
    EXPECT_EQ(game.engine.sceneName(), "MainMenuScene");
}

TEST(TitleScene, AFirstStartOpensLevel1EasyAndBonusLevel1EasyOnly) {
    ShippedGame game;
    game.Boot();
    game.Frames(1);
    const std::set<Mode> open{Mode::Lev1E, Mode::BLev1E};
    for (const ModeRow& row : kModes) {
        SCOPED_TRACE(row.title);
        EXPECT_EQ(game.progress().Counter(row.mode) > 0, open.count(row.mode) == 1);
        EXPECT_FALSE(game.progress().Flag(row.mode));
    }
    // The same two, and only they, are the mode buttons a child can press.
    ASSERT_TRUE(game.UntilScene("MainMenuScene"));
    game.Frames(1);
    std::set<std::string> pressable;
    for (UnlockMenuScript* lock : game.All<UnlockMenuScript>()) {
        EXPECT_EQ(lock->theButton->interactable, !lock->LockedImage->shown());
        if (lock->theButton->interactable) pressable.insert(lock->object().name());
    }
    EXPECT_EQ(pressable, (std::set<std::string>{"Level1Easy", "BLevel1Easy"}));
}

}  // namespace
}  // namespace zorva
