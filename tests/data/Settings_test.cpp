// A child's settings on the shipped scenes: the volumes of the music and the voices,
// capital letters, the hint's wait and the back key, each with its default (the game
// as it ships) and a changed value; a change made while the game runs acts from the
// next scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ShippedGame.hpp"
#include "model/Family.hpp"
#include "play/HistoryRecorder.hpp"
#include "play/LevelLibrary.hpp"

namespace zorva {
namespace {

using test::ShippedGame;

// Gives the first child these settings in the family's file, as the parents' corner does.
void Give(ShippedGame& game, const ChildSettings& settings) {
    // Opens the family's file in the game's own save folder, so what is written here is what the
    // game reads. `front()` needs at least one child, so the code counts on a family having one
    // even before the first boot.
    Family family(game.save.path());
    family.SetSettings(family.Children().front().id, settings);
}

// A game with these settings (none: no family file at all), booted to the main menu.
void BootToMenu(ShippedGame& game, const std::optional<ChildSettings>& settings) {
    // Written before the boot, so the first scene already starts with these settings. With none
    // given, nothing is touched and the folder stays without a family file.
    if (settings) Give(game, *settings);
    game.Boot();
    // A failed ASSERT in this helper returns from the helper only, so the tests wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_TRUE(game.UntilScene("MainMenuScene")) << game.Log();
}

// Goes straight to the level without the menu's taps. The mode is chosen first, because the win is
// later looked up under it.
void EnterA1(ShippedGame& game) {
    game.Choose(Mode::Lev1E);
    ASSERT_TRUE(game.Enter("A1")) << game.Log();
}

// The volume of every voice started with a clip under `folder`; -1 if none was.
std::vector<double> Volumes(ShippedGame& game, const std::string& folder) {
    std::vector<double> volumes;
    // `rfind(folder, 0)` can match at position 0 only, so this asks whether the clip's path starts
    // with the folder.
    for (const auto& [id, voice] : game.backend.audio().voices())
        if (voice.clip.rfind(folder, 0) == 0) volumes.push_back(voice.volume);
    return volumes;
}

TEST(Settings, TheLevelLooksAndSoundsAsTheChildsSettingsSay) {
    struct Case {
        const char* name;
        std::optional<ChildSettings> settings;
        double music, voice;
        bool capitals;
    };
    const ChildSettings changed{0.4, 0.6, true, 30, false};
    for (const Case& c : {Case{"no family file", std::nullopt, 1, 1, false},
                          Case{"the defaults in the file", ChildSettings{}, 1, 1, false},
                          Case{"quieter, in capitals", changed, 0.4, 0.6, true}}) {
        SCOPED_TRACE(c.name);
        ShippedGame game;
        ASSERT_NO_FATAL_FAILURE(BootToMenu(game, c.settings));
        game.RunFor(1);  // the music's fade-in is over
        // and the menu's spoken line, under which the music dips, with the rise after it.
        ASSERT_TRUE(game.StepUntil([&] { return !game.session.spokenLines().speaking; }));
        game.RunFor(0.5);
        for (double v : Volumes(game, "music/"))
            EXPECT_DOUBLE_EQ(v, c.music);
        EXPECT_FALSE(Volumes(game, "music/").empty());

        ASSERT_NO_FATAL_FAILURE(EnterA1(game));
        const std::string glyphs =
            c.capitals ? "pictures/letters/glyph-capital/" : "pictures/letters/glyph/";
        const std::string word = "cat";
        auto places = LayOutWord(word, game.Obj("Word").position.x, c.capitals);
        ASSERT_EQ(game.level().word.size(), word.size());
        for (size_t i = 0; i < word.size(); ++i) {
            Object& letter = game.level().word[i]->object();
            EXPECT_EQ(letter.name(), std::string(1, word[i])) << "judged by its lower-case name";
            EXPECT_EQ(letter.Get<Sprite>()->image, glyphs + word[i] + ".png");
            EXPECT_NEAR(letter.position.x, places[i].x, 1e-6);
        }
        for (const char* set : {"Vowels", "Letters"})
            for (Object* o : game.Objects())
                if (o->parent() && o->parent()->name() == set) {
                    EXPECT_EQ(o->Get<Sprite>()->image.rfind(glyphs, 0), 0u) << o->Path();
                }
        EXPECT_EQ(test::MissingAssets(game), std::vector<std::string>{});

        // Played as a child would, listening in every frame: each voice heard, at what volume.
        std::map<std::string, double> heard;
        auto listen = [&] {
            for (const auto& [id, voice] : game.backend.audio().voices())
                if (voice.clip.rfind("voice/", 0) == 0) heard[voice.clip] = voice.volume;
        };
        ASSERT_TRUE(game.StepUntil([&] { return listen(), game.level().playGame; }));
        while (game.level().CompleteCount < static_cast<int32_t>(game.level().count.size())) {
            ASSERT_TRUE(game.StepUntil([&] { return listen(), !game.voice().IsPlaying(); }));
            Object* copy = game.CopyNamed(game.Expected());
            ASSERT_NE(copy, nullptr);
            EXPECT_EQ(copy->Get<Sprite>()->image, glyphs + copy->name() + ".png");
            game.backend.Tap(game.engine.WorldToScreen(copy->position));
            game.Frames(1);
        }
        ASSERT_TRUE(game.StepUntil([&] { return listen(), game.level().canvas->opacity == 1; }));
        game.session.histories().Flush();  // the history is written before this game's folder goes
        EXPECT_EQ(game.progress().Result(Mode::Lev1E, 1), 3);
        for (const char* clip :
             {"voice/words/cat.ogg", "voice/letters/c.ogg", "voice/guide/which-letter.ogg"})
            EXPECT_EQ(heard.count(clip), 1u) << clip;
        int praise = 0;
        for (const auto& [clip, volume] : heard) {
            praise += clip.rfind("voice/praise/", 0) == 0;
            EXPECT_DOUBLE_EQ(volume, c.voice) << clip;
        }
        EXPECT_EQ(praise, 1);
        EXPECT_EQ(game.Log(), "");
    }
}

// Extra help for beginners: a wrong tap wobbles its tile, and once the word is whole it is
// said again after the last praise, the end panel waiting for it. Without it (the default,
// with or without a family file) the tapped letter stays where it is and the end panel
// opens in the first frame the praise has ended.
TEST(Settings, ExtraHelpForBeginnersWobblesAWrongTapAndSaysTheWordAgain) {
    struct Case {
        const char* name;
        std::optional<ChildSettings> settings;
        bool help;
    };
    ChildSettings helped;
    helped.beginnerHelp = true;
    for (const Case& c : {Case{"no family file", std::nullopt, false},
                          Case{"the defaults in the file", ChildSettings{}, false},
                          Case{"extra help", helped, true}}) {
        SCOPED_TRACE(c.name);
        ShippedGame game;
        ASSERT_NO_FATAL_FAILURE(BootToMenu(game, c.settings));
        ASSERT_NO_FATAL_FAILURE(EnterA1(game));
        auto& level = game.level();
        ASSERT_TRUE(game.StepUntil([&] { return level.playGame && !game.voice().IsPlaying(); }));
        Object* wrong = nullptr;
        for (Object* copy : game.engine.FindWithTag("Clone"))
            if (copy->name() != game.Expected()) wrong = copy;
        ASSERT_NE(wrong, nullptr);
        const Vec2 at = wrong->position;
        game.backend.Tap(game.engine.WorldToScreen(at));
        float widest = 0;
        for (int frame = 0; frame < 30; ++frame) {
            game.Frames(1);
            widest = std::max(widest, std::abs(wrong->position.x - at.x));
        }
        EXPECT_EQ(widest > 0, c.help) << widest;
        EXPECT_EQ(wrong->position, at);

        ASSERT_NO_FATAL_FAILURE(game.FindAll());
        const uint64_t lastTap = game.engine.frame();
        ASSERT_NE(game.voice().clip, nullptr);
        const double praise = game.voice().clip->length;
        ASSERT_TRUE(game.StepUntil([&] { return level.canvas->opacity == 1; }));
        const double frames = static_cast<double>(game.engine.frame() - lastTap);
        // The last voice heard, not the stars' rings.
        std::string last;
        for (const std::string& clip : game.backend.audio().played())
            if (clip.rfind("sounds/", 0) != 0) last = clip;
        const double word = level.wordAudio.at(0)->length;
        if (c.help) {
            EXPECT_EQ(last, level.wordAudio.at(0)->name);
            EXPECT_GE(frames, (praise + word) * 60);
        } else {
            EXPECT_NE(last, level.wordAudio.at(0)->name);
            EXPECT_LE(frames, std::ceil(praise * 60) + 1);
        }
        std::cout << c.name << ": end panel " << frames << " frames after the last right tap"
                  << " (praise " << praise << " s, word " << word << " s)\n";
    }
}

TEST(Settings, TheHintBlinksAfterTheChildsWaitOrNever) {
    struct Case {
        std::optional<ChildSettings> settings;
        double wait;  // 0: never
    };
    auto hint = [](int seconds) {
        return std::optional(ChildSettings{1, 1, false, seconds, false});
    };
    for (const Case& c : {Case{std::nullopt, 30}, Case{hint(30), 30}, Case{hint(20), 20},
                          Case{hint(10), 10}, Case{hint(0), 0}}) {
        // -1 in the trace marks the case without a family file.
        SCOPED_TRACE(c.settings ? c.settings->hintSeconds : -1);
        ShippedGame game;
        ASSERT_NO_FATAL_FAILURE(BootToMenu(game, c.settings));
        ASSERT_NO_FATAL_FAILURE(EnterA1(game));
        // The wait is measured from the moment the level's timer is on, not from entering the
        // scene.
        ASSERT_TRUE(game.StepUntil([&] { return game.level().timer; }));
        if (c.wait == 0) {
            // 120 seconds is four times the longest wait tried here, enough to tell "never" from
            // "late".
            EXPECT_FALSE(game.StepUntil([&] { return game.level().flashing; }, 120));
            continue;
        }
        // Looks a quarter of a second to either side of the wait: for 20 seconds, no blinking at
        // 19.75 and blinking by 20.25.
        game.RunFor(c.wait - 0.25);
        EXPECT_FALSE(game.level().flashing);
        game.RunFor(0.5);
        EXPECT_TRUE(game.level().flashing);
    }
}

TEST(Settings, HomeOnlyTakesTheBackKeyHomeAndNeverOffersToQuit) {
    struct Case {
        const char* scene;
        bool homeOnly;
        const char* after;  // the scene a moment after the back key
        bool dialog;
    };
    for (const Case& c : {Case{"A1", false, "A1", true},
                          Case{"LevelSelectionScene", false, "LevelSelectionScene", true},
                          Case{"MainMenuScene", false, "MainMenuScene", true},
                          Case{"A1", true, "MainMenuScene", false},
                          Case{"LevelSelectionScene", true, "MainMenuScene", false},
                          Case{"ResultsScene", true, "MainMenuScene", false},
                          Case{"MainMenuScene", true, "MainMenuScene", false},
                          Case{"TitleScene", true, "TitleScene", false}}) {
        SCOPED_TRACE(std::string(c.scene) + (c.homeOnly ? " home only" : " quit dialog"));
        ShippedGame game;
        Give(game, ChildSettings{1, 1, false, 30, c.homeOnly});
        game.Boot();
        game.Frames(1);
        if (std::string(c.scene) != "TitleScene") {
            ASSERT_TRUE(game.UntilScene("MainMenuScene")) << game.Log();
            game.Choose(Mode::Lev1E);
            if (std::string(c.scene) != "MainMenuScene") {
                ASSERT_TRUE(game.Enter(c.scene));
            }
        }
        game.Frames(1);
        // Set in memory only, so it reaches the disk only if something saves after this line.
        game.progress().Counter(Mode::Lev3E) = 7;  // to be seen on disk after the back key
        game.backend.PressBack();
        game.Frames(3);
        EXPECT_EQ(game.engine.sceneName(), c.after);
        // These two scenes are still up after the key in every case, so their dialog can be
        // checked for staying hidden as well as for showing.
        if (c.scene == std::string("MainMenuScene") || c.scene == std::string("TitleScene")) {
            auto& dialog = game.Get<PanelGroup>("Quit");
            EXPECT_EQ(dialog.opacity, c.dialog ? 1 : 0);
        } else if (c.dialog) {
            EXPECT_EQ(game.Get<PanelGroup>("Quit").opacity, 1);
        }
        EXPECT_EQ(game.engine.speed(), c.dialog ? 0 : 1);
        EXPECT_FALSE(game.engine.quitRequested());
        // Loading replaces the 7 in memory by what is on disk, so it is still 7 only if the back
        // key led to a save. Cases where the key neither opens the dialog nor changes the scene
        // are left out.
        if (c.dialog || std::string(c.scene) != c.after) {
            game.progress().Load();
            EXPECT_EQ(game.progress().Counter(Mode::Lev3E), 7) << "saved before it went on";
        }
        EXPECT_EQ(game.Log(), "");
    }
}

TEST(Settings, AChangeWhileTheGamePlaysActsFromTheNextScene) {
    ShippedGame game;
    ASSERT_NO_FATAL_FAILURE(BootToMenu(game, ChildSettings{}));
    ASSERT_NO_FATAL_FAILURE(EnterA1(game));
    EXPECT_EQ(game.level().word[0]->image, "pictures/letters/glyph/c.png");

    // Changed in the middle of the level: this level plays on as it began.
    Give(game, ChildSettings{1, 0.5, true, 10, true});
    // Two frames in which the level could have picked up the change, if it looked.
    game.Frames(2);
    EXPECT_EQ(game.level().word[0]->image, "pictures/letters/glyph/c.png");
    EXPECT_DOUBLE_EQ(game.voice().volume(), 1);

    // Entering the same scene again is enough for the new settings to count.
    ASSERT_TRUE(game.Enter("A1"));
    EXPECT_EQ(game.level().word[0]->image, "pictures/letters/glyph-capital/c.png");
    game.Frames(1);
    EXPECT_DOUBLE_EQ(game.voice().volume(), 0.5);
    // The changed settings also have home only on, so the key leads to the main menu instead of
    // opening the dialog.
    game.backend.PressBack();
    game.Frames(3);
    EXPECT_EQ(game.engine.sceneName(), "MainMenuScene");
    EXPECT_EQ(game.Log(), "");
}

// What a seeded level leaves behind: the save file's bytes, every clip started and the time.
struct Played {
    std::string save;
    std::vector<std::string> clips;
    float finished = 0;
};
Played PlayA1(const std::optional<ChildSettings>& settings) {
    ShippedGame game;
    Played out;
    BootToMenu(game, settings);
    EnterA1(game);
    game.Win();
    game.session.histories().Flush();
    out.finished = game.level().Finishedtime;
    game.Tap("EndPanel/Menu");
    game.UntilScene("MainMenuScene");
    std::ifstream in(game.save / "Zorva.dat", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    out.save = bytes.str();
    out.clips = game.backend.audio().played();
    return out;
}

TEST(Settings, TheDefaultsPlayAsWithoutAnySettings) {
    Played none = PlayA1(std::nullopt);
    Played defaults = PlayA1(ChildSettings{});
    // A save file that could not be opened gives an empty string, and two empty ones would compare
    // as equal.
    ASSERT_FALSE(none.save.empty());
    EXPECT_EQ(defaults.save, none.save);
    EXPECT_EQ(defaults.clips, none.clips);
    // Compared exactly, without a tolerance: both runs take the same steps from the same seed, so
    // any difference comes from the settings.
    EXPECT_EQ(defaults.finished, none.finished);
}

}  // namespace
}  // namespace zorva
