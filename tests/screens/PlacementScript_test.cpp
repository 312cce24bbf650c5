/*
 * Enters a scene with two containers that carry PlacementScript and checks, before any frame of
 * its own, that only the childless one has been hidden.
 */
#include "screens/PlacementScript.hpp"

#include <gtest/gtest.h>

#include "screens/ScreenGame.hpp"

namespace zorva {
namespace {

TEST(PlacementScript, AnEmptyContainerHidesAndOneWithAChildStays) {
    test::ScreenGame game;
    game.AddScene("Screen", R"(
object Empty
  component PlacementScript
object Filled
  component PlacementScript
object Filled/Item
)");
    game.Enter("Screen");
    EXPECT_FALSE(game.Shown("Empty"));
    EXPECT_TRUE(game.Shown("Filled"));
    EXPECT_TRUE(game.Shown("Filled/Item"));
}

}  // namespace
}  // namespace zorva
