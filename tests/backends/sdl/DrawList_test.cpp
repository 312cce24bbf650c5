// The draw list knows when a frame shows nothing new, and what a scene names.
#include "backends/sdl/DrawList.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TestGame.hpp"

namespace zorva {
namespace {

// One object for each kind of thing the cases below change: background, sprite, picture, text and
// button. The cases find them by these names, so renaming one here breaks them.
const std::string kStill = R"(
object Camera
  component Camera
    background = 0, 0, 0, 1
object Tile
  component Sprite
    image = "tile.png"
object Card
  position = 640, 360
  component LayoutRect
    size = 200, 100
  component Picture
    image = "card.png"
object Label
  position = 640, 600
  component Text
    text = "cat"
object Go
  position = 200, 200
  component LayoutRect
    size = 100, 100
  component Button
)";

class DrawListChanges : public ::testing::Test {
  protected:
    // The scene is presented once before each test, so the next Build has a frame to be compared
    // with.
    void SetUp() override {
        game.AddScene("S", kStill);
        game.engine.StartWith("S");
        Show();
    }
    // Builds the frame and marks it on screen, as a backend does after presenting.
    void Show() {
        list.Build(game.engine);
        list.MarkPresented();
    }
    // Applies the change, steps one frame and tells whether the new list differs from the last
    // presented one. It does not mark the new frame as presented; a caller that wants it as the
    // next baseline must do so itself.
    bool ChangedAfter(const std::function<void()>& change) {
        change();
        game.Frames(1);
        list.Build(game.engine);
        return list.changed();
    }
    test::TestGame game;
    DrawList list;
};

TEST_F(DrawListChanges, AFrameLikeTheLastPresentedIsUnchanged) {
    EXPECT_FALSE(ChangedAfter([] {}));
    EXPECT_FALSE(ChangedAfter([] {}));
    // Nothing presented yet, or the output lost it: the frame paints.
    DrawList fresh;
    // A list that has presented nothing has no frame to match, so even a still scene counts as
    // changed.
    fresh.Build(game.engine);
    EXPECT_TRUE(fresh.changed());
    // The same game state was unchanged a moment ago; only forgetting the presented frame makes it
    // count as changed.
    list.ForgetPresented();
    list.Build(game.engine);
    EXPECT_TRUE(list.changed());
}

TEST_F(DrawListChanges, AnythingSeenThatChangesMakesTheFramePaint) {
    using Game = test::TestGame;
    auto get = [](Game& g, const char* path) { return g.engine.Find(path); };
    struct Case {
        const char* what;
        std::function<void(Game&)> change;
    } cases[] = {
        {"a sprite moved", [&](Game& g) { get(g, "Tile")->position.x += 0.25f; }},
        {"a picture tinted", [&](Game& g) { get(g, "Card")->Get<Picture>()->tint.g = 0.5f; }},
        {"a picture hidden", [&](Game& g) { get(g, "Card")->SetShown(false); }},
        {"a picture renamed",
         [&](Game& g) { get(g, "Card")->Get<Picture>()->image = "other.png"; }},
        {"a text's letters", [&](Game& g) { get(g, "Label")->Get<Text>()->text = "dog"; }},
        {"a text's size", [&](Game& g) { get(g, "Label")->Get<Text>()->fontSize = 40; }},
        {"a control resized", [&](Game& g) { get(g, "Card")->Get<LayoutRect>()->size.x = 210; }},
        {"the background", [&](Game& g) { get(g, "Camera")->Get<Camera>()->background.r = 1; }},
        {"a button held",
         [&](Game& g) {
             // The touch lands on Go's own position and stays down through both checks, until the
             // TouchEnd at the end of the loop.
             g.backend.TouchBegin(0, {200, 200});
         }},
        {"a button refusing input",
         [&](Game& g) { get(g, "Go")->Get<Button>()->interactable = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting the scene again undoes the previous case's change, and Show makes the fresh
        // frame the baseline. Without this, the cases would build on each other.
        game.engine.StartWith("S");
        game.Frames(1);
        Show();
        EXPECT_TRUE(ChangedAfter([&] { c.change(game); }));
        // Once presented, the changed frame is the one on screen.
        list.MarkPresented();
        EXPECT_FALSE(ChangedAfter([] {}));
        game.backend.TouchEnd(0);
    }
}

TEST_F(DrawListChanges, AnAnimationOrABurstPaintsEveryFrameUntilItRests) {
    game.AddScene("Moving", R"(
object Star
  position = 640, 360
  component LayoutRect
  component Picture
    image = "star.png"
  component Animator
    states = ["Grow:0.25", "Still"]
    transitions = ["Grow -> Still"]
object Fireworks
  position = 300, 300
  component LayoutRect
  component ParticleEffect
    duration = 0.5
)");
    game.engine.StartWith("Moving");
    int painted = 0, frames = 0;
    // Sixty steps of 1/60 second make one second of game time. Only changed frames are marked as
    // presented, as a backend that skips the others would do.
    for (; frames < 60; ++frames) {
        game.Frames(1);
        list.Build(game.engine);
        if (list.changed()) {
            ++painted;
            list.MarkPresented();
        }
    }
    // Half a second of burst, then nothing moves for the rest of the second.
    EXPECT_GE(painted, 25);
    // Half a second at 60 frames a second is about 30 painted frames, with 5 either way allowed
    // for how the effects start and end. A frame counts once even when both effects move in it.
    EXPECT_LE(painted, 35);
    EXPECT_FALSE(ChangedAfter([] {}));
}

TEST(DrawListScene, AScenesPicturesAndLabelsAreReadAsItOpensShownOrNot) {
    test::TestGame game;
    game.AddScene("A", R"(
object Camera
  component Camera
    size = 5
object Back
  component Sprite
    image = "back.png"
    size = 2, 1
object Hidden
  shown = false
object Hidden/Panel
  position = 640, 360
  component LayoutRect
    size = 300, 200
  component Picture
    image = "panel.png"
object Hidden/Again
  position = 100, 100
  component LayoutRect
    size = 300, 200
  component Picture
    image = "panel.png"
object Hidden/Title
  component LayoutRect
    size = 400, 50
  component Text
    text = "Well done"
    fontSize = 48
object Sparks
  component ParticleEffect
    image = "spark.png"
)");
    // Written now but opened only later, to show that a new scene replaces what was read from the
    // first.
    game.AddScene("B", "object Only\n  component Picture\n    image = \"b.png\"\n");
    game.engine.StartWith("A");
    DrawList list;
    list.Build(game.engine);
    const SceneUses& uses = list.scene();
    EXPECT_EQ(uses.serial, 1u);
    // Both panels lie under an object that is not shown, yet they are listed, so pictures can be
    // known before they appear.
    ASSERT_EQ(uses.pictures.size(), 3u);  // the panel once: same picture, same size
    // The sprite's size is in world units. With a camera size of 5 the 720-pixel height spans 10
    // units, or 72 pixels a unit, so 2 by 1 becomes 144 by 72.
    EXPECT_EQ(uses.pictures[0], (PictureUse{"back.png", {144, 72}}));
    // A control's size is already in screen pixels and is taken as it stands from its LayoutRect.
    EXPECT_EQ(uses.pictures[1], (PictureUse{"panel.png", {300, 200}}));
    EXPECT_EQ(uses.pictures[2].image, "spark.png");
    ASSERT_EQ(uses.labels.size(), 1u);
    // The label carries its text, its font size and the 400 width of its LayoutRect.
    EXPECT_EQ(uses.labels[0], (LabelUse{"Well done", 48, 400}));

    list.Build(game.engine);
    EXPECT_EQ(list.scene().serial, 1u);  // read once a scene
    game.engine.StartWith("B");
    list.Build(game.engine);
    EXPECT_EQ(list.scene().serial, 2u);
    // Just one picture: those of scene A are gone, not added to.
    ASSERT_EQ(list.scene().pictures.size(), 1u);
    // The object gives no size of its own, so 100 by 100 is the default.
    EXPECT_EQ(list.scene().pictures[0], (PictureUse{"b.png", {100, 100}}));
}

}  // namespace
}  // namespace zorva
