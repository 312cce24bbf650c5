// Labels render into a software renderer: what is rendered, and how often.
#include "backends/sdl/LabelCache.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorva {
namespace {

class LabelCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        target = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(target, nullptr) << SDL_GetError();
        labels =
            std::make_unique<LabelCache>(target,
                                         std::vector<std::string>{std::string(ZORVA_SOURCE_DIR) +
                                                                  "/data/fonts/Andika-Regular.ttf"},
                                         [this](const std::string& line) { told.push_back(line); });
        ASSERT_TRUE(labels->hasFont());
    }
    void TearDown() override {
        labels.reset();
        SDL_DestroyRenderer(target);
        SDL_FreeSurface(surface);
    }
    static std::pair<int, int> TextureSize(const LabelCache::Label& label) {
        int w = 0, h = 0;
        SDL_QueryTexture(label.texture, nullptr, nullptr, &w, &h);
        return {w, h};
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* target = nullptr;
    std::unique_ptr<LabelCache> labels;
    std::vector<std::string> told;
};

TEST_F(LabelCacheTest, ALabelIsRenderedWhenItChangesNotEveryPaint) {
    const LabelCache::Label* first = labels->Get("Level 1", 40, 0);
    ASSERT_NE(first, nullptr);
    for (int paint = 0; paint < 10; ++paint) {
        EXPECT_EQ(labels->Get("Level 1", 40, 0), first);
        labels->EndPaint();
    }
    EXPECT_EQ(labels->renders(), 1u);
    // Another text, size or wrap width is another label.
    labels->Get("Level 2", 40, 0);
    labels->Get("Level 2", 60, 0);
    labels->Get("Level 2", 60, 200);
    EXPECT_EQ(labels->renders(), 4u);
    auto [w, h] = TextureSize(*first);
    EXPECT_EQ(w, first->width);
    EXPECT_EQ(h, first->height);
}

// A label as long as a scene may give, at a large size, is rendered once, at a size a
// texture can have, and drawn as large as it would be; a far longer one set by code is
// tried once.
TEST_F(LabelCacheTest, AHugeLabelIsRenderedOnceWithinTheTextureLimit) {
    std::string longest, absurd;
    for (int i = 0; i < 200; ++i)
        longest += "word ";
    for (int i = 0; i < 12000; ++i)
        absurd += "word ";
    for (int wrap : {0, 600}) {
        size_t before = labels->renders();
        const LabelCache::Label* label = labels->Get(longest, 400, wrap);
        ASSERT_NE(label, nullptr) << wrap << " " << (told.empty() ? "" : told.back());
        auto [w, h] = TextureSize(*label);
        EXPECT_LE(std::max(w, h), kMaxLabelSide) << wrap;
        EXPECT_GT(std::max(label->width, label->height), kMaxLabelSide) << wrap;
        const LabelCache::Label* huge = labels->Get(absurd, 400, wrap);
        if (huge) {
            auto [hw, hh] = TextureSize(*huge);
            EXPECT_LE(std::max(hw, hh), kMaxLabelSide) << wrap;
        }
        for (int paint = 0; paint < 3; ++paint) {
            EXPECT_EQ(labels->Get(longest, 400, wrap), label);
            EXPECT_EQ(labels->Get(absurd, 400, wrap), huge);
            labels->EndPaint();
        }
        EXPECT_EQ(labels->renders(), before + 2) << wrap;
    }
    EXPECT_FALSE(told.empty());
}

}  // namespace
}  // namespace zorva
