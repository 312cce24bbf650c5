// The window backend presents a frame only when it shows something new or the
// window needs it again; SDL's dummy video driver stands in for a display.
#include "platform/sdl/SdlBackend.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestGame.hpp"

namespace zorva {
namespace {

TEST(SdlBackend, PresentsOnlyWhenTheFrameChangesOrTheWindowNeedsIt) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    test::TempDir data, save;
    std::filesystem::create_directories(data / "scenes");
    std::ofstream(data / "scenes/S.scene") << R"(
object Box
  position = 100, 100
  component LayoutRect
    size = 50, 50
  component Button
)";
    SdlBackend backend({1280, 720}, WindowOptions{}, RendererConfig{data.path(), {}, {}});
    EngineConfig config;
    config.dataDir = data.path();
    config.persistentDir = save.path();
    Engine engine(backend, config);
    engine.StartWith("S");
    auto steps = [&](int n) {
        for (int i = 0; i < n; ++i)
            engine.Step();
    };
    steps(3);
    EXPECT_EQ(backend.presents(), 1u);

    SDL_SetWindowSize(backend.window(), 640, 360);
    steps(2);
    EXPECT_EQ(backend.presents(), 2u);

    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    exposed.window.windowID = SDL_GetWindowID(backend.window());
    SDL_PushEvent(&exposed);
    steps(2);
    EXPECT_EQ(backend.presents(), 3u);

    engine.Find("Box")->position.x += 10;
    steps(2);
    EXPECT_EQ(backend.presents(), 4u);
}

}  // namespace
}  // namespace zorva
