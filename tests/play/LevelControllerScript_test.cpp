/*
 * Checks that a level scene with a faulty definition is refused while it loads, with an error that
 * names the file, line, field and reason. Each BadLevel holds one fault, made either by the layout
 * or by a changed line of the scene text. The test builds that text, starts the game on it and
 * compares the caught SceneError with the place it finds in the same text. A second test loads
 * level components without the definition they need.
 */
#include "play/LevelControllerScript.hpp"

#include <gtest/gtest.h>

#include "LevelFixture.hpp"
#include "engine/SceneText.hpp"

namespace zorva {
namespace {

using test::LevelGame;
using test::LevelSpec;

// The line of `text` (from 1) on which `key = ` is set.
int LineOf(const std::string& text, const std::string& key) {
    size_t at = text.find(key + " = ");
    if (at == std::string::npos) return 0;
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
}

struct BadLevel {
    LevelSpec layout;
    const char* change;  // a line changing the level definition, or ""
    const char* field;   // the level definition's field the message names
    const char* fragment;
};
// GoogleTest finds this by the type's namespace and uses it to print the parameter.
void PrintTo(const BadLevel& bad, std::ostream* out) { *out << bad.field << ": " << bad.fragment; }

class LevelsThatCannotWork : public ::testing::TestWithParam<BadLevel> {};

// Every index and count the level's components rely on is checked as the scene loads.
TEST_P(LevelsThatCannotWork, AreRefusedWhenTheSceneLoads) {
    const BadLevel& bad = GetParam();
    LevelGame g;
    std::string text = test::LevelScene(bad.layout);
    if (*bad.change) {
        // In place of the line that sets the same key, if there is one.
        std::string change = std::string("  Level/LevelControllerScript.") + bad.change + "\n";
        // Searches up to and including " = ", so the old value does not matter. The old line is
        // replaced with its line end, or the new one goes in after the scene's first line.
        size_t at = text.find(change.substr(0, change.find(" = ") + 3));
        if (at == std::string::npos)
            text.insert(text.find('\n') + 1, change);
        else
            text.replace(at, text.find('\n', at) + 1 - at, change);
    }
    g.AddScene("A1", text);
    // The line is looked up in the text after the change, so an inserted line is counted.
    std::string key = std::string("Level/LevelControllerScript.") + bad.field;
    try {
        g.engine.StartWith("A1");
        FAIL() << "loaded";
    } catch (const SceneError& e) {
        EXPECT_NE(e.file().find("A1.scene"), std::string::npos) << e.what();
        EXPECT_EQ(e.line(), LineOf(text, key)) << e.what();
        EXPECT_EQ(e.field(), key) << e.what();
        EXPECT_NE(e.message().find(bad.fragment), std::string::npos) << e.what();
    }
}

// The default word has three letters, at positions 0 to 2, while items and letters in the messages
// count from 1.
INSTANTIATE_TEST_SUITE_P(
    LevelControllerScript, LevelsThatCannotWork,
    ::testing::Values(
        BadLevel{{}, "count = [7]", "count", "position 7 is outside the 3-letter word (0 to 2)"},
        BadLevel{{}, "count = [-1]", "count", "position -1 is outside"},
        BadLevel{{}, "count = [1, 1]", "count", "position 1 twice"},
        BadLevel{{}, "CompleteCount = 4", "CompleteCount", "4 found letters in the 3-letter"},
        BadLevel{{.clipsBeyond = 1}, "", "wordAudio", "5 clips for the 3-letter word"},
        BadLevel{{.word = ""}, "", "word", "at least one word letter"},
        BadLevel{{.spawns = 0}, "", "location", "a spawn point"},
        BadLevel{{}, "location = [Spawns/s0, null]", "location", "item 2 of 2 is empty"},
        BadLevel{{.vowels = "ae"}, "", "vowels", "2 for 4 spawn points"},
        BadLevel{{.word = "egg", .letters = "g"}, "", "letters", "1 for 4 spawn points"},
        BadLevel{{.letters = "bdgtk"}, "", "word", "letter 1 (\"c\") is in neither"}));

TEST(LevelControllerScript, LevelComponentsWithoutALevelDefinitionAreRefused) {
    for (const char* component :
         {"PlayScript", "GameScript", "LevelScript", "TimeScript", "GuideVoice", "WordSlots",
          "WrongTapWobble", "SpokenLetterLift"}) {
        LevelGame g;
        g.AddScene("A1", std::string("object Level\n  component AudioPlayer\n  component ") +
                             component + "\n");
        try {
            g.engine.StartWith("A1");
            // Not FAIL, which would return and leave the remaining components untried.
            ADD_FAILURE() << component << " loaded";
        } catch (const SceneError& e) {
            EXPECT_EQ(e.line(), 3) << e.what();
            EXPECT_EQ(e.field(), component) << e.what();
            EXPECT_EQ(e.message(), "needs a LevelControllerScript on the same object (Level)");
        }
    }
}

}  // namespace
}  // namespace zorva
