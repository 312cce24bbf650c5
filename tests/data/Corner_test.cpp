// The parents' corner on the shipped scenes: reached only through the gate (a monkey
// tapping the menu never gets in), the pages drawn from each child's save and history,
// the settings stored, and children added, renamed and removed with a copy kept; names
// confirmed with Enter, and status lines that go with their cause.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "CornerGame.hpp"
#include "ShippedGame.hpp"
#include "TestLanguage.hpp"
#include "model/Family.hpp"
#include "model/History.hpp"
#include "model/Session.hpp"
#include "model/WordLists.hpp"
#include "play/ListPlay.hpp"
#include "progress/SaveFile.hpp"
#include "screens/ChildButton.hpp"
#include "screens/ListsView.hpp"
#include "screens/NameKeyboard.hpp"
#include "screens/ParentGate.hpp"
#include "screens/PicturePicker.hpp"
#include "screens/ProgressView.hpp"

namespace zorva {
namespace {

using test::IntoTheCorner;
using test::ShippedData;
using test::ShippedGame;
using test::TempDir;
using test::ToTheMainMenu;
namespace fs = std::filesystem;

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
        history.Record({UtcNow(), "Lev1E", 1, "bed", "b", 12.0, 3, {{"b", "d"}, {"b", "d"}}});
        history.Record({UtcNow(), "Lev1E", 2, "dog", "d", 30.0, 2, {{"d", "b"}}});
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

// Every letter of the run's alphabet has its key and its tile on the progress page, laid
// out in their places at sizes a finger hits (the keys) and the eye reads (the tiles),
// and a name starts with the alphabet's capital: Russian's 33 and French's 42 letters.
TEST(Corner, TheKeyboardAndTheProgressPageHaveEveryLetterOfTheAlphabetInTheirPlaces) {
    struct Case {
        const char* name;
        Language language;
        float fewestKeyPixels;
    } cases[] = {{"Russian", test::Russian(), 90}, {"French", test::French(), 70}};
    // Every child of `grid` inside its place, as large as it may be.
    auto within = [](ShippedGame& game, const std::string& grid) {
        const Object& g = game.Obj(grid);
        const Vec2 half = game.Get<LayoutRect>(grid).size * 0.5f;
        float side = 1e9f;
        for (const auto& cell : g.children()) {
            const Vec2 cellHalf = cell->Get<LayoutRect>()->size * 0.5f;
            EXPECT_GE(cell->position.x - cellHalf.x, g.position.x - half.x - 0.01f) << cell->name();
            EXPECT_LE(cell->position.x + cellHalf.x, g.position.x + half.x + 0.01f) << cell->name();
            EXPECT_GE(cell->position.y - cellHalf.y, g.position.y - half.y - 0.01f) << cell->name();
            EXPECT_LE(cell->position.y + cellHalf.y, g.position.y + half.y + 0.01f) << cell->name();
            side = std::min(side, cellHalf.x * 2);
        }
        return side;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShippedGame game;
        game.session.SetLanguage(c.language);
        ToTheMainMenu(game);
        IntoTheCorner(game);
        const Alphabet& alphabet = c.language.alphabet();
        // Each letter's tile, by its picture's name.
        EXPECT_EQ(game.Obj("ProgressPage/Letters").children().size(), alphabet.letters().size());
        for (const Alphabet::Letter& l : alphabet.letters())
            EXPECT_EQ(game.Get<Picture>("ProgressPage/Letters/" + l.small).image,
                      "pictures/letters/" + l.name + ".png");
        EXPECT_GE(within(game, "ProgressPage/Letters"), 23);

        game.Tap("Add");
        ASSERT_TRUE(game.Get<NameKeyboard>("Keys").open());
        EXPECT_EQ(game.Obj("Keyboard/Keys").children().size(), alphabet.letters().size());
        EXPECT_GE(within(game, "Keyboard/Keys"), c.fewestKeyPixels);
        // The last letters, on the last row, are keys like the first.
        const Alphabet::Letter& last = alphabet.letters().back();
        const Alphabet::Letter& before = alphabet.letters()[alphabet.letters().size() - 2];
        game.Tap("Keyboard/Keys/" + last.small);
        game.Tap("Keyboard/Keys/" + before.small);
        game.backend.Type(std::string_view(alphabet.letters()[1].capital));  // Shift: small
        game.Frames(1);
        EXPECT_EQ(game.Get<NameKeyboard>("Keys").name(),
                  last.capital + before.small + alphabet.letters()[1].small);
        game.Tap("Keyboard/Cancel");
    }
}

// Another program holds the child's history locked as the corner opens: the frames go
// on, the page showing its stars and a calm placeholder (faded letters, empty lines, no
// error), and the figures come once the file is free.
TEST(Corner, ALockedHistoryHoldsUpNoFrameAndItsFiguresComeOnceItIsFree) {
    ShippedGame game;
    ToTheMainMenu(game);
    game.progress().Counter(Mode::Lev1E) = 2;
    game.progress().Result(Mode::Lev1E, 1) = 3;
    const fs::path file = game.save / History::kFileName;
    {
        History history(file, UtcNow());
        history.Record({UtcNow(), "Lev1E", 1, "bed", "b", 12.0, 3, {{"b", "d"}, {"b", "d"}}});
    }
    auto other = std::make_unique<Database>(file.string());
    other->Exec("BEGIN EXCLUSIVE");
    game.waitForHistories = false;  // as in a window: no frame waits for the writer
    IntoTheCorner(game);
    game.Frames(3);
    EXPECT_TRUE(game.Get<ProgressView>("ProgressPage").reading());
    EXPECT_EQ(game.Get<Text>("ProgressPage/Stars/Lev1ECount").text, "3 / 60");
    EXPECT_EQ(game.Get<Picture>("ProgressPage/Letters/b").tint, TroubleTint(0, 0));
    EXPECT_EQ(game.Get<Text>("ProgressPage/Confusions").text, "");
    EXPECT_EQ(game.Get<Text>("ProgressPage/Slowest").text, "");
    EXPECT_EQ(game.Get<Text>("ProgressPage/Days/Day1").text, "");
    EXPECT_EQ(game.Get<Text>("ProgressPage/Problem").text, "");
    EXPECT_TRUE(game.Obj("ProgressPage/Days").shown());

    other->Exec("ROLLBACK");
    other.reset();
    game.waitForHistories = true;
    // A read that gave up on the lock meanwhile is asked again, and then answered.
    ASSERT_TRUE(
        game.StepUntil([&] { return !game.Get<ProgressView>("ProgressPage").reading(); }, 1));
    EXPECT_EQ(game.Get<Picture>("ProgressPage/Letters/b").tint, TroubleTint(1, 2));
    const std::string mixed = game.Get<Text>("ProgressPage/Confusions").text;
    EXPECT_NE(mixed.find("b \u2194 d (2)"), std::string::npos) << mixed;
    EXPECT_NE(game.Get<Text>("ProgressPage/Slowest").text.find("bed 12 s"), std::string::npos);
    EXPECT_NE(game.Get<Text>("ProgressPage/Days/Day1").text.find("1 levels\n3 stars\n2 wrong"),
              std::string::npos);
    EXPECT_EQ(game.Get<Text>("ProgressPage/Problem").text, "");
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

    // Extra help for beginners: one button, off at first, each tap turning it over.
    EXPECT_EQ(game.Get<Text>("SettingsPage/BeginnerHelp/Label").text, "extra help for beginners");
    for (bool on : {true, false}) {
        game.Tap("SettingsPage/BeginnerHelp");
        EXPECT_EQ(Family(game.save.path()).Children().at(0).settings.beginnerHelp, on);
        EXPECT_EQ(game.Get<Picture>("SettingsPage/BeginnerHelp").image,
                  on ? "pictures/buttons/button-green.png" : "pictures/buttons/button-blue.png");
    }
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

// The family's lists as family.db holds them now.
std::vector<WordList> ListsOf(ShippedGame& game) {
    Family family(game.save.path());
    return WordLists(family).Lists();
}

// Letters on the big keys, one tap each.
void TypeOnKeys(ShippedGame& game, const std::string& letters) {
    for (char c : letters)
        game.Tap(std::string("Keyboard/Keys/") + c);
}

// OK on the keyboard, then the frames the voice needs to say a new word.
void OkAndWaitForTheVoice(ShippedGame& game) {
    game.Tap("Keyboard/Ok");
    ListPlay::WaitForVoice(game.engine);
    game.Frames(2);
    // A new list's first word is said again into the list's own folder once it is kept.
    ListPlay::WaitForVoice(game.engine);
}

void IntoTheListsPage(ShippedGame& game) {
    ToTheMainMenu(game);
    IntoTheCorner(game);
    game.Tap("Tabs/Lists");
    ASSERT_TRUE(game.Obj("ListsPage").shown());
}

// A list made on the keys (its name, then its first word: nothing is kept before that),
// words added on the keys and on a physical keyboard, every refused word with its reason
// and nothing saved, a word taken out, pictures picked, renamed, and deleted after a
// confirm step.
TEST(Corner, WordListsAreMadeAndEditedOnTheKeys) {
    ShippedGame game;
    IntoTheListsPage(game);
    auto& keys = game.Get<NameKeyboard>("Keys");
    const std::string& said = game.Get<Text>("ListsPage/Message").text;
    EXPECT_TRUE(game.Obj("ListsPage/Empty").shown());
    EXPECT_FALSE(game.Obj("ListsPage/Editor").shown());

    game.Tap("ListsPage/New");
    TypeOnKeys(game, "farm");
    game.Tap("Keyboard/Ok");
    ASSERT_TRUE(keys.open());
    EXPECT_EQ(game.Get<Text>("Keyboard/Title").text, "The first word of Farm");
    EXPECT_FALSE(game.Obj("Keyboard/Space").shown()) << "a word has no spaces";
    game.Tap("Keyboard/Cancel");
    game.Frames(1);
    EXPECT_TRUE(ListsOf(game).empty());
    EXPECT_NE(said.find("a list needs at least one word"), std::string::npos) << said;

    game.Tap("ListsPage/New");
    TypeOnKeys(game, "farm");
    game.Tap("Keyboard/Ok");
    TypeOnKeys(game, "cow");
    OkAndWaitForTheVoice(game);
    EXPECT_FALSE(keys.open());
    ASSERT_EQ(ListsOf(game).size(), 1u);
    const int64_t farm = ListsOf(game)[0].id;
    EXPECT_EQ(ListsOf(game)[0].name, "Farm");
    EXPECT_TRUE(
        fs::is_regular_file(fs::path(game.save / "lists") / std::to_string(farm) / "cow.wav"));
    EXPECT_TRUE(game.Obj("ListsPage/Editor").shown());
    EXPECT_EQ(game.Get<Text>("ListsPage/Editor/Count").text, "1 of 20 words");

    game.Tap("ListsPage/Editor/AddWord");
    TypeOnKeys(game, "pig");
    OkAndWaitForTheVoice(game);
    game.Tap("ListsPage/Editor/AddWord");
    for (char c : std::string("emx"))
        game.backend.Type(c);
    game.Frames(1);
    game.backend.PressErase();
    game.Frames(1);
    game.backend.Type('u');
    game.Frames(1);
    OkAndWaitForTheVoice(game);
    const std::vector<std::string> three{"cow", "pig", "emu"};
    ASSERT_EQ(ListsOf(game)[0].words, three);
    EXPECT_EQ(game.Get<Text>("ListsPage/Editor/Words/emu/Word").text, "emu");

    struct Refused {
        const char* typed;
        const char* says;
    };
    const Refused refused[] = {
        {"", "A word needs letters"},
        {"a", "\"a\" has 1 letter; a word has 2 to 8 letters"},
        {"pig", "\"pig\" is in the list twice"},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.typed);
        game.Tap("ListsPage/Editor/AddWord");
        ASSERT_TRUE(keys.open());
        TypeOnKeys(game, r.typed);
        game.Tap("Keyboard/Ok");
        EXPECT_TRUE(keys.open());
        const std::string& message = game.Get<Text>("Keyboard/Message").text;
        EXPECT_NE(message.find(r.says), std::string::npos) << message;
        game.Tap("Keyboard/Cancel");
        EXPECT_EQ(ListsOf(game)[0].words, three);
    }

    // The ninth letter of a word is not taken, and the keyboard says why.
    game.Tap("ListsPage/Editor/AddWord");
    TypeOnKeys(game, "elephants");
    EXPECT_EQ(keys.name(), "elephant");
    EXPECT_EQ(game.Get<Text>("Keyboard/Message").text, "A word has 2 to 8 letters");
    game.Tap("Keyboard/Cancel");

    // A word taken out; the last one cannot be, as a list needs a word.
    game.Tap("ListsPage/Editor/RemoveWord");
    EXPECT_EQ(said, "Tap a word first");
    game.Tap("ListsPage/Editor/Words/pig");
    game.Tap("ListsPage/Editor/RemoveWord");
    EXPECT_EQ(ListsOf(game)[0].words, (std::vector<std::string>{"cow", "emu"}));
    for (const char* w : {"cow", "emu"}) {
        game.Tap(std::string("ListsPage/Editor/Words/") + w);
        game.Tap("ListsPage/Editor/RemoveWord");
    }
    EXPECT_EQ(ListsOf(game)[0].words, std::vector<std::string>{"emu"});
    EXPECT_EQ(said, "A list needs at least one word");

    // Pictures: emu's letter, then a shipped one for it; the list's from the second page.
    EXPECT_EQ(game.Get<Picture>("ListsPage/Editor/Words/emu/Picture").image, "pictures/cards/e.png")
        << "no picture of an emu is shipped: its letter's card, as its level shows";
    game.Tap("ListsPage/Editor/Words/emu");
    game.Tap("ListsPage/Editor/WordPicture");
    auto& picker = game.Get<PicturePicker>("Picker");
    ASSERT_TRUE(picker.open());
    // As many pages as the shipped word pictures fill: every language's pictures among them.
    const size_t shipped = ShippedWordPictures(ShippedData()).size();
    const auto perPage = static_cast<size_t>(PicturePicker::kPerPage);
    const size_t pages = (shipped + perPage - 1) / perPage;
    EXPECT_EQ(game.Get<Text>("Pictures/Page").text, "1 / " + std::to_string(pages));
    game.Tap("Pictures/Grid/bird");
    EXPECT_FALSE(picker.open());
    EXPECT_EQ(ListsOf(game)[0].pictures, std::vector<std::string>{"bird"});
    EXPECT_EQ(game.Get<Picture>("ListsPage/Editor/Words/emu/Picture").image,
              "pictures/words/bird.png");
    game.Tap("ListsPage/Editor/ListPicture");
    game.Tap("Pictures/Next");
    EXPECT_EQ(picker.pageIndex(), 1);
    const std::string second = ShippedWordPictures(ShippedData())[PicturePicker::kPerPage];
    game.Tap("Pictures/Grid/" + second);
    EXPECT_EQ(ListsOf(game)[0].picture, second);
    game.Tap("ListsPage/Editor/Words/emu");
    game.Tap("ListsPage/Editor/WordPicture");
    game.Tap("Pictures/None");
    EXPECT_EQ(ListsOf(game)[0].pictures, std::vector<std::string>{""});

    // Renamed; a name another list has is refused whatever its case.
    {
        Family family(game.save.path());
        WordLists(family).Add("Zoo", {"lion"});
    }
    game.Tap("ListsPage/Editor/Rename");
    for (int i = 0; i < 4; ++i)
        game.Tap("Keyboard/Delete");
    TypeOnKeys(game, "zoo");
    game.Tap("Keyboard/Ok");
    EXPECT_EQ(game.Get<Text>("Keyboard/Message").text, "There is already a list called Zoo");
    game.Tap("Keyboard/Delete");
    TypeOnKeys(game, "ne");
    game.Tap("Keyboard/Ok");
    EXPECT_FALSE(keys.open());
    EXPECT_EQ(ListsOf(game)[0].name, "Zone");
    EXPECT_EQ(game.Get<Text>("ListsPage/Rows/List" + std::to_string(farm) + "/Name").text, "Zone");

    // Deleted only once the confirm step says so.
    game.Tap("ListsPage/Editor/Delete");
    ASSERT_TRUE(game.Obj("ListConfirm").shown());
    game.Tap("ListConfirm/No");
    EXPECT_EQ(ListsOf(game).size(), 2u);
    game.Tap("ListsPage/Editor/Delete");
    game.Tap("ListConfirm/Yes");
    ASSERT_EQ(ListsOf(game).size(), 1u);
    EXPECT_EQ(ListsOf(game)[0].name, "Zoo");
    EXPECT_EQ(game.Get<Text>("ListsPage/Editor/Name").text, "Zoo");
}

// A word the voice cannot make a clip of is not kept, and the keyboard says why.
TEST(Corner, AWordWithoutAVoiceIsNotKept) {
    ShippedGame game;
    int64_t id = 0;
    {
        Family family(game.save.path());
        WordLists lists(family);
        id = lists.Add("Pets", {"cat"}).id;
        // A file where the list's clips go: no clip can be written there.
        fs::create_directories(lists.ClipFolder(id).parent_path());
        std::ofstream(lists.ClipFolder(id)) << "not a folder";
    }
    IntoTheListsPage(game);
    game.Tap("ListsPage/Editor/AddWord");
    TypeOnKeys(game, "dog");
    OkAndWaitForTheVoice(game);
    EXPECT_TRUE(game.Get<NameKeyboard>("Keys").open());
    const std::string& message = game.Get<Text>("Keyboard/Message").text;
    EXPECT_EQ(message.rfind("No voice for \"dog\": ", 0), 0u) << message;
    EXPECT_EQ(ListsOf(game).at(0).words, std::vector<std::string>{"cat"});
    game.Tap("Keyboard/Cancel");

    // A build with no voice at all keeps the word: it plays unsaid.
    ListVoice builtIn = game.session.SetVoice({});
    game.Tap("ListsPage/Editor/AddWord");
    TypeOnKeys(game, "dog");
    game.Tap("Keyboard/Ok");
    game.session.SetVoice(std::move(builtIn));
    EXPECT_FALSE(game.Get<NameKeyboard>("Keys").open());
    EXPECT_EQ(ListsOf(game).at(0).words, (std::vector<std::string>{"cat", "dog"}));
}

// A file dropped on the window in the corner becomes a list named after it, or is refused
// with its reason and nothing kept; on the main menu a drop does nothing.
TEST(Corner, AFileDroppedInTheCornerBecomesAList) {
    ShippedGame game;
    TempDir files;
    auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(files / name, std::ios::binary) << bytes;
        return files / name;
    };
    const std::string week = write("Week 2.txt", "\xEF\xBB\xBFSun\r\nmoon\n\n star \n");
    ToTheMainMenu(game);
    game.backend.Drop(week);
    game.Frames(2);
    EXPECT_TRUE(ListsOf(game).empty()) << "a drop outside the corner changed the lists";

    IntoTheCorner(game);
    game.backend.Drop(week);
    game.Frames(1);
    EXPECT_TRUE(game.Obj("ListsPage").shown()) << "the lists page opens to show the new list";
    ASSERT_EQ(ListsOf(game).size(), 1u);
    EXPECT_EQ(ListsOf(game)[0].name, "Week 2");
    EXPECT_EQ(ListsOf(game)[0].words, (std::vector<std::string>{"sun", "moon", "star"}));
    EXPECT_EQ(game.Get<Text>("ListsPage/Editor/Name").text, "Week 2");
    ListPlay::WaitForVoice(game.engine);
    EXPECT_TRUE(fs::is_regular_file(fs::path(game.save / "lists") /
                                    std::to_string(ListsOf(game)[0].id) / "moon.wav"));

    std::string many;
    for (char a = 'a'; a <= 'u'; ++a)
        many += std::string(2, a) + "x\n";
    fs::create_directories(files / "folder.txt");
    struct Refused {
        std::string path;
        const char* says;
    };
    const Refused refused[] = {
        {write("bad.txt", "cat\nd0g\n"), "bad.txt: line 2: \"d0g\" has something other"},
        {write("photo.txt", std::string("\x89PNG\r\n\x1a\n\0\0", 10)), "not a text file"},
        {write("big.txt", std::string(70000, 'a')), "larger than 64 KiB"},
        {write("long.txt", many), "line 21: a list has at most 20 words"},
        {write("empty.txt", "\n\n"), "the file has no words"},
        {week, "there is already a list called Week 2"},
        {files / "gone.txt", "gone.txt: "},
        {files / "folder.txt", "folder.txt: "},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.path);
        game.backend.Drop(r.path);
        game.Frames(1);
        const std::string& said = game.Get<Text>("ListsPage/Message").text;
        EXPECT_NE(said.find(r.says), std::string::npos) << said;
        EXPECT_EQ(ListsOf(game).size(), 1u);
    }
}

// Enter on a physical keyboard is OK while no button has the focus; the Enter that opened
// the keyboard through a focused button is not taken as OK on an empty name as well.
TEST(Corner, EnterConfirmsANameTypedOnAPhysicalKeyboard) {
    ShippedGame game;
    ToTheMainMenu(game);
    IntoTheCorner(game);
    auto& keys = game.Get<NameKeyboard>("Keys");
    for (int i = 0; i < 60 && game.engine.focused() != &game.Obj("Add"); ++i) {
        game.backend.PressFocusKey(FocusKey::Next);
        game.Frames(1);
    }
    ASSERT_EQ(game.engine.focused(), &game.Obj("Add"));
    game.backend.PressFocusKey(FocusKey::Enter);
    game.Frames(2);
    ASSERT_TRUE(keys.open());
    EXPECT_EQ(game.Get<Text>("Keyboard/Message").text, "");
    game.Tap("Keyboard/Keys/z");  // a tap takes the focus away
    game.backend.Type("oe");
    game.Frames(1);
    game.backend.PressFocusKey(FocusKey::Enter);
    game.Frames(2);
    EXPECT_FALSE(keys.open());
    ASSERT_EQ(Family(game.save.path()).Children().size(), 2u);
    EXPECT_EQ(Family(game.save.path()).Children()[1].name, "Zoe");
}

// A line that says what is wrong, or what was done, goes once its cause is gone or
// another page opens; the family's own trouble stays.
TEST(Corner, AStatusLineGoesWithItsCauseOrItsPage) {
    ShippedGame game;
    IntoTheListsPage(game);
    game.Tap("ListsPage/New");
    TypeOnKeys(game, "farm");
    game.Tap("Keyboard/Ok");
    TypeOnKeys(game, "cow");
    OkAndWaitForTheVoice(game);
    ASSERT_EQ(ListsOf(game).size(), 1u);
    const Text& keyboardSays = game.Get<Text>("Keyboard/Message");
    const Text& listsSay = game.Get<Text>("ListsPage/Message");
    const Text& cornerSays = game.Get<Text>("Notice");

    // The ninth letter is refused; once a letter is taken back the word fits again.
    game.Tap("ListsPage/Editor/AddWord");
    TypeOnKeys(game, "elephants");
    ASSERT_EQ(keyboardSays.text, "A word has 2 to 8 letters");
    game.Tap("Keyboard/Delete");
    EXPECT_EQ(keyboardSays.text, "");
    // A word refused on OK: typing again is the answer to it.
    game.Tap("Keyboard/Cancel");
    game.Tap("ListsPage/Editor/AddWord");
    TypeOnKeys(game, "a");
    game.Tap("Keyboard/Ok");
    ASSERT_NE(keyboardSays.text, "");
    TypeOnKeys(game, "x");
    EXPECT_EQ(keyboardSays.text, "");
    game.Tap("Keyboard/Cancel");

    // "Tap a word first" goes once a word is tapped.
    game.Tap("ListsPage/Editor/RemoveWord");
    ASSERT_EQ(listsSay.text, "Tap a word first");
    game.Tap("ListsPage/Editor/Words/cow");
    EXPECT_EQ(listsSay.text, "");
    // What the lists page said is not said on the next page, nor when it opens again.
    game.Tap("ListsPage/Editor/RemoveWord");
    ASSERT_NE(listsSay.text, "");
    game.Tap("Tabs/Settings");
    game.Tap("Tabs/Lists");
    EXPECT_EQ(listsSay.text, "");

    // A child added: said on the child's page, gone on the next.
    game.Tap("Add");
    TypeOnKeys(game, "sam");
    game.Tap("Keyboard/Ok");
    ASSERT_NE(cornerSays.text.find("Sam was added"), std::string::npos) << cornerSays.text;
    game.Tap("Tabs/Progress");
    EXPECT_EQ(cornerSays.text, "");
}

TEST(Corner, ADamagedFamilyIsStillToldOnEveryPage) {
    ShippedGame game;
    std::ofstream(game.save / Family::kFileName) << std::string(4096, 'x');
    ToTheMainMenu(game);
    IntoTheCorner(game);
    for (const char* tab : {"Tabs/Settings", "Tabs/Lists", "Tabs/Progress"}) {
        game.Tap(tab);
        EXPECT_NE(game.Get<Text>("Notice").text.find("damaged"), std::string::npos) << tab;
    }
}

// A child who has not played has no save: the page shows what the game opens for them,
// Level 1 Easy and Bonus 1 Easy, and nothing else.
TEST(Corner, AChildWhoHasNotPlayedHasTheFirstModesOpen) {
    ShippedGame game;
    {
        Family family(game.save.path());
        family.Add("Sam", "owl");
    }
    game.Boot();
    ASSERT_TRUE(game.UntilScene("ChildrenScene"));
    Child first = Family(game.save.path()).Children().at(0);
    Child sam = Family(game.save.path()).Children().at(1);
    game.Tap("Children/Child" + std::to_string(first.id));
    ASSERT_TRUE(game.UntilScene("MainMenuScene"));
    game.Frames(2);
    IntoTheCorner(game);
    game.Tap("Kids/Child" + std::to_string(sam.id));
    ASSERT_FALSE(fs::exists(Family(game.save.path()).FolderOf(sam) / SaveFile::kFileName));
    const std::pair<const char*, const char*> counts[] = {
        {"Lev1E", "0 / 60"}, {"BLev1E", "0 / 30"}, {"Lev1N", "locked"}, {"Lev2E", "locked"}};
    for (const auto& [mode, says] : counts)
        EXPECT_EQ(game.Get<Text>(std::string("ProgressPage/Stars/") + mode + "Count").text, says)
            << mode;
    EXPECT_EQ(game.Get<Picture>("ProgressPage/Stars/Lev1EStar1").tint.a, 1);
}

// A list without a picture of its own shows, beside its name, the card the main menu
// shows for it (its first letter), not an empty one.
TEST(Corner, AListWithoutAPictureShowsItsFirstLetter) {
    ShippedGame game;
    {
        Family family(game.save.path());
        WordLists(family).Add("Night sky", {"sun", "moon"});
    }
    IntoTheListsPage(game);
    const WordList list = ListsOf(game).at(0);
    ASSERT_EQ(list.picture, "");
    const std::string row = "ListsPage/Rows/List" + std::to_string(list.id) + "/Picture";
    EXPECT_EQ(game.Get<Picture>(row).image, "pictures/letters/n.png");
    EXPECT_EQ(game.Get<Picture>("ListsPage/Editor/ListPicture").image, "pictures/letters/n.png");
}

}  // namespace
}  // namespace zorva
