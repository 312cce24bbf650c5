// Pictures are resized once, at load: these tests read the resized pixels.
#include "backends/sdl/Resample.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace zorva {
namespace {

using Paint = std::function<uint32_t(int x, int y)>;

// The caller owns the returned surface and must free it. Paint gives each pixel as ARGB8888: alpha
// in the top byte, then red, green and blue.
SDL_Surface* Made(int w, int h, const Paint& paint) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // The pitch is in bytes and may include padding, so dividing by 4 turns a row's offset into an
    // index of 32-bit pixels.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] = paint(x, y);
    return s;
}

uint32_t At(const SDL_Surface* s, int x, int y) {
    return static_cast<const uint32_t*>(s->pixels)[y * s->pitch / 4 + x];
}
// Shift 24 reads alpha, 16 red, 8 green and 0 blue.
int Channel(uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

// Frees both surfaces however a test ends, including the early return of a failed ASSERT.
// SDL_FreeSurface ignores null, so either may stay unset.
struct Surfaces {
    SDL_Surface* in = nullptr;
    SDL_Surface* out = nullptr;
    ~Surfaces() {
        SDL_FreeSurface(in);
        SDL_FreeSurface(out);
    }
};

TEST(Resample, AFineCheckerShrinksToItsAverage) {
    Surfaces s;
    s.in = Made(64, 64, [](int x, int y) { return (x + y) % 2 ? 0xFFFFFFFFu : 0xFF000000u; });
    // 64 to 32 is an even halving; the others give uneven ratios that differ by axis, such as
    // 64/20 = 3.2 across and 64/12 = 5.33 down.
    struct Case {
        int w, h;
    } cases[] = {{32, 32}, {20, 12}, {7, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << " x " << c.h);
        // Frees the previous round's result before the pointer is overwritten; it is null in the
        // first round.
        SDL_FreeSurface(s.out);
        s.out = Resample(s.in, c.w, c.h);
        ASSERT_NE(s.out, nullptr);
        EXPECT_EQ(s.out->w, c.w);
        EXPECT_EQ(s.out->h, c.h);
        // Every pixel averages black and white; nearest-pixel picking would give 0 or 255.
        for (int y = 1; y < c.h - 1; ++y)
            for (int x = 1; x < c.w - 1; ++x)
                ASSERT_NEAR(Channel(At(s.out, x, y), 8), 128, 24) << x << ", " << y;
        EXPECT_TRUE(Opaque(s.out));
    }
}

TEST(Resample, ATransparentSurroundDoesNotDarkenAnEdge) {
    Surfaces s;
    // A red square in the middle of transparent black.
    s.in = Made(40, 40, [](int x, int y) {
        return x >= 10 && x < 30 && y >= 10 && y < 30 ? 0xFFFF0000u : 0x00000000u;
    });
    // Each output pixel spans 40/15 = 2.67 source pixels, so column 3 covers 8 to 10.67 and
    // straddles the square's edge at 10.
    s.out = Resample(s.in, 15, 15);
    ASSERT_NE(s.out, nullptr);
    bool sawEdge = false;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x) {
            uint32_t p = At(s.out, x, y);
            int alpha = Channel(p, 24);
            // A fully transparent pixel shows no colour, so its red is not checked.
            if (alpha == 0) continue;
            if (alpha < 250) sawEdge = true;
            EXPECT_EQ(Channel(p, 16), 255) << x << ", " << y;  // still pure red, only fainter
            EXPECT_EQ(Channel(p, 8), 0);
        }
    // Without a partly transparent pixel the colour checks above would never have met a blended
    // edge.
    EXPECT_TRUE(sawEdge);
    EXPECT_FALSE(Opaque(s.out));
}

TEST(Resample, GrowingBlendsNeighboursSmoothly) {
    Surfaces s;
    s.in = Made(2, 1, [](int x, int) { return x ? 0xFFFFFFFFu : 0xFF000000u; });
    s.out = Resample(s.in, 8, 1);
    ASSERT_NE(s.out, nullptr);
    // Starts below any channel value, so the first pixel passes.
    int last = -1;
    for (int x = 0; x < 8; ++x) {
        int v = Channel(At(s.out, x, 0), 0);
        EXPECT_GE(v, last);
        last = v;
    }
    // The end pixels' centres lie outside the two source centres (0.125 against 0.5 on the left),
    // so they keep the pure end colours.
    EXPECT_EQ(Channel(At(s.out, 0, 0), 0), 0);
    EXPECT_EQ(Channel(At(s.out, 7, 0), 0), 255);
    EXPECT_GT(Channel(At(s.out, 4, 0), 0), 60);
    EXPECT_LT(Channel(At(s.out, 3, 0), 0), 195);
}

TEST(Resample, OtherFormatsAreReadAndBadSizesRefused) {
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(rgb, nullptr, SDL_MapRGB(rgb->format, 0, 200, 0));
    SDL_Surface* out = Resample(rgb, 2, 2);
    ASSERT_NE(out, nullptr);
    // Reading green at shift 8 also checks that the 24-bit input came out as 32-bit ARGB.
    EXPECT_EQ(Channel(At(out, 1, 1), 8), 200);
    EXPECT_TRUE(Opaque(out));
    EXPECT_EQ(Resample(rgb, 0, 2), nullptr);
    EXPECT_EQ(Resample(nullptr, 2, 2), nullptr);
    SDL_FreeSurface(out);
    SDL_FreeSurface(rgb);
}

}  // namespace
}  // namespace zorva
