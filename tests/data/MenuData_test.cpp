// The menus' wiring in the shipped scenes: each mode button unlocks for its own
// mode only and picks that mode; the level buttons follow the active mode's stage,
// counter and results, and load the levels of that stage.
#include <gtest/gtest.h>

#include "progress/SaveFile.hpp"

#include "ShippedGame.hpp"
#include "screens/LevelButtonScript.hpp"
#include "screens/UnlockMenuScript.hpp"

namespace zorva {
namespace {

using test::ShippedGame;

// Bonus is decided by exclusion: a stage not named here counts as bonus. MenuWithOnly picks the
// panel by this, so a new stage outside the bonus panel has to be added to the list.
bool IsBonus(Stage s) { return s != Stage::Level1 && s != Stage::Level2 && s != Stage::Level3; }

// The one operation a button is bound to, besides saying its name aloud.
std::string BoundOperation(Object& button) {
    auto* b = button.Get<Button>();
    if (!b) return "";
    std::vector<std::string> operations;
    for (const auto& binding : b->bindings)
        if (binding.operation->name != "Say") operations.push_back(binding.operation->name);
    return operations.size() == 1 ? operations[0] : "";
}

// Main menu with exactly one mode open (from a first start), its panel open.
void MenuWithOnly(ShippedGame& game, Mode open) {
    game.Boot();
    game.Frames(1);
    // Every counter is written, not just the one for `open`, so a mode that a first start leaves
    // open is closed too. This comes before the menu scene is entered, so the scene starts with
    // these counters.
    for (const ModeRow& row : kModes)
        game.progress().Counter(row.mode) = row.mode == open ? 1 : 0;
    ASSERT_TRUE(game.Enter("MainMenuScene"));
    // A bonus mode's button is on a second panel, reached by a button on the first. The name
    // chosen here also decides which Animator is waited for below.
    std::string panel = IsBonus(Row(open).stage) ? "Bonus" : "Modes";
    if (panel == "Bonus") {
        game.RunFor(0.5);
        game.Tap("Modes/ToBonus");
    }
    ASSERT_TRUE(
        game.StepUntil([&] { return game.Get<Animator>(panel).CurrentStateName() == "Open"; }, 2));
    game.Frames(1);
}

// Each row plays in a game of its own, so the flags and counters set by one pick cannot reach the
// next. The row of kModes supplies both the counter that opens the mode and the operation, flag
// and MaxCount expected after the tap.
TEST(MainMenuScene, EachModeButtonOpensForItsModeAndPicksIt) {
    for (const ModeRow& row : kModes) {
        SCOPED_TRACE(row.title);
        ShippedGame game;
        MenuWithOnly(game, row.mode);
        std::vector<Object*> unlocked;
        for (UnlockMenuScript* lock : game.All<UnlockMenuScript>())
            if (lock->theButton->interactable) unlocked.push_back(&lock->theButton->object());
        // Has to be fatal: the lines below read unlocked[0], which does not exist if no button
        // opened. More than one would mean a button answers to another mode's counter.
        ASSERT_EQ(unlocked.size(), 1u);
        EXPECT_EQ(BoundOperation(*unlocked[0]), row.operation);

        game.Tap(unlocked[0]->Path());
        ASSERT_EQ(game.engine.sceneName(), "LevelSelectionScene");
        // All flags are compared, so a pick that sets its own flag and leaves another one set
        // fails as well.
        for (const ModeRow& other : kModes)
            EXPECT_EQ(game.progress().Flag(other.mode), other.mode == row.mode);
        EXPECT_EQ(game.progress().MaxCount, row.maxCount);
    }
}

TEST(MainMenuScene, TheMuteButtonSwitchesTheMusicAndSaysWhatItWillDo) {
    ShippedGame game;
    game.Boot();
    ASSERT_TRUE(game.Enter("MainMenuScene"));
    game.RunFor(0.5);
    EXPECT_EQ(game.Get<Text>("Mute/Label").text, "Mute");
    game.Tap("Mute");
    EXPECT_TRUE(game.progress().MuteAudio);
    // The label names what the next tap will do, while the icon shows the present state: muted,
    // the button reads "Unmute" over icon-mute.png.
    EXPECT_EQ(game.Get<Text>("Mute/Label").text, "Unmute");
    EXPECT_EQ(game.Get<Picture>("Mute").image, "pictures/buttons/icon-mute.png");
    EXPECT_TRUE(game.Get<AudioPlayer>("Music/Intro").mute);
    // Muting silences the player without stopping it: the intro is muted and still playing, so the
    // second tap finds the tune under way.
    EXPECT_TRUE(game.Get<AudioPlayer>("Music/Intro").IsPlaying());
    game.Tap("Mute");
    EXPECT_FALSE(game.progress().MuteAudio);
    EXPECT_EQ(game.Get<Picture>("Mute").image, "pictures/buttons/icon-unmute.png");
}

TEST(MainMenuScene, ASavedMuteSilencesTheTitleAndLabelsTheButtonFromTheStart) {
    ShippedGame game;
    GameData saved;
    saved.MuteAudio = true;
    saved.counters[Index(Mode::Lev1E)] = 1;
    // The file must be written before Boot for the game to start with it. The title's music is
    // then checked before the main menu is entered, which shows that the mute does not wait for
    // the menu's button.
    WriteSaveFile(game.save / "Zorva.dat", saved);
    game.Boot();
    game.Frames(2);
    EXPECT_TRUE(game.progress().MuteAudio);
    EXPECT_TRUE(game.Get<AudioPlayer>("Music/Intro").mute);
    ASSERT_TRUE(game.Enter("MainMenuScene"));
    game.Frames(1);
    EXPECT_EQ(game.Get<Text>("Mute/Label").text, "Unmute");
}

// Digits of Andika as the level buttons set them, at most this wide and tall, in em:
// enough to keep a lock off the two digits of 10 to 20.
constexpr float kDigitWidth = 0.6f;
constexpr float kDigitHeight = 0.75f;

TEST(LevelSelectionScene, ButtonsFollowTheActiveModesStageCounterAndStars) {
    struct Case {
        Mode mode;
        const char* picture;  // the one stage picture shown
        const char* image;    // and what it shows
        const char* badge;    // the difficulty shown
    };
    for (const Case& c : {
             Case{Mode::Lev1E, "Image1", "pictures/stages/level1.png", "Easy"},
             Case{Mode::Lev2N, "Image2", "pictures/stages/level2.png", "Normal"},
             Case{Mode::Lev3H, "Image3", "pictures/stages/level3.png", "Hard"},
             Case{Mode::BLev1E, "Image0", "pictures/stages/bonus1.png", "Easy"},
             Case{Mode::BLev2N, "Image0", "pictures/stages/bonus2.png", "Normal"},
             Case{Mode::BLev3H, "Image0", "pictures/stages/bonus3.png", "Hard"},
             Case{Mode::BLev4E, "Image0", "pictures/stages/bonus4.png", "Easy"},
         }) {
        const ModeRow& row = Row(c.mode);
        SCOPED_TRACE(row.title);
        ShippedGame game;
        game.Boot();
        game.Frames(1);
        game.Choose(c.mode);
        game.progress().Counter(c.mode) = 3;
        game.progress().Result(c.mode, 1) = 2;
        game.progress().Result(c.mode, 2) = 3;
        ASSERT_TRUE(game.Enter("LevelSelectionScene"));

        int shown = 0;
        for (LevelButtonScript* button : game.All<LevelButtonScript>()) {
            Object& o = button->object();
            SCOPED_TRACE(o.Path());
            EXPECT_EQ(o.name(), "Level" + std::to_string(button->Level));
            EXPECT_EQ(BoundOperation(o), "Replay");
            if (!o.shown()) continue;
            ++shown;
            EXPECT_EQ(button->LockedImage->shown(), button->Level > 3);
            // Faded while locked, as the main menu draws a locked mode button.
            float face = o.Get<Picture>()->tint.a;
            if (button->Level > 3)
                EXPECT_LT(face, 0.75f);
            else
                EXPECT_FLOAT_EQ(face, 1);
            // The lock keeps off the number.
            const Object& number = game.Obj(o.Path() + "/Number");
            float em = static_cast<float>(number.Get<Text>()->fontSize);
            float halfWidth =
                static_cast<float>(number.Get<Text>()->text.size()) * kDigitWidth * em / 2;
            Vec2 lock = button->LockedImage->Get<LayoutRect>()->size;
            Vec2 apart = button->LockedImage->position - number.position;
            EXPECT_TRUE(std::abs(apart.x) >= halfWidth + lock.x / 2 ||
                        std::abs(apart.y) >= kDigitHeight * em / 2 + lock.y / 2);
            int stars = button->Level == 1 ? 2 : button->Level == 2 ? 3 : 0;
            EXPECT_EQ(button->Star1->shown(), stars >= 1);
            EXPECT_EQ(button->Star2->shown(), stars >= 2);
            EXPECT_EQ(button->Star3->shown(), stars >= 3);
        }
        EXPECT_EQ(shown, LevelCount(c.mode));
        for (const char* image : {"Image0", "Image1", "Image2", "Image3"})
            EXPECT_EQ(game.Obj(std::string("Stage/") + image).shown(),
                      std::string(image) == c.picture)
                << image;
        EXPECT_EQ(game.Get<Picture>(std::string("Stage/") + c.picture).image, c.image);
        EXPECT_EQ(test::MissingAssets(game), std::vector<std::string>{});
        for (const char* badge : {"Easy", "Normal", "Hard"}) {
            EXPECT_EQ(game.Obj(std::string("Difficulty/") + badge).shown(),
                      std::string(badge) == c.badge);
        }
        EXPECT_EQ(game.Get<Text>(std::string("Difficulty/") + c.badge + "/Label").text, c.badge);

        // A locked level refuses; an open one loads that stage's level scene.
        game.Tap("Grid/Level4");
        EXPECT_EQ(game.engine.sceneName(), "LevelSelectionScene");
        game.Tap("Grid/Level3");
        EXPECT_EQ(game.engine.sceneName(), LevelSceneName(Row(row.stage).scenePrefix, 3))
            << game.Log();
    }
}

TEST(LevelSelectionScene, BackSavesAndReturnsToTheMainMenu) {
    ShippedGame game;
    game.Boot();
    game.Frames(1);
    game.Choose(Mode::Lev1E);
    ASSERT_TRUE(game.Enter("LevelSelectionScene"));
    // Saved before the result is set, so the file on disk lacks level 5's two stars. They can only
    // outlast the return to the menu if Back saves again.
    game.progress().Save();
    game.progress().Result(Mode::Lev1E, 5) = 2;
    game.Tap("Back");
    ASSERT_EQ(game.engine.sceneName(), "MainMenuScene");
    // The menu panels read the save when they start: the older save would undo the result.
    EXPECT_EQ(game.progress().Result(Mode::Lev1E, 5), 2);
}

}  // namespace
}  // namespace zorva
