#include "backends/sdl/PictureDecoder.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "TestGame.hpp"

namespace zorva {
namespace {

class PictureDecoderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A left half opaque red, a right half half-transparent blue: sizing and the
        // opaque flag both show in the pixels.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x)
                static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] =
                    x < 8 ? 0xFFFF0000 : 0x800000FF;
        IMG_SavePNG(s, (dir / "half.png").c_str());
        SDL_FillRect(s, nullptr, 0xFF00FF00);
        IMG_SavePNG(s, (dir / "green.png").c_str());
        SDL_FreeSurface(s);
    }

    static std::vector<uint32_t> Pixels(const PictureDecoder::Decoded& d) {
        std::vector<uint32_t> out;
        if (!d.surface) return out;
        for (int y = 0; y < d.surface->h; ++y) {
            auto* row = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(d.surface->pixels) + y * d.surface->pitch);
            out.insert(out.end(), row, row + d.surface->w);
        }
        return out;
    }

    test::TempDir dir;
};

// Whoever does the work, a picture comes out the same as decoded in place.
TEST_F(PictureDecoderTest, WorkersGiveWhatDecodingInPlaceGives) {
    const std::vector<PictureDecoder::Key> keys = {
        {"half.png", 16, 8}, {"half.png", 8, 4}, {"green", 32, 16}, {"half.png", 64, 32}};
    for (int workers : {0, 2}) {
        SCOPED_TRACE(workers);
        PictureDecoder decoder(dir.path(), workers);
        for (const auto& key : keys)
            decoder.Want(key);
        decoder.Want({"missing.png", 4, 4});
        for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
            PictureDecoder::Decoded got = decoder.Take(*it);
            PictureDecoder::Decoded want = PictureDecoder::Decode(dir.path(), *it);
            ASSERT_NE(got.surface, nullptr) << it->name;
            EXPECT_EQ(got.surface->w, want.surface->w);
            EXPECT_EQ(Pixels(got), Pixels(want));
            EXPECT_EQ(got.opaque, want.opaque);
            EXPECT_EQ(got.opaque, it->name == "green");
            SDL_FreeSurface(got.surface);
            SDL_FreeSurface(want.surface);
        }
        EXPECT_EQ(decoder.Take({"missing.png", 4, 4}).surface, nullptr);
        EXPECT_EQ(decoder.pending(), 0u);
    }
}

TEST_F(PictureDecoderTest, FilesOutsideTheFolderAreNotRead) {
    for (const char* name : {"/etc/hostname", "../half.png", "a\\b.png", ""})
        EXPECT_EQ(PictureDecoder::Decode(dir.path(), {name, 4, 4}).surface, nullptr) << name;
}

// Without workers, Next decodes in the order the pictures were asked for, and a queued
// picture is not ready until then: taking it sooner would decode it in the frame that
// draws it, which is what a window waits a few frames to avoid.
TEST_F(PictureDecoderTest, WithoutWorkersNextGoesInOrder) {
    PictureDecoder decoder(dir.path(), 0);
    decoder.Want({"green.png", 4, 4});
    decoder.Want({"half.png", 4, 4});
    decoder.Want({"green.png", 4, 4});  // already queued
    EXPECT_FALSE(decoder.Ready({"half.png", 4, 4}));
    EXPECT_TRUE(decoder.Ready({"never-asked.png", 4, 4}));
    std::vector<std::string> order;
    while (auto next = decoder.Next()) {
        order.push_back(next->key.name);
        EXPECT_TRUE(decoder.Ready(next->key));
        SDL_FreeSurface(next->picture.surface);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"green.png", "half.png"}));
    EXPECT_EQ(decoder.pending(), 0u);
}

// The pictures a frame shows go ahead of those the scene shows later, in the frame's order,
// so that a scene waiting for its pictures waits for those only.
TEST_F(PictureDecoderTest, ShownPicturesGoAheadOfTheQueue) {
    struct Case {
        const char* what;
        std::vector<int> shown;  // sizes of half.png the frame shows
        std::vector<int> order;  // the order Next then gives
        bool ready;
    };
    const Case cases[] = {
        {"the last ones queued", {40, 32}, {40, 32, 8, 16, 24}, false},
        {"one not asked for before", {48, 8}, {48, 8, 16, 24, 32, 40}, false},
        {"one shown twice", {24, 24}, {24, 8, 16, 32, 40}, false},
        {"none", {}, {8, 16, 24, 32, 40}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PictureDecoder decoder(dir.path(), 0);
        for (int size = 8; size <= 40; size += 8)
            decoder.Want({"half.png", size, size});
        std::vector<PictureDecoder::Key> shown;
        for (int size : c.shown)
            shown.push_back({"half.png", size, size});
        EXPECT_EQ(decoder.WantFirst(shown), c.ready);
        std::vector<int> order;
        while (auto next = decoder.Next()) {
            order.push_back(next->key.width);
            SDL_FreeSurface(next->picture.surface);
        }
        EXPECT_EQ(order, c.order);
    }
}

// Workers wait while many finished pictures are not taken yet; taking them in any
// order, or leaving them to Next, still brings every one.
TEST_F(PictureDecoderTest, ManyLargePicturesAllArriveWhicheverWayTheyAreTaken) {
    SDL_Surface* big = SDL_CreateRGBSurfaceWithFormat(0, 1024, 1024, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(big, nullptr, 0xFF336699);
    IMG_SavePNG(big, (dir / "big.png").c_str());
    SDL_FreeSurface(big);
    PictureDecoder decoder(dir.path(), 2);
    std::vector<PictureDecoder::Key> keys;
    for (int i = 0; i < 12; ++i)
        keys.push_back({"big.png", 1024 - i, 1024});
    for (const auto& key : keys)
        decoder.Want(key);
    for (int i = 11; i >= 6; --i) {
        PictureDecoder::Decoded got = decoder.Take(keys[static_cast<size_t>(i)]);
        ASSERT_NE(got.surface, nullptr);
        EXPECT_EQ(got.surface->w, 1024 - i);
        SDL_FreeSurface(got.surface);
    }
    size_t rest = 0;
    while (decoder.pending() > 0)
        if (auto next = decoder.Next()) {
            ++rest;
            SDL_FreeSurface(next->picture.surface);
        }
    EXPECT_EQ(rest, 6u);
}

// A scene that closes drops its queue; what is under way is freed when it ends, and a
// picture asked for again afterwards still arrives.
TEST_F(PictureDecoderTest, ForgettingDropsTheQueueAndFreesWhatIsUnderWay) {
    PictureDecoder decoder(dir.path(), 2);
    for (int size = 8; size < 200; size += 8)
        decoder.Want({"half.png", size, size});
    decoder.Forget();
    EXPECT_EQ(decoder.pending(), 0u);
    decoder.Want({"half.png", 16, 16});
    PictureDecoder::Decoded again = decoder.Take({"half.png", 16, 16});
    ASSERT_NE(again.surface, nullptr);
    EXPECT_EQ(again.surface->w, 16);
    SDL_FreeSurface(again.surface);
    // Anything else still under way is freed by the destructor (the sanitizer build checks).
}

}  // namespace
}  // namespace zorva
