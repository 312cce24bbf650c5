// The narrator, on the shipped scenes: what each screen says, that it never covers the
// level's own voices, never repeats itself to an idle child, dips the music, and the
// won level's stars ringing in and being counted.
#include <gtest/gtest.h>

#include <algorithm>

#include "ShippedGame.hpp"
#include "model/Family.hpp"
#include "model/Session.hpp"

namespace zorva {
namespace {

using test::ShippedGame;
using test::ToTheMainMenu;

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// The lines said so far, in order.
std::vector<std::string> Said(ShippedGame& game) {
    std::vector<std::string> lines;
    for (const std::string& clip : game.backend.audio().played())
        if (StartsWith(clip, "voice/lines/")) lines.push_back(clip.substr(12));
    return lines;
}

bool LinesDone(ShippedGame& game) {
    return game.StepUntil([&] { return !game.session.spokenLines().speaking; }, 20);
}

// Plays on until `line` has been said and the narrator is quiet again.
bool UntilSaid(ShippedGame& game, const std::string& line) {
    return game.StepUntil(
               [&] {
                   auto said = Said(game);
                   return std::find(said.begin(), said.end(), line) != said.end();
               },
               10) &&
           LinesDone(game);
}

TEST(Narration, EachScreenSaysWhatItIsForAndTheMusicDipsUnderIt) {
    ShippedGame game;
    ToTheMainMenu(game);
    ASSERT_TRUE(game.StepUntil([&] { return game.session.spokenLines().speaking; }, 5));
    game.RunFor(0.4);  // the dip is over
    auto musicVolume = [&] {
        double most = 0;
        for (const auto& [id, voice] : game.backend.audio().voices())
            if (StartsWith(voice.clip, "music/") &&
                game.backend.audio().Audible(voice, game.engine.unscaledTime()))
                most = std::max(most, voice.volume);
        return most;
    };
    EXPECT_NEAR(musicVolume(), 0.33, 0.01);
    ASSERT_TRUE(LinesDone(game));
    game.RunFor(0.4);
    EXPECT_DOUBLE_EQ(musicVolume(), 1);

    // A mode button says its stage and difficulty; the level selection says what to do.
    game.Tap("Modes/Level1Easy");
    ASSERT_EQ(game.engine.sceneName(), "LevelSelectionScene") << game.Log();
    ASSERT_TRUE(LinesDone(game));
    EXPECT_EQ(Said(game),
              (std::vector<std::string>{"welcome.ogg", "main-menu.ogg", "stage-level-1.ogg",
                                        "easy.ogg", "level-select.ogg"}));

    // The quit dialog asks its question aloud.
    game.backend.PressBack();
    game.Frames(2);
    ASSERT_TRUE(LinesDone(game));
    EXPECT_EQ(Said(game).back(), "stop-playing.ogg");
    EXPECT_EQ(game.Log(), "");

    game.Tap("Quit/No");

    // The parents' corner is quiet: a line asked for there is not said.
    ASSERT_TRUE(game.Enter("ParentsScene"));
    const size_t before = Said(game).size();
    SayLine(game.engine, "voice/lines/main-menu.ogg");
    game.RunFor(1);
    EXPECT_EQ(Said(game).size(), before);
}

TEST(Narration, NoLineCoversTheLevelsVoicesAndNoneIsRepeatedToAnIdleChild) {
    ShippedGame game;
    ToTheMainMenu(game);
    // Straight through: the menu's lines are still waiting when the level begins.
    game.Tap("Modes/Level1Easy");
    game.Tap("Grid/Level1");
    ASSERT_EQ(game.engine.sceneName(), "A1") << game.Log();
    ASSERT_NO_FATAL_FAILURE(game.Win());
    ASSERT_TRUE(UntilSaid(game, "stars-3.ogg"));

    const auto& voices = game.backend.audio().voices();
    for (const auto& [id, line] : voices) {
        if (!StartsWith(line.clip, "voice/lines/")) continue;
        for (const auto& [other, level] : voices) {
            const bool levelVoice =
                StartsWith(level.clip, "voice/") && !StartsWith(level.clip, "voice/lines/");
            if (levelVoice) {
                EXPECT_FALSE(line.start < level.end && level.start < line.end)
                    << line.clip << " over " << level.clip;
            }
        }
    }
    // The level selection's line was dropped once the word began; the stars were said.
    std::vector<std::string> said = Said(game);
    EXPECT_EQ(std::count(said.begin(), said.end(), "level-select.ogg"), 0);
    EXPECT_EQ(said.back(), "stars-3.ogg");

    // Asked again with nothing done meanwhile, a line is not said again; after a tap it is.
    const size_t before = Said(game).size();
    SayLine(game.engine, "voice/lines/stars-3.ogg");
    ASSERT_TRUE(LinesDone(game));
    game.Frames(5);
    EXPECT_EQ(Said(game).size(), before);
    game.backend.Tap({5, 715});
    game.Frames(1);
    SayLine(game.engine, "voice/lines/stars-3.ogg");
    game.Frames(2);
    EXPECT_EQ(Said(game).size(), before + 1);
}

// Each earned star rings as its animation lands it; then the stars are counted aloud.
TEST(Narration, AWonLevelsStarsRingAsTheyLandAndAreCounted) {
    struct Case {
        double seconds;  // how long the child takes over the letter
        std::vector<std::string> rings;
        std::string line;
    };
    for (const Case& c :
         {Case{0.5, {"sounds/star-1.ogg", "sounds/star-2.ogg", "sounds/star-3.ogg"}, "stars-3.ogg"},
          Case{20, {"sounds/star-1.ogg"}, "stars-1.ogg"}, Case{60, {}, "stars-0.ogg"}}) {
        SCOPED_TRACE(c.seconds);
        ShippedGame game;
        ToTheMainMenu(game);
        ASSERT_TRUE(LinesDone(game));
        const size_t before = Said(game).size();
        game.Choose(Mode::Lev1E);
        ASSERT_TRUE(game.Enter("A1")) << game.Log();
        auto& level = game.level();
        ASSERT_TRUE(game.StepUntil([&] { return level.playGame && !game.voice().IsPlaying(); }));
        game.RunFor(c.seconds);
        ASSERT_NO_FATAL_FAILURE(game.Win());
        ASSERT_TRUE(UntilSaid(game, c.line));

        std::vector<std::string> rings;
        for (const std::string& clip : game.backend.audio().played())
            if (StartsWith(clip, "sounds/")) rings.push_back(clip);
        EXPECT_EQ(rings, c.rings);
        // A ring starts when its star pops: none before its animation left "Hidden".
        for (const char* star : {"EndPanel/Star1G", "EndPanel/Star2G", "EndPanel/Star3G"})
            if (game.Get<Animator>(star).enabled) {
                EXPECT_NE(game.Get<Animator>(star).CurrentStateName(), "Hidden");
            }
        const std::vector<std::string> said = Said(game);
        ASSERT_GE(said.size(), before);
        EXPECT_EQ(std::vector<std::string>(said.begin() + static_cast<long>(before), said.end()),
                  std::vector<std::string>{c.line});
    }
}

TEST(Narration, TheResultsSayTheStarsAndWhatOpened) {
    ShippedGame game;
    ToTheMainMenu(game);
    game.progress().Counter(Mode::BLev1E) = 10;
    for (int n = 1; n <= 9; ++n)
        game.progress().Result(Mode::BLev1E, n) = 2;
    game.Choose(Mode::BLev1E);
    ASSERT_TRUE(game.Enter("BL1S10")) << game.Log();
    ASSERT_NO_FATAL_FAILURE(game.Win());
    game.Tap("EndPanel/Next");
    ASSERT_EQ(game.engine.sceneName(), "ResultsScene") << game.Log();
    ASSERT_TRUE(UntilSaid(game, "open-blev2e.ogg")) << ::testing::PrintToString(Said(game));
    std::vector<std::string> said = Said(game);
    ASSERT_GE(said.size(), 3u);
    EXPECT_EQ(
        std::vector<std::string>(said.end() - 3, said.end()),
        (std::vector<std::string>{"results-stars-21.ogg", "open-blev1n.ogg", "open-blev2e.ogg"}));
    EXPECT_EQ(game.Log(), "");
}

// "Who is playing?" is asked aloud, and each child's own button says the child's name in
// the built-in voice; a name the voice cannot spell stays unsaid, and nothing is logged.
TEST(Narration, WhoIsPlayingAsksAloudAndEachChildsButtonSaysTheName) {
    ShippedGame game;
    {
        Family family(game.save.path());
        family.Add("Mia", "fox");
        family.Add("Zoë", "owl");
    }
    game.Boot();
    ASSERT_TRUE(game.UntilScene("ChildrenScene")) << game.Log();
    ASSERT_TRUE(UntilSaid(game, "who-is-playing.ogg"));
    game.session.voice().wait();  // the names, spoken as the buttons showed
    EXPECT_TRUE(std::filesystem::exists(game.save.path() + "/names/mia.wav"));
    auto heard = [&](const std::string& clip) {
        const auto& played = game.backend.audio().played();
        return std::count(played.begin(), played.end(), clip);
    };
    game.backend.PressFocusKey(FocusKey::Next);  // the first child's button
    game.Frames(2);
    ASSERT_TRUE(LinesDone(game));
    const std::string first = game.engine.focused() ? game.engine.focused()->name() : "";
    game.backend.PressFocusKey(FocusKey::Next);
    game.Frames(2);
    ASSERT_TRUE(LinesDone(game));
    game.backend.PressFocusKey(FocusKey::Next);  // Zoë: a name the voice cannot spell
    game.Frames(2);
    ASSERT_TRUE(LinesDone(game));
    EXPECT_EQ(heard("name:mia"), 1) << first;
    EXPECT_TRUE(std::filesystem::exists(game.save.path() + "/names/mia.wav"));
    EXPECT_EQ(
        std::count_if(game.backend.audio().played().begin(), game.backend.audio().played().end(),
                      [](const std::string& c) { return StartsWith(c, "name:"); }),
        1);

    game.Tap("Children/Child2");  // Mia, the second child of the family
    ASSERT_TRUE(game.UntilScene("MainMenuScene")) << game.Log();
    ASSERT_TRUE(LinesDone(game));
    EXPECT_EQ(heard("name:mia"), 2);
    EXPECT_EQ(game.Log(), "");
}

}  // namespace
}  // namespace zorva
