// The window backend presents a frame only when it shows something new or the
// window needs it again; SDL's dummy video driver stands in for a display.
#include "backends/sdl/SdlBackend.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include "TestClasses.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>

#include "backends/sdl/Offscreen.hpp"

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
    SdlBackend backend({1280, 720}, WindowOptions{}, RendererConfig{data.path(), {}, {}, {}});
    EngineConfig config;
    config.dataDir = data.path();
    config.persistentDir = save.path();
    Engine engine(backend, config, test::TestClasses());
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

// A file dropped on the window reaches the next frame's input by its path, SDL's copy of
// the path freed; dropped text is not a file and is let go.
TEST(SdlBackend, AFileDroppedOnTheWindowIsInTheNextFramesInput) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    test::TempDir data;
    SdlBackend backend({1280, 720}, WindowOptions{}, RendererConfig{data.path(), {}, {}, {}});
    auto push = [&](Uint32 type, const char* what) {
        SDL_Event e{};
        e.type = type;
        e.drop.file = SDL_strdup(what);
        e.drop.windowID = SDL_GetWindowID(backend.window());
        SDL_PushEvent(&e);
    };
    push(SDL_DROPFILE, "/home/teacher/Week 3.txt");
    push(SDL_DROPTEXT, "some words");
    push(SDL_DROPFILE, "/home/teacher/animals.txt");
    Input input;
    backend.GatherInput(input);
    EXPECT_EQ(input.dropped,
              (std::vector<std::string>{"/home/teacher/Week 3.txt", "/home/teacher/animals.txt"}));
    backend.InjectDrop("scripted.txt");  // an input script's drop takes the same way
    Input next;
    backend.GatherInput(next);
    EXPECT_EQ(next.dropped, std::vector<std::string>{"scripted.txt"});
}

// A key that writes a character types the text the keyboard's text input makes of it
// (whichever letter it is, or none: the game's alphabet says): Shift, AltGr, a dead key
// before it and text that comes without a key (an input method's) included. Space, Tab
// and the arrows stay focus keys, and a held key's repeats and a command's keys type
// nothing. Without text input a key types its keycode's character.
TEST(SdlBackend, AKeyTypesTheTextTheKeyboardMakesOfIt) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    test::TempDir data;
    SdlBackend backend({1280, 720}, WindowOptions{}, RendererConfig{data.path(), {}, {}, {}});
    const Uint32 window = SDL_GetWindowID(backend.window());
    // A key down, the text SDL gives for it (if any), and the key up.
    auto press = [&](SDL_Keycode sym, const char* text = "", Uint16 mod = KMOD_NONE,
                     Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        e.key.windowID = window;
        SDL_PushEvent(&e);
        if (*text) {
            SDL_Event t{};
            t.type = SDL_TEXTINPUT;
            t.text.windowID = window;
            SDL_strlcpy(t.text.text, text, sizeof t.text.text);
            SDL_PushEvent(&t);
        }
        if (repeat) return;  // still held
        e.type = SDL_KEYUP;
        SDL_PushEvent(&e);
    };
    auto text = [&](const char* typed) {  // text with no key of its own
        SDL_Event t{};
        t.type = SDL_TEXTINPUT;
        t.text.windowID = window;
        SDL_strlcpy(t.text.text, typed, sizeof t.text.text);
        SDL_PushEvent(&t);
    };
    ASSERT_TRUE(SDL_IsTextInputActive());
    press(SDLK_c, "c");
    press(SDLK_a, "A", KMOD_LSHIFT);
    press(SDLK_t, "t", KMOD_NONE, 1);  // held
    press(SDLK_t, "t", KMOD_LALT);     // a command
    press(SDLK_s, "", KMOD_LCTRL);
    press(SDLK_s, "s", KMOD_LGUI);
    press(0xF1, "\xC3\xB1");                            // ñ on a Spanish layout
    press(SDLK_o, "\xC5\x93", KMOD_RALT);               // AltGr o: œ
    press(SDLK_e, "\xC3\xAB", KMOD_RALT | KMOD_LCTRL);  // AltGr as Windows has it: ë
    press(SDLK_UNKNOWN);                                // a dead key: its text comes with the next
    press(SDLK_e, "\xC3\xA9");
    text("\xD0\xB4");  // д from an input method
    press(SDLK_1, "1");
    press(SDLK_SPACE, " ");
    press(SDLK_RETURN, "\r");
    press(SDLK_TAB, "\t");
    press(SDLK_LEFT);
    press(SDLK_DELETE);
    text("\x7F\xE2\x80\xAE");  // DEL and a right-to-left override: no characters to type
    Input input;
    backend.GatherInput(input);
    EXPECT_EQ(input.typed,
              "cA\xC3\xB1\xC5\x93\xC3\xAB\xC3\xA9\xD0\xB4"
              "1");
    EXPECT_EQ(input.focusKeys, (std::vector<FocusKey>{FocusKey::Press, FocusKey::Enter,
                                                      FocusKey::Next, FocusKey::Left}));
    backend.InjectKey("\xC3\xB1");  // an input script's key takes the same way
    Input next;
    backend.GatherInput(next);
    EXPECT_EQ(next.typed, "\xC3\xB1");

    // Without text input, as where typing would open a screen keyboard.
    SDL_StopTextInput();
    press(SDLK_c);
    press(SDLK_a, "", KMOD_LSHIFT);  // A is the a key
    press(SDLK_t, "", KMOD_NONE, 1);
    press(SDLK_t, "", KMOD_LCTRL);
    press(0xF1);
    press(SDLK_SPACE);
    Input keys;
    backend.GatherInput(keys);
    EXPECT_EQ(keys.typed, "ca\xC3\xB1");
    SDL_StartTextInput();
}

}  // namespace
}  // namespace zorva

namespace zorva {
namespace {

// Drawn in software, a frame paints only the places that changed into the window's own
// pixels: after moves, a hide and a resize the window holds what a whole paint would.
TEST(SdlBackend, InSoftwareTheWindowHoldsWhatAWholePaintWouldAfterEveryChange) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    test::TempDir data, save;
    std::filesystem::create_directories(data / "scenes");
    std::ofstream(data / "scenes/S.scene") << R"(
object Back
  position = 640, 360
  component LayoutRect
    size = 1280, 720
  component Button
object Box
  position = 100, 100
  component LayoutRect
    size = 50, 50
  component Button
object Other
  position = 600, 300
  component LayoutRect
    size = 80, 40
  component Button
)";
    RendererConfig drawing{data.path(), {}, {}, {}};
    SdlBackend backend({1280, 720}, WindowOptions{}, drawing);
    EngineConfig config;
    config.dataDir = data.path();
    config.persistentDir = save.path();
    Engine engine(backend, config, test::TestClasses());
    engine.StartWith("S");
    auto differing = [&] {
        SDL_Surface* shown = SDL_GetWindowSurface(backend.window());
        Offscreen whole(shown->w, shown->h, drawing);
        DrawList list;
        list.Build(engine);
        whole.Paint(list);
        int n = 0;
        for (int y = 0; y < shown->h; ++y)
            for (int x = 0; x < shown->w; ++x) {
                auto* row = static_cast<const uint8_t*>(shown->pixels) + y * shown->pitch;
                uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
                if ((pixel & 0xFFFFFF) != (whole.Pixel(x, y) & 0xFFFFFF)) ++n;
            }
        return n;
    };
    struct Case {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"a control moved", [&] { engine.Find("Box")->position.x += 33; }},
        {"a control moved over another",
         [&] {
             engine.Find("Box")->position = {610, 310};
         }},
        {"a control hidden", [&] { engine.Find("Other")->SetShown(false); }},
        {"the window resized", [&] { SDL_SetWindowSize(backend.window(), 700, 500); }},
        {"a control moved after the resize", [&] { engine.Find("Box")->position.y += 200; }},
    };
    engine.Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        uint64_t before = backend.presents();
        c.change();
        engine.Step();
        engine.Step();
        EXPECT_EQ(backend.presents(), before + 1);
        EXPECT_EQ(differing(), 0);
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
}

}  // namespace
}  // namespace zorva

namespace zorva {
namespace {

// On a real X server, what a keyboard types arrives as its text. Run by
// tests/scripts/typing_xvfb.sh, which types ZORVA_TYPED_ON_X into the window (titled
// "Zorva typing") with xdotool; skipped anywhere else.
TEST(SdlBackendOnX, WhatTheKeyboardTypesArrivesAsItsText) {
    const char* want = std::getenv("ZORVA_TYPED_ON_X");
    if (!want || !std::getenv("DISPLAY"))
        GTEST_SKIP() << "typed only by tests/scripts/typing_xvfb.sh";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    test::TempDir data;
    WindowOptions options;
    options.title = "Zorva typing";
    SdlBackend backend({1280, 720}, options, RendererConfig{data.path(), {}, {}, {}});
    std::string typed;
    const Uint64 until = SDL_GetTicks64() + 30000;
    while (typed.size() < std::string_view(want).size() && SDL_GetTicks64() < until) {
        Input input;
        backend.GatherInput(input);
        typed += input.typed;
        SDL_Delay(5);
    }
    std::cout << "typed: " << typed << "\n";
    EXPECT_EQ(typed, want);
}

}  // namespace
}  // namespace zorva
