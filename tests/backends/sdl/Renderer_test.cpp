// The renderer paints the model into a software surface; these tests read its pixels.
#include "backends/sdl/Renderer.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include <memory>
#include <string>

#include "TestGame.hpp"
#include "backends/sdl/DrawList.hpp"
#include "backends/sdl/Offscreen.hpp"
#include "engine/Layout.hpp"

namespace zorva {
namespace {

// A painted colour without its alpha. Comparison is exact, so tests that blend compare channel by
// channel with a tolerance instead.
struct Rgb {
    // Signed, so that differences such as r - b can go below zero before std::abs.
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
// Lets gtest print the colour in a failed comparison; it is found because it sits in the namespace
// of Rgb.
std::ostream& operator<<(std::ostream& o, const Rgb& c) {
    return o << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Black behind everything, so any other colour in the output is something painted. It ends with a
// newline because the tests append their objects straight to it.
const std::string kCamera =
    "object Camera\n  component Camera\n    size = 5\n    background = 0, 0, 0, 1\n";
constexpr Rgb kBlack{0, 0, 0};

// Each test writes its pictures and a scene, then Paint carries the engine's model through the
// draw list to an offscreen canvas, and At and Differing read the pixels back. The canvas outlives
// a Paint, so tests can also see what the renderer keeps from one frame to the next.
class RendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A plain white picture: the sprite's tint alone gives its colour.
        SavePicture("white.png", 8, 8, 0xFFFFFFFF);
    }

    // Writes a one-colour PNG into the scene's data folder. The value goes in as 0xAARRGGBB,
    // matching the surface's format, and PNG keeps the alpha, so 0x00000000 gives a fully
    // transparent picture.
    void SavePicture(const std::string& name, int w, int h, uint32_t argb) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, argb);
        IMG_SavePNG(s, (game.data / name).c_str());
        SDL_FreeSurface(s);
    }

    // Writes the text as scene S and starts it. Tests with a table of cases call this again for
    // each one, replacing the model but not the canvas.
    void Scene(const std::string& text) {
        game.AddScene("S", text);
        game.engine.StartWith("S");
    }

    // Paints the current model into an output of that size.
    void Paint(int width = 1280, int height = 720, bool withFont = true) {
        // This takes effect only when a canvas is made below. A Paint of the same size as the last
        // keeps the old canvas, and with it the font choice made then.
        RendererConfig config;
        config.dataDir = game.data.path();
        if (withFont)
            config.fontFiles = {std::string(ZORVA_SOURCE_DIR) + "/data/fonts/Andika-Regular.ttf"};
        config.log = [this](const std::string& line) { log.push_back(line); };
        // Keeping the canvas keeps the renderer's pictures, labels and messages already told,
        // which the tests of what is held and of "told once" rely on. A test that needs its own
        // configuration puts a canvas of the same size here beforehand.
        if (!canvas || canvas->width() != width || canvas->height() != height)
            canvas = std::make_unique<Offscreen>(width, height, config);
        // Grids first: they move and size their children, and the list must be built from the
        // final places.
        LayOutGrids(game.engine);
        list.Build(game.engine);
        canvas->Paint(list);
    }

    // Reads one output pixel, counted from the top left; fractions are cut off, so 787.5 reads
    // column 787. These are pixels of the output, not canvas units, and the two differ when the
    // output is not 1280 x 720.
    Rgb At(float x, float y) const {
        uint32_t p = canvas->Pixel(static_cast<int>(x), static_cast<int>(y));
        return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                static_cast<int>(p & 0xFF)};
    }
    // How many pixels of a rectangle differ from the colour.
    int Differing(Rect r, Rgb from) const {
        // The right and bottom edges are left out, so a rectangle of 100 x 100 covers 10,000
        // pixels. A result of 0 means the whole area has that exact colour.
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x)
                if (!(At(static_cast<float>(x), static_cast<float>(y)) == from)) ++n;
        return n;
    }

    test::TestGame game;
    // One list serves all the paints of a test. PaintChanges works from what it was told with
    // MarkPresented, so it must not be replaced between frames.
    DrawList list;
    // Null until the first Paint. Resetting it makes the next Paint begin with a new renderer that
    // holds nothing.
    std::unique_ptr<Offscreen> canvas;
    // What the renderer told, collected over all the paints of a test, so that a message repeated
    // by a later paint shows in the count.
    std::vector<std::string> log;
};

// Sprites in the world.

struct SpriteCase {
    const char* what;
    const char* camera;  // position and size
    const char* sprite;  // position and size
    // For "camera moved" the sprite is at 2 - 3 = -1 across and 1 - (-1) = 2 up from the camera.
    // Its centre is then 640 - 72 = 568 and 360 - 144 = 216, and half of its 72 pixels less gives
    // 532, 180.
    Rect expected;       // on the 1280 x 720 canvas
};

class SpritePlacement : public RendererTest, public ::testing::WithParamInterface<SpriteCase> {};

TEST_P(SpritePlacement, ATintedSpriteCoversItsPlaceThroughTheCamera) {
    const SpriteCase& c = GetParam();
    // Only the two positions come from the case. The camera's size stays 5 and the sprite's 1 x 1,
    // so the expected rectangles are all 72 pixels square.
    Scene(std::string("object Camera\n  position = ") + c.camera +
          "\n  component Camera\n    background = 0, 0, 0, 1\n    size = 5\n"
          "object S\n  position = " +
          c.sprite +
          "\n  component Sprite\n    image = \"white.png\"\n    tint = 1, 0, 0, 1\n"
          "    size = 1, 1\n");
    Paint();
    const Rect& e = c.expected;
    // Stops the test here if the sprite is not in the list, since the next line goes through the
    // pointer.
    ASSERT_NE(list.Find(*game.engine.Find("S")), nullptr);
    Rect r = *list.Find(*game.engine.Find("S"))->rect;
    EXPECT_NEAR(r.x, e.x, 0.01);
    EXPECT_NEAR(r.y, e.y, 0.01);
    EXPECT_NEAR(r.w, e.w, 0.01);
    EXPECT_EQ(At(e.x + e.w / 2, e.y + e.h / 2), (Rgb{255, 0, 0}));
    // Two pixels inside and, below, two pixels outside the edges: near enough to catch a wrong
    // size, far enough that rounding at the edge itself does not matter.
    EXPECT_EQ(At(e.x + 2, e.y + 2), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(e.x - 2, e.y + e.h / 2), kBlack);
    EXPECT_EQ(At(e.x + e.w + 2, e.y + e.h / 2), kBlack);
    EXPECT_EQ(At(e.x + e.w / 2, e.y - 2), kBlack);
}

// Camera size 5: 72 canvas pixels a world unit; y goes up in the world, down on screen.
INSTANTIATE_TEST_SUITE_P(
    Places, SpritePlacement,
    ::testing::Values(SpriteCase{"centre", "0, 0", "0, 0", {604, 324, 72, 72}},
                      SpriteCase{"up and right", "0, 0", "2, 1", {748, 252, 72, 72}},
                      SpriteCase{"camera moved", "3, -1", "2, 1", {532, 180, 72, 72}}),
    [](const auto& paramInfo) {
        std::string n = paramInfo.param.what;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        // gtest does not accept spaces in a parameter's name, so "up and right" has become
        // "up_and_right".
        return n;
    });

TEST_F(RendererTest, HigherOrderIsInFrontAndScreenControlsAreOverTheWorld) {
    Scene(kCamera + R"(
object Front
  component Sprite
    image = "white.png"
    tint = 0, 1, 0, 1
    order = 2
object Back
  component Sprite
    image = "white.png"
    tint = 1, 0, 0, 1
    size = 2, 2
object Overlay
  position = 640, 360
  component LayoutRect
    size = 20, 20
  component Picture
    image = "white.png"
    tint = 0, 0, 1, 1
)");
    Paint();
    // Back is 2 units wide and reaches 72 pixels from the centre, so 60 to the right shows it
    // beyond Front's edge while 30 shows Front over it. The overlay reaches 10 pixels and covers
    // just the middle.
    EXPECT_EQ(At(640 + 30, 360), (Rgb{0, 255, 0}));  // the later, larger sprite stays behind
    EXPECT_EQ(At(640 + 60, 360), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(640, 360), (Rgb{0, 0, 255}));
}

// What is hidden, in any of the ways the model hides things, is not painted.
TEST_F(RendererTest, HiddenThingsDrawNothing) {
    struct Case {
        const char* what;
        const char* scene;
    } cases[] = {
        {"hidden object",
         "object S\n  shown = false\n  component Sprite\n    image = \"white.png\"\n"},
        {"hidden parent",
         "object P\n  shown = false\nobject P/S\n  component Sprite\n    image = \"white.png\"\n"},
        {"invisible sprite",
         "object S\n  component Sprite\n    image = \"white.png\"\n"
         "    visible = false\n"},
        {"invisible picture",
         "object S\n  position = 640, 360\n  component Picture\n"
         "    image = \"white.png\"\n    visible = false\n"},
        {"transparent tint",
         "object S\n  component Sprite\n    image = \"white.png\"\n"
         "    tint = 1, 1, 1, 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene(kCamera + c.scene);
        Paint();
        // The rectangle runs from 590 to 690 and 310 to 410, with room around the 72 pixels of a
        // sprite at the centre, so a stray outline would be counted too.
        EXPECT_EQ(Differing({590, 310, 100, 100}, kBlack), 0);
    }
}

// Panel groups.

TEST_F(RendererTest, APanelsOpacityMultipliesEverythingUnderIt) {
    struct Case {
        float outer, inner;
        // The product of both opacities times 255, rounded: 0.5 x 0.5 x 255 = 63.75, so 64. A zero
        // at either level must hide the picture.
        int blue;  // the picture's blue over black
    } cases[] = {{1, 1, 255}, {0.5f, 1, 128}, {0.5f, 0.5f, 64}, {0, 1, 0}, {1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.outer << " x " << c.inner);
        Scene(kCamera + "object Panel\n  component PanelGroup\n    opacity = " +
              std::to_string(c.outer) + "\nobject Panel/Inner\n  component PanelGroup\n" +
              "    opacity = " + std::to_string(c.inner) +
              "\nobject Panel/Inner/Box\n  position = 200, 200\n  component LayoutRect\n"
              "    size = 100, 100\n  component Picture\n    image = \"white.png\"\n"
              "    tint = 0, 0, 1, 1\n");
        Paint();
        // Opacity goes through 8-bit colour steps on its way to the pixel, so a difference of 2 is
        // allowed.
        EXPECT_NEAR(At(200, 200).b, c.blue, 2);
        EXPECT_EQ(At(200, 200).r, 0);
        if (c.blue == 0) {
            // The picture covers 150 to 250 both ways; the area checked is 10 pixels wider on each
            // side, and not one pixel in it may have changed.
            EXPECT_EQ(Differing({140, 140, 120, 120}, kBlack), 0);
        }
    }
}

// Missing pictures.

TEST_F(RendererTest, AMissingPictureIsABoxWithTheObjectsNameAndIsToldOnce) {
    Scene(kCamera +
          "object Apple\n  component Sprite\n    image = \"fruit/apple.png\"\n"
          "    size = 3, 3\nobject Unsafe\n  position = 100, 100\n"
          "  component Picture\n    image = \"../outside.png\"\n");
    // Painted twice on the same canvas, so the counts of 1 below show that the second paint did
    // not tell of the missing picture again.
    Paint();
    Paint();
    Rect box = *list.Find(*game.engine.Find("Apple"))->rect;
    // Filled, outlined and labelled: several colours, none of them the background.
    EXPECT_EQ(At(box.x + 5, box.y + box.h / 2) == kBlack, false);
    EXPECT_EQ(At(box.center().x, box.y + 10) == kBlack, false);
    // The box is 216 pixels square. A point a quarter across and a fifth down is taken as its
    // fill, and the outline and the letters must make more than 50 pixels of another colour.
    EXPECT_GT(Differing(box, At(box.x + box.w / 4, box.y + box.h / 5)), 50);
    EXPECT_NE(At(100, 100), kBlack);
    int told = 0;
    for (const std::string& line : log)
        if (line.find("fruit/apple.png") != std::string::npos) ++told;
    EXPECT_EQ(told, 1);
    // A name that leaves the data folder is never opened.
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](auto& l) { return l.find("../outside.png") != l.npos; }),
              1);
}

TEST_F(RendererTest, APictureOrFontThatIsAPipeOrADeviceIsNeverReadAndThePaintGoesOn) {
    // Read like a file, the pipe would wait for a writer for ever and the device never end.
    ASSERT_EQ(mkfifo((game.data / "pipe.png").c_str(), 0600), 0);
    // The link sits inside the data folder under an ordinary picture name, so the name alone does
    // not give it away; what it leads to has to be looked at.
    std::filesystem::create_symlink("/dev/zero", game.data / "zero.png");
    ASSERT_EQ(mkfifo((game.data / "pipe.ttf").c_str(), 0600), 0);
    Scene(kCamera +
          "object Piped\n  component Sprite\n    image = \"pipe.png\"\n    size = 3, 3\n" +
          "object Endless\n  position = 100, 100\n  component Picture\n    image = \"zero.png\"\n");
    RendererConfig config;
    config.dataDir = game.data.path();
    // The pipe comes first in the list, so the label font can only be reached by passing over it.
    config.fontFiles = {game.data / "pipe.ttf",
                        std::string(ZORVA_SOURCE_DIR) + "/data/fonts/Andika-Regular.ttf"};
    config.log = [this](const std::string& line) { log.push_back(line); };
    // Paint's own configuration names just the real font. A canvas of Paint's default size made
    // here is kept by Paint, and so is this list of fonts.
    canvas = std::make_unique<Offscreen>(1280, 720, config);
    Paint();
    // The picture that could not be read still leaves a mark in its place, as a missing one does.
    EXPECT_NE(At(100, 100), kBlack);
    for (const char* name : {"pipe.png", "zero.png"})
        EXPECT_EQ(
            std::count_if(log.begin(), log.end(), [&](auto& l) { return l.find(name) != l.npos; }),
            1)
            << name;
    // The pipe is passed over for the next font.
    EXPECT_EQ(
        std::count_if(log.begin(), log.end(), [](auto& l) { return l.find("font") != l.npos; }), 0);
}

// Text.

TEST_F(RendererTest, ALabelInksItsRectangleInItsColour) {
    Scene(kCamera + R"(
object Label
  position = 640, 360
  component LayoutRect
    size = 600, 120
  component Text
    text = "cat"
    fontSize = 100
    color = 1, 1, 0, 1
)");
    Paint();
    // The label's own rectangle: 640 less half of 600, 360 less half of 120.
    Rect inside{340, 300, 600, 120};
    int inked = 0;
    for (int y = 300; y < 420; ++y)
        for (int x = 340; x < 940; ++x)
            if (At(static_cast<float>(x), static_cast<float>(y)) == (Rgb{255, 255, 0})) ++inked;
    // Counts pixels of pure yellow, the insides of the strokes. Smoothed edges blend with the
    // black and have other shades, so they are not in this count.
    EXPECT_GT(inked, 500);
    // Centred: nothing far to the sides.
    EXPECT_EQ(Differing({340, 300, 150, 120}, kBlack), 0);
    // With the strip on the left, this leaves 490 to 790 for the word, the middle 300 pixels of
    // the label.
    EXPECT_EQ(Differing({790, 300, 150, 120}, kBlack), 0);
    EXPECT_GT(Differing(inside, kBlack), 500);
}

TEST_F(RendererTest, WithoutAFontALabelStillShowsWhereItIs) {
    Scene(kCamera +
          "object Label\n  position = 640, 360\n  component Text\n    text = \"cat\"\n"
          "    fontSize = 60\n    color = 1, 1, 1, 1\n");
    // No canvas exists yet in this test, so turning the font off here does reach the new renderer.
    Paint(1280, 720, false);
    EXPECT_NE(At(640, 360), kBlack);
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](auto& l) { return l.find("no game font") != l.npos; }),
              1);
}

// Buttons.

TEST_F(RendererTest, ButtonsLookPressedWhileHeldAndGreyWhenTheyRefuseInput) {
    Scene(kCamera + R"(
object Ready
  position = 300, 360
  component LayoutRect
    size = 200, 100
  component Button
object Held
  position = 640, 360
  component LayoutRect
    size = 200, 100
  component Button
object Off
  position = 980, 360
  component LayoutRect
    size = 200, 100
  component Button
    interactable = false
)");
    // The touch is taken up when a frame runs, so a frame must come between it and the paint for
    // the button to look held.
    game.backend.TouchBegin(0, {640, 360});
    game.Frames(1);
    Paint();
    // Gives the look of the first item drawn for the object. An object without an item gives
    // Normal as well.
    auto lookOf = [&](const char* name) {
        for (const DrawItem& item : list.items())
            if (item.object == game.engine.Find(name)) return item.look;
        return Look::Normal;
    };
    EXPECT_EQ(lookOf("Ready"), Look::Normal);
    EXPECT_EQ(lookOf("Held"), Look::Pressed);
    EXPECT_EQ(lookOf("Off"), Look::Disabled);
    Rgb ready = At(300, 360), held = At(640, 360), off = At(980, 360);
    EXPECT_LT(held.b, ready.b);                                       // darker
    // The gap between red and blue stands for how strong the colour is: in a pure grey the two are
    // equal.
    EXPECT_LT(std::abs(off.r - off.b), std::abs(ready.r - ready.b));  // greyer
    game.backend.TouchEnd(0);
    game.Frames(1);
    Paint();
    // Let go, the button must look exactly like Ready, which was never touched.
    EXPECT_EQ(At(640, 360), ready);
}

// Grid layouts.

TEST_F(RendererTest, AGridLaysItsShownChildrenInCellsAndTouchesFindThemThere) {
    Scene(kCamera + R"(
object Grid
  position = 640, 300
  component LayoutRect
    size = 600, 400
  component GridLayout
    cellSize = 100, 80
    spacing = 20, 10
    columns = 3
object Grid/A
  component LayoutRect
  component Button
object Grid/A/Badge
  position = 30, 20
object Grid/Gone
  shown = false
  component LayoutRect
object Grid/B
  component LayoutRect
  component Button
object Grid/C
  component LayoutRect
object Grid/D
  component LayoutRect
)");
    Paint();
    // Three columns of 100 with 20 between: 340 wide, centred on 640; rows from the top, 100.
    auto at = [&](const char* path) { return game.engine.Find(path)->position; };
    // The row starts at 640 - 170 = 470, so the first centre is 470 + 50 = 520. Down, it is 100 +
    // 40 = 140, and the second row is a cell and a gap lower: 140 + 80 + 10 = 230.
    EXPECT_EQ(at("Grid/A"), (Vec2{520, 140}));
    // The hidden child between A and B takes no cell, so B comes right after A.
    EXPECT_EQ(at("Grid/B"), (Vec2{640, 140}));
    EXPECT_EQ(at("Grid/C"), (Vec2{760, 140}));
    EXPECT_EQ(at("Grid/D"), (Vec2{520, 230}));
    EXPECT_EQ(at("Grid/A/Badge"), (Vec2{550, 160}));  // moved with its parent
    // The scene gives B no size; the grid writes the cell's size into its LayoutRect.
    EXPECT_EQ(game.engine.Find("Grid/B")->Get<LayoutRect>()->size, (Vec2{100, 80}));
    // Touches look at the same positions the layout wrote, so B is found in its cell and not where
    // the scene file left it.
    EXPECT_EQ(game.engine.ControlAt({640, 140}), game.engine.Find("Grid/B"));
    // Laid out again, nothing moves further.
    Paint();
    // Badge was carried along by A's move. If each layout added the shift again instead of finding
    // A already in place, it would drift with every paint.
    EXPECT_EQ(at("Grid/A/Badge"), (Vec2{550, 160}));
}

// Letterboxing.

TEST_F(RendererTest, AnOutputOfAnotherShapeShowsTheWholeCanvasBetweenBlackBars) {
    // White background and black bars, so the edge between canvas and bar shows in the pixels.
    Scene(
        "object Camera\n  component Camera\n    background = 1, 1, 1, 1\n"
        "object Corner\n  position = 1260, 700\n  component LayoutRect\n    size = 40, 40\n"
        "  component Picture\n    image = \"white.png\"\n    tint = 1, 0, 0, 1\n");
    Paint(800, 800);
    // 1280 x 720 at 0.625: 800 x 450, from y 175 to 625.
    EXPECT_EQ(At(400, 100), kBlack);
    EXPECT_EQ(At(400, 700), kBlack);
    EXPECT_EQ(At(400, 400), (Rgb{255, 255, 255}));
    // 1260 x 0.625 = 787.5 across; 700 x 0.625 = 437.5 down, plus the bar of 175, is 612.5.
    Vec2 corner = canvas->renderer().letterbox().ToOutput({1260, 700});
    EXPECT_NEAR(corner.x, 787.5f, 0.01f);
    EXPECT_NEAR(corner.y, 612.5f, 0.01f);
    EXPECT_EQ(At(corner.x, corner.y), (Rgb{255, 0, 0}));
}

// Animations and particles.

TEST(AnimationLook, StateNamesShapeWhatTheAnimatorShows) {
    // The name before the colon picks the effect and the number after it is the length.
    // "Closing:1" at 0.25 is a quarter done, so its alpha is 0.75; "FadeIn:2" at 1 is halfway, so
    // its alpha is 0.5. "Closed" and "Open" have no length and stay as they are.
    struct Case {
        const char* state;  // "Name:length"
        double time;
        float scale, alpha;
    } cases[] = {
        {"Grow:0.5", 0, 0, 1},         {"Grow:0.5", 0.5, 1, 1}, {"Closing:1", 0.25, 1, 0.75f},
        {"FadeIn:2", 1, 0.925f, 0.5f}, {"Closed", 3, 1, 0},     {"Open", 3, 1, 1},
        {"Shrink:1", 0.5, 0.5f, 1},    {"Finished", 0, 1, 1},   {"Shine", 0.3, 1.06f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.state << " at " << c.time);
        test::TestGame game;
        game.AddScene("S", std::string("object A\n  component Animator\n    states = [\"") +
                               c.state + "\"]\n");
        game.engine.StartWith("S");
        auto& animator = *game.engine.Find("A")->Get<Animator>();
        // Advances the animator directly and not through frames, so the time is exactly the one in
        // the case.
        animator.Advance(c.time);
        AnimationLook look = LookOf(animator);
        EXPECT_NEAR(look.scale, c.scale, 1e-3);
        EXPECT_NEAR(look.alpha, c.alpha, 1e-3);
        // A switched-off animator leaves its object as it is.
        animator.enabled = false;
        // The time has already been advanced, so a full scale and alpha here come from the switch
        // and not from the state's start.
        EXPECT_EQ(LookOf(animator).scale, 1);
        EXPECT_EQ(LookOf(animator).alpha, 1);
    }
}

TEST_F(RendererTest, AGrowingPictureStartsAsNothingAndEndsAtItsSize) {
    Scene(kCamera + R"(
object Star
  position = 640, 360
  component LayoutRect
    size = 200, 200
  component Picture
    image = "white.png"
  component Animator
    states = ["Grow:0.5", "Still"]
    transitions = ["Grow -> Still"]
)");
    Paint();
    // No time has passed, so the scale is still 0 and the star leaves no pixel in its 200 x 200
    // place.
    EXPECT_EQ(Differing({540, 260, 200, 200}, kBlack), 0);
    // A tenth of the half second that Grow lasts, so the star is caught on its way.
    game.RunFor(0.05);
    Paint();
    // The list holds the rectangle as drawn, already scaled. It must be smaller than the 200 the
    // control has, and still centred on its position.
    Rect early = *list.Find(*game.engine.Find("Star"))->rect;
    EXPECT_GT(early.w, 20);
    EXPECT_LT(early.w, 200);
    EXPECT_NEAR(early.center().x, 640, 0.01);
    game.RunFor(1);
    Paint();
    // By now Grow has passed over to Still. The star spans 540 to 740 and 260 to 460, so these two
    // points lie five pixels inside and outside its corner.
    EXPECT_EQ(At(545, 265), (Rgb{255, 255, 255}));
    EXPECT_EQ(At(535, 255), kBlack);
}

TEST_F(RendererTest, AParticleEffectBurstsWhileItPlaysAndThenLeavesNothing) {
    Scene(kCamera +
          "object Canvas\n  component LayoutRect\nobject Canvas/Fireworks\n"
          "  position = 640, 360\n  component ParticleEffect\n    duration = 1\n");
    Paint();
    game.RunFor(0.3);
    Paint();
    EXPECT_GT(Differing({440, 160, 400, 400}, kBlack), 100);
    EXPECT_EQ(Differing({640 - 20, 360 - 20, 40, 40}, kBlack), 0);  // flown away from the centre
    // 1.3 seconds in all, past the effect's duration of 1, so no particle may be left anywhere on
    // the canvas.
    game.RunFor(1);
    Paint();
    EXPECT_EQ(Differing({0, 0, 1280, 720}, kBlack), 0);
}

// A picture over the whole canvas hides the background colour only where it is opaque.
TEST_F(RendererTest, TheBackgroundColourShowsThroughAFullCanvasPictureThatLetsItThrough) {
    SavePicture("blue.png", 32, 18, 0xFF0000FF);
    SavePicture("clear.png", 32, 18, 0x00000000);
    struct Case {
        const char* what;
        const char* image;
        const char* tint;
        // "faded" is half blue over red: 127.5 of each, about 128. "transparent" has a full tint,
        // so there it is the picture's own alpha that lets the red through.
        Rgb centre;
    } cases[] = {
        {"opaque", "blue.png", "1, 1, 1, 1", {0, 0, 255}},
        {"faded", "blue.png", "1, 1, 1, 0.5", {128, 0, 128}},
        {"transparent", "clear.png", "1, 1, 1, 1", {255, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene(std::string("object Camera\n  component Camera\n    background = 1, 0, 0, 1\n") +
              "object Back\n  position = 640, 360\n  component LayoutRect\n    size = 1280, 720\n"
              "  component Picture\n    image = \"" +
              c.image + "\"\n    tint = " + c.tint + "\n");
        Paint();
        Rgb got = At(640, 360);
        EXPECT_NEAR(got.r, c.centre.r, 2);
        EXPECT_NEAR(got.g, c.centre.g, 2);
        EXPECT_NEAR(got.b, c.centre.b, 2);
    }
}

// What is held: pictures at their drawn size, for as long as a scene names them.

TEST_F(RendererTest, PicturesAreHeldAtTheSizeTheyAreDrawnAt) {
    SavePicture("big.png", 64, 64, 0xFFFFFFFF);
    struct Case {
        const char* what;
        int width, height;  // the output
        const char* size;   // the control's
        // Width x height x 4 bytes at the size held. On a 640 x 360 output the scale is 0.5, so 32
        // canvas units are 16 pixels and 1024 bytes. Grown to 600 the picture stays at its file's
        // 64 x 64, 16,384 bytes where 600 x 600 would take 1,440,000.
        size_t bytes;       // of the picture held
    } cases[] = {
        {"shrunk", 1280, 720, "32, 32", 32 * 32 * 4},
        {"shrunk, on a smaller output", 640, 360, "32, 32", 16 * 16 * 4},
        {"as large as its file", 1280, 720, "64, 64", 64 * 64 * 4},
        {"grown a little", 1280, 720, "80, 80", 80 * 80 * 4},
        {"grown far beyond its file", 1280, 720, "600, 600", 64 * 64 * 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Paint would keep a canvas of the same size together with the pictures it holds; a new
        // one makes the count belong to this case alone.
        canvas.reset();
        Scene(kCamera + "object P\n  position = 640, 360\n  component LayoutRect\n    size = " +
              c.size + "\n  component Picture\n    image = \"big.png\"\n    tint = 0, 1, 0, 1\n");
        Paint(c.width, c.height);
        EXPECT_EQ(canvas->renderer().held().pictures, 1u);
        EXPECT_EQ(canvas->renderer().held().pictureBytes, c.bytes);
        // Whatever size is held, the middle of the output must show the tinted picture.
        EXPECT_EQ(At(static_cast<float>(c.width) / 2.0f, static_cast<float>(c.height) / 2.0f),
                  (Rgb{0, 255, 0}));
    }
}

TEST_F(RendererTest, WhatIsHeldFollowsTheSceneAndStaysFlat) {
    SavePicture("a.png", 32, 32, 0xFFFF0000);
    SavePicture("b.png", 32, 32, 0xFF00FF00);
    SavePicture("c.png", 32, 32, 0xFF0000FF);
    // Writes a 40 x 40 picture control as scene text, ending in a newline so that controls can be
    // joined.
    auto control = [](const char* name, const char* image, const char* at) {
        return std::string("object ") + name + "\n  position = " + at +
               "\n  component LayoutRect\n    size = 40, 40\n  component Picture\n"
               "    image = \"" +
               image + "\"\n";
    };
    game.AddScene("A", kCamera + control("A", "a.png", "100, 100") +
                           control("B", "b.png", "200, 100") +
                           "object Say\n  position = 640, 400\n  component Text\n"
                           "    text = \"one\"\n    fontSize = 40\n");
    game.AddScene("B", kCamera + control("C", "c.png", "100, 100") +
                           "object Say\n  position = 640, 400\n  component Text\n"
                           "    text = \"two\"\n    fontSize = 60\n");
    std::vector<Renderer::Held> seen;
    // Even visits show scene A and odd ones scene B, on the same canvas, so things left behind by
    // one scene would add up.
    for (int visit = 0; visit < 6; ++visit) {
        game.engine.StartWith(visit % 2 ? "B" : "A");
        Paint();
        seen.push_back(canvas->renderer().held());
    }
    EXPECT_EQ(seen[0].pictures, 2u);
    EXPECT_EQ(seen[1].pictures, 1u);  // a and b went with their scene
    // Both scenes have a label, with another text and another font size. One of each held means
    // that the first scene's were let go.
    EXPECT_EQ(seen[1].labels, 1u);
    EXPECT_EQ(seen[1].fonts, 1u);
    EXPECT_EQ(At(100, 100), (Rgb{0, 0, 255}));
    // Compares each visit with the last one to the same scene, two back. A single picture, label
    // or font left behind at a change of scene would break an equality.
    for (size_t i = 2; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].pictures, seen[i - 2].pictures);
        EXPECT_EQ(seen[i].pictureBytes, seen[i - 2].pictureBytes);
        EXPECT_EQ(seen[i].labels, seen[i - 2].labels);
        EXPECT_EQ(seen[i].labelBytes, seen[i - 2].labelBytes);
        EXPECT_EQ(seen[i].fonts, seen[i - 2].fonts);
    }
}

TEST_F(RendererTest, APictureTheSceneHidesIsMadeBetweenFramesBeforeItShows) {
    SavePicture("later.png", 32, 32, 0xFFFFFFFF);
    Scene(kCamera +
          "object Later\n  shown = false\n  position = 640, 360\n  component LayoutRect\n"
          "    size = 16, 16\n  component Picture\n    image = \"later.png\"\n");
    Paint();
    // Painting makes pictures for what is shown, so the hidden one is not there yet.
    EXPECT_EQ(canvas->renderer().held().pictures, 0u);
    // The list from the last Build is enough for this: it also knows the pictures that hidden
    // objects will need, and at which size.
    canvas->Warm(list, 1);
    EXPECT_EQ(canvas->renderer().held().pictures, 1u);
    EXPECT_EQ(canvas->renderer().held().pictureBytes, 16u * 16 * 4);
    game.engine.Find("Later")->SetShown(true);
    Paint();
    // Still one: the picture made in advance is used at its first showing, and no second copy in
    // another size appears beside it.
    EXPECT_EQ(canvas->renderer().held().pictures, 1u);
    EXPECT_EQ(At(640, 360), (Rgb{255, 255, 255}));
}

TEST_F(RendererTest, ALabelIsRenderedOncePerTextSizeAndWidth) {
    Scene(kCamera + R"(
object Growing
  position = 640, 200
  component Text
    text = "Well done"
    fontSize = 60
    color = 1, 1, 1, 1
  component Animator
    states = ["Grow:0.5", "Still"]
    transitions = ["Grow -> Still"]
object Score
  position = 640, 500
  component Text
    text = "0"
    fontSize = 40
    color = 1, 1, 1, 1
)");
    // Growing, it is one label scaled as it is drawn.
    for (int frame = 0; frame < 40; ++frame) {
        // Runs through the half second of growing with a paint at each step, so the label is drawn
        // at many scales.
        game.Frames(1);
        Paint();
    }
    // "Well done" and "0". If each scale made a label of its own, there would be many more by now.
    EXPECT_EQ(canvas->renderer().held().labels, 2u);
    // One for each font size in the scene, 60 and 40; the growing does not ask for sizes in
    // between.
    EXPECT_EQ(canvas->renderer().held().fonts, 2u);
    EXPECT_GT(Differing({440, 150, 400, 100}, kBlack), 200);
    // A score counting up leaves only a few of its old numbers behind.
    auto& score = game.engine.Find("Score")->Get<Text>()->text;
    // Each number is a new text and so a new label; 300 of them pass through in this loop.
    for (int n = 1; n <= 300; ++n) {
        score = std::to_string(n);
        Paint();
    }
    // Old labels may stay for a while, but their number has a bound well under the 300 that were
    // drawn.
    EXPECT_LE(canvas->renderer().held().labels, 80u);
    EXPECT_GT(Differing({560, 470, 160, 60}, kBlack), 50);
}

// The longest label a scene may hold, at a large size: many screens wide, rendered once
// and drawn in a few milliseconds, its middle in the middle of the screen.
TEST_F(RendererTest, ALabelManyScreensLongIsRenderedOnceAndDrawnWhereItBelongs) {
    std::string text;
    while (text.size() < kMaxLabelBytes)
        text += "cat ";
    // The loop may run past the limit by part of a word; cutting gives exactly the longest text
    // allowed, so the limit itself is tested.
    text.resize(kMaxLabelBytes);
    Scene(kCamera + "object Long\n  position = 640, 360\n  component Text\n    text = \"" + text +
          "\"\n    fontSize = 400\n    color = 1, 1, 1, 1\n");
    for (int frame = 0; frame < 5; ++frame) {
        game.Frames(1);
        Paint();
    }
    EXPECT_EQ(canvas->renderer().held().labels, 1u);
    // Counts renderings and not labels held: over five paints, a label dropped and made again
    // would show here as more than one.
    EXPECT_EQ(canvas->renderer().held().labelRenders, 1u);
    // The middle of the text crosses the screen from side to side. The top and bottom 60 rows must
    // stay black, so the label is one line, centred in height and not wrapped.
    EXPECT_GT(Differing({0, 260, 1280, 200}, kBlack), 20000);
    EXPECT_EQ(Differing({0, 0, 1280, 60}, kBlack), 0);
    EXPECT_EQ(Differing({0, 660, 1280, 60}, kBlack), 0);
}

}  // namespace
}  // namespace zorva

namespace zorva {
namespace {

// Painting only what changed.

const std::string kChanging = R"(
object Camera
  component Camera
    size = 5
    background = 0.2, 0.3, 0.4, 1
object Low
  component Sprite
    image = "red.png"
    size = 2, 2
    order = 1
object High
  position = 0.5, 0.5
  component Sprite
    image = "white.png"
    size = 2, 2
    order = 2
object Card
  position = 300, 200
  component LayoutRect
    size = 160, 90
  component Picture
    image = "red.png"
object Star
  position = 1000, 200
  component LayoutRect
    size = 120, 120
  component Picture
    image = "white.png"
  component Animator
    enabled = false
    states = ["Pulse:1.2"]
    transitions = ["Pulse -> Pulse"]
object Label
  position = 640, 620
  component Text
    text = "cat"
    fontSize = 40
object Go
  position = 200, 500
  component LayoutRect
    size = 140, 80
  component Button
object Shade
  position = 330, 360
  component LayoutRect
    size = 240, 100
  component Picture
    image = "stripes.png"
object Chip
  position = 300, 360
  component LayoutRect
    size = 30, 30
  component Picture
    image = "red.png"
object Fireworks
  position = 900, 500
  shown = false
  component LayoutRect
  component ParticleEffect
    duration = 1
)";

// For each change, one canvas is painted whole and then brought up to date with PaintChanges,
// while a second is painted whole from the same list. The two must agree in each pixel, so a place
// that was missed, or blended twice, is found.
TEST_F(RendererTest, PaintingOnlyTheChangesLeavesTheCanvasAsAWholePaintWould) {
    SavePicture("red.png", 16, 16, 0xFFE02020);
    {
        // Stretched far past its file, it is scaled as it is drawn: every column its own.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 13, 7, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int x = 0; x < 13; ++x) {
            SDL_Rect column{x, 0, 1, 7};
            // The green value is 19 times the column, at most 12 x 19 = 228, so it fits its byte.
            // Column 1, for example, is 0xFF001340. Differing columns make a shift in the scaling
            // visible.
            SDL_FillRect(s, &column, 0xFF000000u | static_cast<uint32_t>(x * 19) << 8 | 0x40);
        }
        IMG_SavePNG(s, (game.data / "stripes.png").c_str());
        SDL_FreeSurface(s);
    }
    using Game = test::TestGame;
    auto get = [](Game& g, const char* path) { return g.engine.Find(path); };
    struct Case {
        const char* what;
        // Changes the running model once, after the first whole paint, so that it is the one
        // difference from what is on screen.
        std::function<void(Game&)> change;
        // False for the burst and the background, which may repaint a large part of the canvas.
        bool small;  // the places painted are a small part of the canvas
    } cases[] = {
        {"a picture moved", [&](Game& g) { get(g, "Card")->position.x += 37; }, true},
        {"a picture moved over a stretched one",
         [&](Game& g) {
             get(g, "Chip")->position = Vec2{313.5f, 367};
         },
         true},
        {"a label's text", [&](Game& g) { get(g, "Label")->Get<Text>()->text = "caterpillar"; },
         true},
        {"a picture hidden", [&](Game& g) { get(g, "Card")->SetShown(false); }, true},
        {"a sprite raised over another", [&](Game& g) { get(g, "Low")->Get<Sprite>()->order = 3; },
         true},
        {"a picture pulsing", [&](Game& g) { get(g, "Star")->Get<Animator>()->enabled = true; },
         true},
        {"a burst begun", [&](Game& g) { get(g, "Fireworks")->SetShown(true); }, false},
        {"a button held",
         [&](Game& g) {
             // The centre of the button Go, so the button changes its look while nothing in the
             // scene moves.
             g.backend.TouchBegin(0, {200, 500});
         },
         true},
        {"the background", [&](Game& g) { get(g, "Camera")->Get<Camera>()->background.g = 1; },
         false},
    };
    RendererConfig config;
    config.dataDir = game.data.path();
    config.fontFiles = {std::string(ZORVA_SOURCE_DIR) + "/data/fonts/Andika-Regular.ttf"};
    // The first output has a scale of 1. The second has 0.78125 and bars above and below, so edges
    // fall between pixels, where places rounded too tightly would leave old colours behind.
    for (auto [width, height] : {std::pair{1280, 720}, std::pair{1000, 700}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.what << " on " << width << " x " << height);
            // Starting the scene again undoes the change made by the case before.
            Scene(kChanging);
            game.Frames(1);
            Offscreen window(width, height, config);
            list.Build(game.engine);
            window.Paint(list);
            // Tells the list that this frame is now on the canvas. The next PaintChanges is
            // measured against it, so the mark must follow each paint and come before the next
            // Build.
            list.MarkPresented();
            c.change(game);
            // Two frames: the places a change left are found again the frame after.
            for (int frame = 0; frame < 2; ++frame) {
                // Time has to pass for the pulse and the burst to differ from one frame to the
                // next.
                game.RunFor(0.1);
                list.Build(game.engine);
                const std::vector<PixelRect>& places = window.PaintChanges(list);
                list.MarkPresented();
                double area = 0;
                for (const PixelRect& r : places)
                    area += static_cast<double>(r.w) * r.h;
                if (c.small) {
                    // At 1280 x 720 this is 92,160 pixels. Without it, a PaintChanges that painted
                    // everything would pass the comparison below too.
                    EXPECT_LT(area, 0.1 * width * height);
                }
                // A new canvas each time, with nothing held or painted before, so it shows what
                // the list alone gives.
                Offscreen whole(width, height, config);
                whole.Paint(list);
                int differing = 0;
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < width; ++x)
                        if (window.Pixel(x, y) != whole.Pixel(x, y)) ++differing;
                // Not one pixel may differ, not even by a shade: a picture cut to a changed place
                // must be scaled as the whole one is.
                EXPECT_EQ(differing, 0) << "frame " << frame;
            }
            // Lifts the finger of the held button, so that the next case does not start with it
            // still down.
            game.backend.TouchEnd(0);
        }
    }
}

// A scene of many labels trims those a paint did not draw; painting only the changes, the
// labels left on screen outside the changed places are still drawn there, and kept.
TEST_F(RendererTest, PaintingOnlyTheChangesKeepsTheLabelsStillOnScreen) {
    std::string scene = kCamera + R"(
object Score
  position = 640, 650
  component Text
    text = "0"
    fontSize = 30
object Chip
  position = 40, 40
  component LayoutRect
    size = 20, 20
  component Picture
    image = "white.png"
)";
    // Seventy words in seven rows of ten, the first centred on 60, 80 and the last on 1140, 500.
    // With the score they make 71 labels on screen at once.
    for (int i = 0; i < 70; ++i)
        scene += "object Word" + std::to_string(i) +
                 "\n  position = " + std::to_string(60 + (i % 10) * 120) + ", " +
                 std::to_string(80 + (i / 10) * 70) + "\n  component Text\n    text = \"word " +
                 std::to_string(i) + "\"\n    fontSize = 24\n";
    Scene(scene);
    RendererConfig config;
    config.dataDir = game.data.path();
    config.fontFiles = {std::string(ZORVA_SOURCE_DIR) + "/data/fonts/Andika-Regular.ttf"};
    Offscreen window(1280, 720, config);
    game.Frames(1);
    list.Build(game.engine);
    window.Paint(list);
    list.MarkPresented();
    auto& score = game.engine.Find("Score")->Get<Text>()->text;
    // Each new score changes a small place at the bottom. The words lie outside it, and these are
    // the paints after which they might wrongly be taken for unused.
    for (int n = 1; n <= 3; ++n) {
        score = std::to_string(n);
        game.Frames(1);
        list.Build(game.engine);
        window.PaintChanges(list);
        list.MarkPresented();
    }
    // Taken after the scores, since each of those had to be rendered. From here on no text
    // changes, so the count has to stand still.
    size_t renders = window.renderer().held().labelRenders;
    // The chip comes over the first word: that word is painted again, from what is held.
    game.engine.Find("Chip")->position = {60, 80};
    game.Frames(1);
    list.Build(game.engine);
    window.PaintChanges(list);
    // The word under the chip was drawn again without being rendered again, so its label was still
    // held after the three partial paints.
    EXPECT_EQ(window.renderer().held().labelRenders, renders);
}

}  // namespace
}  // namespace zorva
