// The shipped quit dialog as it is painted: each of its buttons shows a picture of its
// own beside its label, so a child who cannot read yet tells "Yes" from "No" by more
// than the colour. Where each is drawn is found from the pixels: painted with and
// without the picture, or the label, the pixels that differ are its ink.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "backends/sdl/DrawList.hpp"
#include "backends/sdl/Offscreen.hpp"
#include "data/ShippedGame.hpp"
#include "engine/Layout.hpp"

namespace zorva {
namespace {

using test::ShippedGame;

struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive
    int pixels = 0;
    bool empty() const { return pixels == 0; }
};
std::ostream& operator<<(std::ostream& o, const Box& b) {
    return o << "[" << b.left << ", " << b.top << " .. " << b.right << ", " << b.bottom << "]";
}

class Painter {
  public:
    explicit Painter(ShippedGame& game) : game_(game) {
        RendererConfig config;
        config.dataDir = test::ShippedData();
        config.fontFiles = {test::ShippedData() + "/fonts/Andika-Regular.ttf"};
        config.log = [](const std::string& line) { ADD_FAILURE() << line; };
        canvas_ = std::make_unique<Offscreen>(1280, 720, config);
    }

    // The ink of an object: where the canvas differs with it shown and hidden.
    Box InkOf(Object& o) {
        const std::vector<uint32_t> with = Paint();
        o.SetShown(false);
        const std::vector<uint32_t> without = Paint();
        o.SetShown(true);
        Box b;
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x) {
                const size_t i = static_cast<size_t>(y) * 1280 + static_cast<size_t>(x);
                if (with[i] == without[i]) continue;
                b.left = std::min(b.left, x), b.right = std::max(b.right, x);
                b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
                ++b.pixels;
            }
        return b;
    }

  private:
    std::vector<uint32_t> Paint() {
        DrawList list;
        LayOutGrids(game_.engine);
        list.Build(game_.engine);
        canvas_->Paint(list);
        std::vector<uint32_t> pixels;
        pixels.reserve(1280 * 720);
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x)
                pixels.push_back(canvas_->Pixel(x, y));
        return pixels;
    }

    ShippedGame& game_;
    std::unique_ptr<Offscreen> canvas_;
};

TEST(QuitDialogLook, EachButtonShowsAPictureOfItsOwnBesideItsLabel) {
    struct Case {
        const char* where;
        std::function<void(ShippedGame&)> reach;
    } cases[] = {
        {"over the main menu", [](ShippedGame& g) { test::ToTheMainMenu(g); }},
        {"over a level",
         [](ShippedGame& g) {
             test::ToTheMainMenu(g);
             g.Tap("Modes/Level1Easy");
             g.Tap("Grid/Level1");
             g.RunFor(8);  // the word back with its gaps, the choices out
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        ShippedGame game;
        ASSERT_NO_FATAL_FAILURE(c.reach(game));
        game.backend.PressBack();
        game.Frames(1);
        ASSERT_EQ(game.Get<PanelGroup>("Quit").opacity, 1);
        Painter painter(game);
        std::vector<std::string> images;
        for (const std::string button : {"Quit/Yes", "Quit/No"}) {
            SCOPED_TRACE(button);
            Object* icon = nullptr;
            for (const auto& child : game.Obj(button).children())
                if (child->Get<Picture>()) icon = child.get();
            ASSERT_NE(icon, nullptr) << "no picture on the button";
            images.push_back(icon->Get<Picture>()->image);
            const Box picture = painter.InkOf(*icon);
            const Box label = painter.InkOf(game.Obj(button + "/Label"));
            ASSERT_FALSE(label.empty());
            // A picture a child can make out, not a speck: a good part of a fingertip.
            ASSERT_GE(picture.right - picture.left, 32) << picture;
            ASSERT_GE(picture.bottom - picture.top, 32) << picture;
            // On the button's face, inside its dark outline.
            const Vec2 at = game.Obj(button).position;
            const Vec2 size = game.Get<LayoutRect>(button).size;
            const float inset = 6;
            EXPECT_GE(static_cast<float>(picture.left), at.x - size.x / 2 + inset) << picture;
            EXPECT_LE(static_cast<float>(picture.right), at.x + size.x / 2 - inset) << picture;
            EXPECT_GE(static_cast<float>(picture.top), at.y - size.y / 2 + inset) << picture;
            EXPECT_LE(static_cast<float>(picture.bottom), at.y + size.y / 2 - inset) << picture;
            // Beside the label and clear of its ink, sharing its line.
            EXPECT_TRUE(picture.right + 8 <= label.left || label.right + 8 <= picture.left)
                << "picture " << picture << ", label " << label;
            EXPECT_LT(picture.top, label.bottom);
            EXPECT_GT(picture.bottom, label.top);
        }
        ASSERT_EQ(images.size(), 2u);
        EXPECT_NE(images[0], images[1]);
    }
}

}  // namespace
}  // namespace zorva
