/*
 * Loads a scene whose Store object carries the component under various platform names and checks
 * that the object and its child stay shown for the iOS names alone, an empty name counting as
 * another platform.
 */
#include "screens/ISOcheck.hpp"

#include <gtest/gtest.h>

#include "screens/ScreenGame.hpp"

namespace zorva {
namespace {

TEST(ISOcheck, TheObjectStaysOnlyOnIos) {
    const std::pair<const char*, bool> cases[] = {
        {"Android", false}, {"Linux", false}, {"Headless", false}, {"", false},
        {"iOS", true},      {"iPhone", true}, {"iPad", true},
    };
    for (auto [platform, stays] : cases) {
        SCOPED_TRACE(platform);
        test::ScreenGame game;
        // Set before the scene is entered, because the outcome is checked without running a frame.
        game.backend.SetPlatform(platform);
        game.AddScene("Screen", "object Store\n  component ISOcheck\nobject Store/Button\n");
        game.Enter("Screen");
        EXPECT_EQ(game.Shown("Store"), stays);
        EXPECT_EQ(game.Shown("Store/Button"), stays);
    }
}

}  // namespace
}  // namespace zorva
