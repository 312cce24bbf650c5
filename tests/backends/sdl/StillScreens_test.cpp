// The shipped screens a child may leave alone come to rest: once their animations have
// played, frame after frame draws the same, so a backend paints and presents nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "backends/sdl/DrawList.hpp"
#include "data/ShippedGame.hpp"

namespace zorva {
namespace {

using test::ShippedGame;

// Frames painted over `seconds`, each presented frame marked as a backend marks it.
int PaintsOver(ShippedGame& game, double seconds) {
    DrawList list;
    int paints = 0;
    double until = game.engine.time() + seconds;
    while (game.engine.time() < until) {
        game.Frames(1);
        list.Build(game.engine);
        if (list.changed()) {
            ++paints;
            list.MarkPresented();
        }
    }
    return paints - 1;  // the first frame paints what nothing showed before
}

TEST(StillScreens, EveryScreenLeftAloneStopsPaintingOnceItsAnimationsHavePlayed) {
    struct Case {
        const char* what;
        std::function<void(ShippedGame&)> reach;
    } cases[] = {
        {"the main menu", [](ShippedGame& g) { test::ToTheMainMenu(g); }},
        {"the level selection",
         [](ShippedGame& g) {
             test::ToTheMainMenu(g);
             g.Tap("Modes/Level1Easy");
         }},
        {"a won level's end panel, three stars",
         [](ShippedGame& g) {
             test::ToTheMainMenu(g);
             g.Tap("Modes/Level1Easy");
             g.Tap("Grid/Level1");
             g.Win();
         }},
        {"the results screen",
         [](ShippedGame& g) {
             test::ToTheMainMenu(g);
             g.Choose(Mode::Lev1E);
             g.Enter("ResultsScene");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShippedGame game;
        ASSERT_NO_FATAL_FAILURE(c.reach(game));
        // Every opening, popping and shining is over well within this.
        game.RunFor(10);
        EXPECT_EQ(PaintsOver(game, 5), 0) << game.engine.sceneName();
    }
}

}  // namespace
}  // namespace zorva
