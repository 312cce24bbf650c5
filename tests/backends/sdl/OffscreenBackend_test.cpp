// Headless drawing paints a frame only when it differs from the last one painted.
#include "backends/sdl/OffscreenBackend.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "TestClasses.hpp"

#include <filesystem>
#include <fstream>

#include "TestGame.hpp"

namespace zorva {
namespace {

TEST(OffscreenBackend, PaintsOnlyFramesThatChangeAndItsScreenshotsShowTheCurrentOne) {
    test::TempDir data, save;
    std::filesystem::create_directories(data / "scenes");
    std::ofstream(data / "scenes/S.scene") << R"(
object Camera
  component Camera
    background = 0, 0, 0, 1
object Box
  position = 100, 100
  component LayoutRect
    size = 50, 50
  component Button
)";
    OffscreenBackend backend({1280, 720}, RendererConfig{data.path(), {}, {}, {}});
    backend.SetPersistentDir(save.path());
    EngineConfig config;
    config.dataDir = data.path();
    Engine engine(backend, config, test::TestClasses());
    engine.StartWith("S");
    for (int i = 0; i < 5; ++i)
        engine.Step();
    // Nothing in the scene moves, so five steps give one paint: the first.
    EXPECT_EQ(backend.paints(), 1u);

    // Two steps follow one move. The first paints the box in its new place and the second finds
    // nothing new, so the count goes from 1 to 2.
    engine.Find("Box")->position = {1000, 600};
    engine.Step();
    engine.Step();
    EXPECT_EQ(backend.paints(), 2u);

    std::string shot = save / "shot.png", error;
    ASSERT_TRUE(backend.Screenshot(engine, shot, error)) << error;
    SDL_Surface* read = IMG_Load(shot.c_str());
    ASSERT_NE(read, nullptr);
    // The loaded PNG may have another pixel layout; converting it lets the lambda below read each
    // pixel as one 32-bit number.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
    auto pixel = [&](int x, int y) {
        // The pitch is in bytes and may include padding, so it is divided by 4 to step over rows
        // of 32-bit pixels. The mask drops the alpha, leaving 0 for the black background.
        return static_cast<uint32_t*>(argb->pixels)[y * argb->pitch / 4 + x] & 0xFFFFFF;
    };
    EXPECT_NE(pixel(1000, 600), 0u);  // the box where it is now
    EXPECT_EQ(pixel(100, 100), 0u);   // and not where it was
    SDL_FreeSurface(argb);
    SDL_FreeSurface(read);
}

}  // namespace
}  // namespace zorva
