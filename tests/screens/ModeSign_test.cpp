/*
 * Loads a small scene holding a mode sign and checks that entering it shows the badge of the
 * chosen mode's difficulty and hides the other two. Regular stages keep the shared bonus picture
 * as laid out, and a bonus stage takes the picture at its own place in the list; if the list is
 * too short, the shared one stays and the log names the stage.
 */
#include "screens/ModeSign.hpp"

#include <gtest/gtest.h>

#include "screens/ScreenGame.hpp"

namespace zorva {
namespace {

using test::ScreenGame;

constexpr const char* kSignScene = R"(
object Sign
  component ModeSign
    Easy = Easy
    Normal = Normal
    Hard = Hard
    BonusImage = Bonus
    BonusPictures = ["b1.png", "b2.png", "b3.png", "b4.png"]
object Easy
  shown = false
object Normal
  shown = false
object Hard
  shown = false
object Bonus
  component Picture
    image = "bonus.png"
)";

TEST(ModeSign, ShowsTheActiveDifficultyAndEachBonusStagesOwnPicture) {
    struct Case {
        Mode mode;
        const char* badge;
        const char* picture;
    };
    for (const Case& c :
         {Case{Mode::Lev1E, "Easy", "bonus.png"}, Case{Mode::Lev3H, "Hard", "bonus.png"},
          Case{Mode::BLev1N, "Normal", "b1.png"}, Case{Mode::BLev2E, "Easy", "b2.png"},
          Case{Mode::BLev3H, "Hard", "b3.png"}, Case{Mode::BLev4N, "Normal", "b4.png"}}) {
        SCOPED_TRACE(std::string(Row(c.mode).title));
        ScreenGame game;
        game.AddScene("Sign", kSignScene);
        // The mode is chosen before the scene is entered, since the sign is checked without a
        // frame having run.
        game.Choose(c.mode);
        game.Enter("Sign");
        for (const char* badge : {"Easy", "Normal", "Hard"})
            EXPECT_EQ(game.Shown(badge), std::string(badge) == c.badge) << badge;
        EXPECT_EQ(game.Get<Picture>("Bonus").image, c.picture);
    }
}

TEST(ModeSign, ABonusStageWithoutItsPictureKeepsTheSharedOneAndSaysSo) {
    std::string scene = kSignScene;
    // The 18 characters are both quoted names with the comma and space between them. A list of
    // three remains, so stage 4 has no entry.
    scene.replace(scene.find("\"b3.png\", \"b4.png\""), 18, "\"b3.png\"");
    ScreenGame game;
    game.AddScene("Sign", scene);
    game.Choose(Mode::BLev4E);
    game.Enter("Sign");
    EXPECT_TRUE(game.Shown("Easy"));
    EXPECT_EQ(game.Get<Picture>("Bonus").image, "bonus.png");
    ASSERT_FALSE(game.backend.log().empty());
    EXPECT_NE(game.backend.log().back().find("Bonus Level 4"), std::string::npos);
}

}  // namespace
}  // namespace zorva
