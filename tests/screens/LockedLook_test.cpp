#include "screens/LockedLook.hpp"

#include <gtest/gtest.h>

#include "screens/ScreenGame.hpp"

namespace zorva {
namespace {

using test::ScreenGame;

// The face stays faded while its lock is shown and takes its open tint once the
// lock is lifted; without a lock it says so and leaves the face as it is.
TEST(LockedLook, TheFaceIsFadedUntilTheLockIsLifted) {
    ScreenGame game;
    game.AddScene("Face", R"(
object Face
  component Picture
    tint = 1, 1, 1, 0.5
  component LockedLook
    lock = Face/Lock
    openTint = 1, 1, 1, 0.9
object Face/Lock
object Loose
  component Picture
    tint = 1, 1, 1, 0.5
  component LockedLook
)");
    game.Enter("Face");
    game.Frames(2);
    EXPECT_FLOAT_EQ(game.Get<Picture>("Face").tint.a, 0.5f);
    game.Obj("Face/Lock").SetShown(false);
    game.Frames(1);
    EXPECT_FLOAT_EQ(game.Get<Picture>("Face").tint.a, 0.9f);
    EXPECT_FLOAT_EQ(game.Get<Picture>("Loose").tint.a, 0.5f);
    ASSERT_EQ(game.backend.log().size(), 1u);
    EXPECT_NE(game.backend.log()[0].find("no lock"), std::string::npos);
}

}  // namespace
}  // namespace zorva
