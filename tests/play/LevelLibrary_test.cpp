#include "play/LevelLibrary.hpp"

#include <gtest/gtest.h>

#include "LevelFixture.hpp"
#include "screens/LevelControl.hpp"

namespace zorva {
namespace {

constexpr const char* kTemplate = R"(
object Camera
  component Camera
object Level
  component LevelControllerScript
    location = [Spawns/a, Spawns/b, Spawns/c, Spawns/d]
    correctAudio = ["silence:0.5"]
    notCorrectAudio = ["silence:0.5"]
  component LevelScript
  component GameScript
  component TimeScript
  component PlayScript
  component AudioPlayer
  component LevelControl
object Word
  position = 0, 2
object Vowels
  position = 0, -30
object Letters
  position = 0, -40
object Spawns
object Spawns/a
  position = -3, -2
object Spawns/b
  position = 0, -2
object Spawns/c
  position = 3, -2
object Spawns/d
  position = 6, -2
object LetterTemplate
  component Sprite
    image = "pictures/letters/{letter}.png"
    size = 1.5, 1.5
    colliderSize = 1.5, 1.5
    collider = true
object Next
  component Button
bind Next -> Level.Next
)";

TEST(LevelLibrary, ALevelIsTheTemplatePlusItsLineOfTheWordList) {
    auto entries = ReadWordList(
        "# scene word gold times\nBL2S13 frog 6 9 12 8 12 16 10 15 20 "
        "time=2 duration=1.5\n",
        "words.txt");
    ASSERT_EQ(entries.size(), 1u);
    const WordEntry& e = entries[0];
    EXPECT_EQ(e.stage, Stage::BLevel2);
    EXPECT_EQ(e.level, 13);
    EXPECT_EQ(e.time, 2);

    test::TestGame game;
    game.AddClip("voice/words/frog.ogg", 0.7);
    for (const char* l : {"f", "r", "o", "g"})
        game.AddClip(std::string("voice/letters/") + l + ".ogg", 0.3);
    game.AddScene("Boot", "object Progress\n  component GameControl\n    MaxCount = 2\n");
    game.engine.StartWith("Boot");
    SceneDoc doc = MakeLevelScene(ParseSceneText(kTemplate, "LevelTemplate.scene"), e, false);
    game.engine.AddSceneSource([&](const std::string& name) -> std::optional<SceneDoc> {
        if (name == "BL2S13") return doc;
        return std::nullopt;
    });
    game.engine.LoadScene("BL2S13");
    game.Frames(1);
    ASSERT_EQ(game.engine.sceneName(), "BL2S13") << game.backend.log().at(0);
    auto& level = game.Get<LevelControllerScript>("Level");
    std::string word, vowels, others;
    for (auto& l : level.word)
        word += l->object().name();
    for (auto& l : level.vowels)
        vowels += l->object().name();
    for (auto& l : level.letters)
        others += l->object().name();
    EXPECT_EQ(word, "frog");
    EXPECT_EQ(std::string(vowels.begin(), vowels.end()).size(), 5u);
    for (char c : std::string("frg"))
        EXPECT_NE(others.find(c), std::string::npos) << c;
    EXPECT_GE(level.letters.size(), level.location.size());
    EXPECT_EQ(level.word[0]->image, "pictures/letters/f.png");
    // Only choice copies answer taps; a hidden word letter has no collider.
    EXPECT_FALSE(level.word[0]->collider);
    EXPECT_TRUE(level.vowels[0]->collider);
    // The word is laid out in a row around its centre.
    EXPECT_FLOAT_EQ(level.word[0]->object().position.x, -level.word[3]->object().position.x);
    ASSERT_EQ(level.wordAudio.size(), 5u);
    EXPECT_NEAR(level.wordAudio[0]->length, 0.7, 1e-3);
    EXPECT_EQ(level.wordAudio[0]->name, "voice/words/frog.ogg");
    EXPECT_EQ(level.wordAudio[4]->name, "voice/letters/g.ogg");
    EXPECT_EQ(level.Star3EGoldTime, 6);
    EXPECT_EQ(level.Star1HGoldTime, 20);
    EXPECT_EQ(level.duration, 1.5f);
    EXPECT_EQ(level.CurrentLevelNum, 13);
    EXPECT_EQ(game.engine.Find("LetterTemplate"), nullptr);

    auto& flow = game.Get<LevelControl>("Level");
    EXPECT_EQ(flow.Stage, "BL2S");
    EXPECT_EQ(flow.NextLevelNum, 14);

    SceneDoc last = MakeLevelScene(ParseSceneText(kTemplate, "LevelTemplate.scene"), e, true);
    EXPECT_EQ(last.bindings.at(0).operation, "Results");
}

TEST(LevelLibrary, ABrokenWordListNamesItsLine) {
    struct Bad {
        const char* text;
        int line;
        const char* fragment;
    };
    for (const Bad& b : {
             Bad{"A1 cat 1 2 3 1 2 3 1 2\n", 1, "nine gold times"},
             Bad{"\nA21 cat 1 2 3 1 2 3 1 2 3\n", 2, "not a level scene name"},
             Bad{"BL1S11 cat 1 2 3 1 2 3 1 2 3\n", 1, "not a level scene name"},
             Bad{"A01 cat 1 2 3 1 2 3 1 2 3\n", 1, "not a level scene name"},
             Bad{"A1 Cat 1 2 3 1 2 3 1 2 3\n", 1, "a to z"},
             Bad{"A1 cat 3 2 1 1 2 3 1 2 3\n", 1, "three-star <= two-star"},
             Bad{"A1 cat 1 2 x 1 2 3 1 2 3\n", 1, "seconds above 0"},
             Bad{"A1 cat 1 2 3 1 2 3 1 2 3 speed=2\n", 1, "unknown option"},
             Bad{"A1 cat 1 2 3 1 2 3 1 2 3\nA1 dog 1 2 3 1 2 3 1 2 3\n", 2, "twice"},
         }) {
        try {
            ReadWordList(b.text, "words.txt");
            ADD_FAILURE() << b.text;
        } catch (const SceneError& e) {
            EXPECT_EQ(e.line(), b.line) << b.text;
            EXPECT_NE(std::string(e.what()).find(b.fragment), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace zorva
