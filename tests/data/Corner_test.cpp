// The parents' corner on the shipped scenes: reached only through the gate (a monkey
// tapping the menu never gets in), the pages drawn from each child's save and history,
// the settings stored, and children added, renamed and removed with a copy kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "ShippedGame.hpp"
#include "family/Family.hpp"
#include "family/History.hpp"
#include "progress/SaveFile.hpp"
#include "screens/ChildButton.hpp"
#include "screens/NameKeyboard.hpp"
#include "screens/ParentGate.hpp"
#include "screens/ProgressView.hpp"

namespace zorva {
namespace {

using test::ShippedGame;
using test::ToTheMainMenu;
namespace fs = std::filesystem;

// Through the gate as a grown-up: the hold, then the number asked for.
void IntoTheCorner(ShippedGame& game) {
    game.backend.TouchBegin(0, game.Obj("Parents").position);
    game.RunFor(kHoldSeconds + 0.1);
    game.backend.TouchEnd(0);
    game.Frames(2);
    auto& gate = game.Get<ParentGate>("Parents");
    ASSERT_TRUE(gate.open());
    for (const char* a : {"Gate/A1", "Gate/A2", "Gate/A3", "Gate/A4"})
        if (game.Get<Text>(std::string(a) + "/Label").text == std::to_string(gate.asked())) {
            game.Tap(a);
            break;
        }
    ASSERT_EQ(game.engine.sceneName(), "ParentsScene") << game.Log();
    game.Frames(1);
}

TEST(Corner, RandomTapsOnTheMenuNeverGetPastTheGate) {
    ShippedGame game;
    {
        Family family(game.save.path());
        family.Add("Sam", "owl");
    }
    game.Boot();
    ASSERT_TRUE(game.UntilScene("ChildrenScene"));
    std::mt19937 random(20261224);
    std::uniform_real_distribution<float> x(0, 1280), y(0, 720);
    const Vec2 parents{1216, 670};
    int gateTaps = 0;
    for (int frame = 0; frame < 30000; ++frame) {
        ASSERT_NE(game.engine.sceneName(), "ParentsScene") << "after frame " << frame;
        if (game.engine.sceneName() == "MainMenuScene") {
            ASSERT_FALSE(game.Obj("Gate").shownSelf()) << "after frame " << frame;
        } else if (game.engine.sceneName() != "ChildrenScene" && frame % 120 == 0) {
            game.engine.LoadScene("MainMenuScene");  // back to the menu from wherever taps led
        }
        // Every other frame a tap: a third of them on the corner's own button.
        if (frame % 2 == 0) {
            bool aimed = random() % 3 == 0;
            gateTaps += aimed;
            game.backend.Tap(aimed ? parents : Vec2{x(random), y(random)});
        }
        game.Frames(1);
    }
    EXPECT_GT(gateTaps, 4000);
}

// A grown-up with a keyboard alone: the focus rests on the corner's button, Enter opens
// the gate, the arrows reach the number asked for, and a setting is changed.
TEST(Corner, AKeyboardAloneGetsInAndChangesASetting) {
    ShippedGame game;
    ToTheMainMenu(game);
    auto key = [&](FocusKey k) {
        game.backend.PressFocusKey(k);
        game.Frames(1);
    };
    auto focusOn = [&](const std::string& path) {
        for (int i = 0; i < 60 && game.engine.focused() != &game.Obj(path); ++i)
            key(FocusKey::Next);
        return game.engine.focused() == &game.Obj(path);
    };
    ASSERT_TRUE(focusOn("Parents"));
    game.RunFor(kHoldSeconds + 0.1);
    key(FocusKey::Press);
    auto& gate = game.Get<ParentGate>("Parents");
    ASSERT_TRUE(gate.open());
    std::string right;
    for (const char* a : {"Gate/A1", "Gate/A2", "Gate/A3", "Gate/A4"})
        if (game.Get<Text>(std::string(a) + "/Label").text == std::to_string(gate.asked()))
            right = a;
    ASSERT_TRUE(focusOn(right));
    key(FocusKey::Press);
    game.Frames(1);
    ASSERT_EQ(game.engine.sceneName(), "ParentsScene");
    game.Frames(1);
    ASSERT_TRUE(focusOn("Tabs/Settings"));
    key(FocusKey::Press);
    ASSERT_TRUE(focusOn("SettingsPage/Capitals"));
    key(FocusKey::Press);
    EXPECT_TRUE(Family(game.save.path()).Children().at(0).settings.capitals);
}

TEST(Corner, TheProgressPageDrawsTheChildsStarsAndLetters) {
    ShippedGame game;
    ToTheMainMenu(game);
    game.progress().Counter(Mode::Lev1E) = 5;
    for (int l = 1; l <= 4; ++l)
        game.progress().Result(Mode::Lev1E, l) = 3;
    {
        History history(game.save / History::kFileName, UtcNow());
        history.Record({UtcNow(), "Lev1E", 1, "bed", "b", 12.0, 3, {{'b', 'd'}, {'b', 'd'}}});
        history.Record({UtcNow(), "Lev1E", 2, "dog", "d", 30.0, 2, {{'d', 'b'}}});
    }
    IntoTheCorner(game);
    // 12 of Level 1 Easy's 60 stars light one star of five; a locked mode shows faded.
    EXPECT_EQ(game.Get<Text>("ProgressPage/Stars/Lev1ECount").text, "12 / 60");
    EXPECT_EQ(game.Get<Picture>("ProgressPage/Stars/Lev1EStar1").image, "pictures/star.png");
    EXPECT_EQ(game.Get<Picture>("ProgressPage/Stars/Lev1EStar2").image, "pictures/star-empty.png");
    EXPECT_EQ(game.Get<Text>("ProgressPage/Stars/Lev2HCount").text, "locked");
    EXPECT_LT(game.Get<Picture>("ProgressPage/Stars/Lev2HStar1").tint.a, 1);
    // b asked once with two wrong taps: full red; d once with one; z never asked.
    EXPECT_EQ(game.Get<Picture>("ProgressPage/Letters/b").tint, TroubleTint(1, 2));
    EXPECT_EQ(game.Get<Picture>("ProgressPage/Letters/d").tint, TroubleTint(1, 1));
    EXPECT_EQ(game.Get<Picture>("ProgressPage/Letters/z").tint, TroubleTint(0, 0));
    EXPECT_LT(TroubleTint(4, 1).g, TroubleTint(4, 0).g);
    const std::string mixed = game.Get<Text>("ProgressPage/Confusions").text;
    EXPECT_NE(mixed.find("b \u2194 d (3)"), std::string::npos) << mixed;
    const std::string slow = game.Get<Text>("ProgressPage/Slowest").text;
    EXPECT_NE(slow.find("dog 30 s, bed 12 s"), std::string::npos) << slow;
    const std::string today = game.Get<Text>("ProgressPage/Days/Day1").text;
    EXPECT_NE(today.find("2 levels\n5 stars\n3 wrong"), std::string::npos) << today;
    EXPECT_EQ(game.Get<Text>("ProgressPage/Days/Day2").text, "");
    EXPECT_EQ(game.Get<Text>("ProgressPage/Problem").text, "");
    EXPECT_EQ(game.Get<Text>("Notice").text, "");
    game.Tap("Home");
    EXPECT_EQ(game.engine.sceneName(), "MainMenuScene");
    EXPECT_EQ(game.Log(), "");
}

TEST(Corner, ADamagedFamilyOrHistoryIsToldAndPlayGoesOn) {
    ShippedGame game;
    std::ofstream(game.save / Family::kFileName) << std::string(4096, 'x');
    ToTheMainMenu(game);
    std::ofstream(game.save / History::kFileName) << std::string(4096, 'x');
    IntoTheCorner(game);
    EXPECT_NE(game.Get<Text>("Notice").text.find("damaged"), std::string::npos);
    EXPECT_NE(game.Get<Text>("ProgressPage/Problem").text.find("history"), std::string::npos);
    EXPECT_FALSE(game.Obj("ProgressPage/Days").shown());
    game.Tap("Home");
    ASSERT_TRUE(game.StepUntil(
        [&] { return game.Get<Animator>("Modes").CurrentStateName() == "Open"; }, 2));
    game.Frames(1);
    game.Tap("Modes/Level1Easy");
    EXPECT_EQ(game.engine.sceneName(), "LevelSelectionScene");
}

TEST(Corner, SettingsAreStoredForTheChildAsTapped) {
    ShippedGame game;
    ToTheMainMenu(game);
    IntoTheCorner(game);
    game.Tap("Tabs/Settings");
    ASSERT_TRUE(game.Obj("SettingsPage").shown());
    game.Tap("SettingsPage/MusicDown");
    for (int i = 0; i < 5; ++i)
        game.Tap("SettingsPage/VoiceDown");
    for (const char* b : {"SettingsPage/Capitals", "SettingsPage/Hint10", "SettingsPage/HomeOnly"})
        game.Tap(b);
    ChildSettings s = Family(game.save.path()).Children().at(0).settings;
    EXPECT_DOUBLE_EQ(s.musicVolume, 0.75);
    EXPECT_DOUBLE_EQ(s.voiceVolume, 0);
    EXPECT_TRUE(s.capitals);
    EXPECT_EQ(s.hintSeconds, 10);
    EXPECT_TRUE(s.homeOnly);
    EXPECT_EQ(game.Get<Text>("SettingsPage/MusicValue").text, "75%");
    EXPECT_EQ(game.Get<Text>("SettingsPage/VoiceValue").text, "0%");
    EXPECT_EQ(game.Get<Picture>("SettingsPage/Hint10").image, "pictures/buttons/button-green.png");
    EXPECT_EQ(game.Get<Picture>("SettingsPage/Hint30").image, "pictures/buttons/button-blue.png");
    game.Tap("SettingsPage/HintOff");
    game.Tap("SettingsPage/Lower");
    s = Family(game.save.path()).Children().at(0).settings;
    EXPECT_EQ(s.hintSeconds, 0);
    EXPECT_FALSE(s.capitals);
}

// A child added on the keyboard, renamed, given a picture, then removed: the copy of
// the files is kept, and the only child left cannot be removed.
TEST(Corner, ChildrenAreAddedRenamedAndRemovedWithACopyKept) {
    ShippedGame game;
    ToTheMainMenu(game);
    IntoTheCorner(game);
    auto type = [&](const std::string& letters) {
        for (char c : letters)
            game.Tap(std::string("Keyboard/Keys/") + c);
    };
    game.Tap("Add");
    ASSERT_TRUE(game.Get<NameKeyboard>("Keys").open());
    type("sam");
    game.Tap("Keyboard/Space");
    type("b");
    game.Tap("Keyboard/Delete");
    game.Tap("Keyboard/Delete");
    EXPECT_EQ(game.Get<NameKeyboard>("Keys").name(), "Sam");
    game.backend.Type('x');  // a physical keyboard types into it as well
    game.Frames(1);
    EXPECT_EQ(game.Get<NameKeyboard>("Keys").name(), "Samx");
    game.backend.Type('y');
    game.backend.PressErase();  // and its Backspace takes letters back
    game.backend.PressErase();
    game.Frames(1);
    EXPECT_EQ(game.Get<NameKeyboard>("Keys").name(), "Sam");
    game.backend.Type('x');
    game.Frames(1);
    game.Tap("Keyboard/Delete");
    game.Tap("Keyboard/Ok");
    EXPECT_FALSE(game.Get<NameKeyboard>("Keys").open());
    ASSERT_EQ(Family(game.save.path()).Children().size(), 2u);
    EXPECT_EQ(Family(game.save.path()).Children()[1].name, "Sam");
    EXPECT_TRUE(game.Obj("ChildPage").shown());

    // A second Sam is refused, and the keyboard says why.
    game.Tap("Add");
    type("sam");
    game.Tap("Keyboard/Ok");
    EXPECT_TRUE(game.Get<NameKeyboard>("Keys").open());
    EXPECT_NE(game.Get<Text>("Keyboard/Message").text, "");
    game.Tap("Keyboard/Cancel");

    game.Tap("ChildPage/Rename");
    game.Tap("Keyboard/Delete");
    game.Tap("Keyboard/Delete");
    type("ue");
    game.Tap("Keyboard/Ok");
    game.Tap("ChildPage/Avatars/frog");
    Child sue = Family(game.save.path()).Children().at(1);
    EXPECT_EQ(sue.name, "Sue");
    EXPECT_EQ(sue.avatar, "frog");
    EXPECT_EQ(game.Get<Picture>("Kids/Child" + std::to_string(sue.id) + "/Avatar").image,
              AvatarPicture("frog"));

    // Sue is removed: the confirm step first, then her files moved aside, not deleted.
    game.Tap("ChildPage/Remove");
    ASSERT_TRUE(game.Obj("Confirm").shown());
    game.Tap("Confirm/No");
    EXPECT_EQ(Family(game.save.path()).Children().size(), 2u);
    game.Tap("ChildPage/Remove");
    game.Tap("Confirm/Yes");
    EXPECT_EQ(Family(game.save.path()).Children().size(), 1u);
    EXPECT_TRUE(fs::exists(game.save / "removed"));
    EXPECT_NE(game.Get<Text>("Notice").text.find("removed"), std::string::npos);
    game.Tap("ChildPage/Remove");
    EXPECT_FALSE(game.Obj("Confirm").shown());
    EXPECT_EQ(Family(game.save.path()).Children().size(), 1u);
}

// The child playing is removed: that child's latest progress goes into the copy kept, and
// the record is another child's from then on; nothing is written into the old folder again.
TEST(Corner, RemovingTheChildPlayingKeepsTheirProgressAndSwitchesTheRecord) {
    ShippedGame game;
    fs::path samFolder;
    {
        Family family(game.save.path());
        samFolder = family.FolderOf(family.Add("Sam", "owl"));
    }
    game.Boot();
    ASSERT_TRUE(game.UntilScene("ChildrenScene"));
    game.Frames(1);
    game.Tap("Children/Child2");
    ASSERT_TRUE(game.UntilScene("MainMenuScene"));
    ASSERT_TRUE(game.StepUntil(
        [&] { return game.Get<Animator>("Modes").CurrentStateName() == "Open"; }, 2));
    game.Frames(1);
    game.progress().Result(Mode::Lev1E, 1) = 2;  // won, not yet saved
    IntoTheCorner(game);
    EXPECT_EQ(game.Get<Text>("ProgressPage/Stars/Lev1ECount").text, "2 / 60");
    game.Tap("Tabs/Child");
    EXPECT_EQ(game.Get<Text>("ChildPage/Name").text, "Sam");
    game.Tap("ChildPage/Remove");
    game.Tap("Confirm/Yes");
    ASSERT_EQ(Family(game.save.path()).Children().size(), 1u);
    EXPECT_EQ(game.progress().SavePath(), game.save / "Zorva.dat");
    EXPECT_EQ(game.progress().Result(Mode::Lev1E, 1), 0);
    EXPECT_EQ(game.Get<Text>("ChildPage/Name").text, "Player 1");

    fs::path kept;
    for (const auto& entry : fs::recursive_directory_iterator(game.save / "removed"))
        if (entry.path().filename() == "Zorva.dat") kept = entry.path();
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(ReadSaveFile(kept.string())->results[Index(Mode::Lev1E)][0], 2);
    game.Tap("Home");
    game.Frames(3);
    EXPECT_FALSE(fs::exists(samFolder / "Zorva.dat"));
    EXPECT_FALSE(game.Obj("Who").shown()) << "one child left: no picture to switch";
}

}  // namespace
}  // namespace zorva
