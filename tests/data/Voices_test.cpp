// The corner's voices page on the shipped scenes: a word recorded by holding the round
// button is trimmed, levelled, kept in the family's folder, starred, and is what the level
// plays; removed, the shipped clip is back. A missing or refused microphone and an empty
// take say so and keep nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>

#include "CornerGame.hpp"
#include "ShippedGame.hpp"
#include "core/ClipFile.hpp"
#include "core/Take.hpp"
#include "screens/VoicesView.hpp"

namespace zorva {
namespace {

using test::IntoTheCorner;
using test::ShippedGame;
using test::ToTheMainMenu;
namespace fs = std::filesystem;

// Room noise, a quiet 0.6 s "word", room noise.
std::vector<float> QuietWord() {
    std::vector<float> s;
    for (int i = 0; i < 44100 * 3; ++i) {
        double t = i / 44100.0;
        double v = 0.0005 * std::sin(2 * std::numbers::pi * 50 * t);
        if (t > 1.0 && t < 1.6) v += 0.02 * std::sin(2 * std::numbers::pi * 200 * t);
        s.push_back(static_cast<float>(v));
    }
    return s;
}

// Into the corner's voices page, the first stage's words open and "cat" chosen.
void ToCat(ShippedGame& game) {
    ToTheMainMenu(game);
    IntoTheCorner(game);
    game.Tap("Tabs/Voices");
    game.Tap("VoicesPage/GroupWords");
    game.Tap("VoicesPage/Cards/Card0");
    ASSERT_EQ(game.Get<Text>("VoicesPage/Chosen/Label").text, "cat");
}

// A finger on the round button for `seconds`.
void Hold(ShippedGame& game, double seconds) {
    game.backend.TouchBegin(3, game.Obj("VoicesPage/Chosen/Record").position);
    game.RunFor(seconds);
    game.backend.TouchEnd(3);
    game.Frames(2);
}

std::string Message(ShippedGame& game) { return game.Get<Text>("VoicesPage/Message").text; }

TEST(Voices, AHeldTakeIsKeptLevelledAndIsTheWordTheLevelSaysUntilRemoved) {
    ShippedGame game;
    game.backend.capture().SetSignal(QuietWord(), 44100);
    ToCat(game);
    Hold(game, 2.5);
    EXPECT_FALSE(game.backend.capture().taking());
    const fs::path file = fs::path(game.save.path()) / "recordings/en/voice/words/cat.wav";
    ASSERT_TRUE(fs::is_regular_file(file)) << Message(game) << game.Log();
    EXPECT_EQ(Message(game), "\"cat\" is recorded: the game says it with this voice now");
    EXPECT_TRUE(game.Obj("VoicesPage/Cards/Card0/Mark").shown());
    EXPECT_FALSE(game.Obj("VoicesPage/Cards/Card1/Mark").shown());
    EXPECT_TRUE(game.Obj("VoicesPage/Chosen/Remove").shown());

    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::vector<float> kept;
    int rate = 0;
    std::string why;
    ASSERT_TRUE(DecodeWav(bytes.str(), kept, rate, why)) << why;
    EXPECT_EQ(rate, 44100);
    EXPECT_NEAR(static_cast<double>(kept.size()) / rate, 0.6 + 0.17, 0.03);
    EXPECT_NEAR(RmsDb(kept), -18, 0.5);
    EXPECT_LE(PeakDb(kept), -0.5 + 0.01);

    // The page plays it back at once, and the level says the word with it.
    const auto& loaded = game.backend.loaded();
    EXPECT_NE(std::find(loaded.begin(), loaded.end(), file.string()), loaded.end());
    game.Choose(Mode::Lev1E);
    ASSERT_TRUE(game.Enter("A1"));
    ASSERT_TRUE(game.StepUntil([&] { return game.level().playGame; }));
    auto word = game.engine.LoadClip("voice/words/cat.ogg");
    ASSERT_TRUE(word);
    EXPECT_NEAR(word->length, static_cast<double>(kept.size()) / rate, 1e-3);

    // Removed: the shipped clip is the word again.
    ToCat(game);
    game.Tap("VoicesPage/Chosen/Remove");
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(game.Obj("VoicesPage/Cards/Card0/Mark").shown());
    EXPECT_EQ(game.engine.LoadClip("voice/words/cat.ogg")->length,
              *ClipFileLength(test::ShippedData() + "/voice/words/cat.ogg").seconds);
}

TEST(Voices, NoMicrophoneARefusedOneOrAnEmptyTakeSaySoAndKeepNothing) {
    struct Case {
        const char* what;
        std::function<void(HeadlessCapture&)> microphone;
        const char* said;
    };
    const Case cases[] = {
        {"none", [](HeadlessCapture& m) { m.Refuse(""); }, "No microphone was found"},
        {"refused", [](HeadlessCapture& m) { m.Refuse("permission denied"); },
         "The microphone cannot be used: permission denied"},
        {"only silence", [](HeadlessCapture& m) { m.SetSignal(std::vector<float>(100, 0), 44100); },
         "Nothing was heard: hold the button down while you speak"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShippedGame game;
        c.microphone(game.backend.capture());
        ToCat(game);
        Hold(game, 1.5);
        EXPECT_EQ(Message(game), c.said);
        EXPECT_FALSE(fs::exists(fs::path(game.save.path()) / "recordings/en/voice/words/cat.wav"));
        EXPECT_FALSE(game.Obj("VoicesPage/Cards/Card0/Mark").shown());
        EXPECT_EQ(game.Get<Text>("VoicesPage/Chosen/RecordLabel").text, "Hold to record");
    }
}

}  // namespace
}  // namespace zorva

namespace zorva {
namespace {

// The loudest the menus' music is heard now.
double Music(ShippedGame& game) {
    double most = 0;
    for (const auto& [id, voice] : game.backend.audio().voices())
        if (voice.clip.rfind("music/", 0) == 0 &&
            game.backend.audio().Audible(voice, game.engine.unscaledTime()))
            most = std::max(most, voice.volume);
    return most;
}

TEST(Voices, TheMusicIsSilentWhileTheMicrophoneListensAndBackWhenThePageGoesMidTake) {
    ShippedGame game;
    game.backend.capture().SetSignal(QuietWord(), 44100);
    ToCat(game);
    game.RunFor(1);
    ASSERT_GT(Music(game), 0.5);
    game.backend.TouchBegin(3, game.Obj("VoicesPage/Chosen/Record").position);
    game.Frames(2);
    ASSERT_TRUE(game.backend.capture().taking());
    EXPECT_EQ(Music(game), 0);
    // Home while the finger is still down: the take ends unkept, the music comes back.
    game.backend.Tap(game.Obj("Home").position, 1);
    game.RunFor(1.5);
    ASSERT_EQ(game.engine.sceneName(), "MainMenuScene");
    EXPECT_FALSE(game.backend.capture().taking());
    EXPECT_FALSE(game.session.listening);
    EXPECT_GT(Music(game), 0.2);
    game.backend.TouchEnd(3);
    game.Frames(2);
    EXPECT_FALSE(fs::exists(fs::path(game.save.path()) / "recordings"));
}

}  // namespace
}  // namespace zorva
