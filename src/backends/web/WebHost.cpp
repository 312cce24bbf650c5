// The browser's side of backends/sdl/Host.hpp: the web backend, frames from
// emscripten_set_main_loop, and the functions the page script calls.
#include <emscripten.h>

#include "backends/sdl/Host.hpp"
#include "backends/web/WebBackend.hpp"
#include "core/SpareTime.hpp"

namespace zorva {

namespace {
WebBackend* page = nullptr;  // the one window of the page
std::function<bool()> frames;
std::function<std::string()> dumper;
std::string lastDump;
bool ended = false;
// While nothing moves and nothing is touched, the loop runs on a slow timer instead of
// every animation frame: timers and sounds in the game still come due, at most this late.
constexpr int kRestMilliseconds = 100;
bool resting = false;

void Rest(bool rest) {
    if (rest == resting) return;
    resting = rest;
    emscripten_set_main_loop_timing(rest ? EM_TIMING_SETTIMEOUT : EM_TIMING_RAF,
                                    rest ? kRestMilliseconds : 1);
    // $0 is EM_ASM's JavaScript argument, not a C++ name.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdollar-in-identifier-extension"
    EM_ASM({ Module.zorvaResting&& Module.zorvaResting($0); }, rest);
#pragma GCC diagnostic pop
}

// Input reached the page: the next frame comes with the next animation frame, not when
// the slow timer would have run it.
void Wake() {
    if (page) page->Woken();
    if (!resting || ended) return;
    emscripten_pause_main_loop();
    Rest(false);
    emscripten_resume_main_loop();
}

void OneFrame() {
    const SpareTime::Clock::time_point start = SpareTime::Clock::now();
    // The frame ends with what a desktop leaves to its threads, in the time it leaves.
    if (!ended && frames && frames()) {
        double ms =
            std::chrono::duration<double, std::milli>(SpareTime::Clock::now() - start).count();
        // $0, $1 are EM_ASM's JavaScript arguments, not C++ names.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdollar-in-identifier-extension"
        EM_ASM({ Module.zorvaFrameWork&& Module.zorvaFrameWork($0); }, ms);
#pragma GCC diagnostic pop
        Rest(page && page->Still());
        return;
    }
    // The run stays in memory, stopped: the page shows its goodbye instead of the canvas.
    ended = true;
    emscripten_cancel_main_loop();
    EM_ASM({ Module.zorvaEnded&& Module.zorvaEnded(); });
}
}  // namespace

std::unique_ptr<SdlBackend> OpenWindow(Vec2 canvas, WindowOptions options, RendererConfig config) {
    auto backend = std::make_unique<WebBackend>(canvas, std::move(options), std::move(config));
    page = backend.get();
    return backend;
}

void RunFrames(std::function<bool()> frame) {
    frames = std::move(frame);
    // Never returns: main's stack is given up and the browser calls OneFrame every frame.
    emscripten_set_main_loop(OneFrame, 0, 1);
}

void ExposeDump(std::function<std::string()> dump) { dumper = std::move(dump); }

}  // namespace zorva

extern "C" {
EMSCRIPTEN_KEEPALIVE void zorva_back() {
    if (zorva::page) zorva::page->PageBack();
    zorva::Wake();
}
// Input the page saw (a touch, a key, the pointer moving, the window resized).
EMSCRIPTEN_KEEPALIVE void zorva_wake() { zorva::Wake(); }
// A file dropped on the page, already written into the in-memory file system at `path`.
EMSCRIPTEN_KEEPALIVE void zorva_drop(const char* path) {
    if (zorva::page && path) zorva::page->InjectDrop(path);
    zorva::Wake();
}
EMSCRIPTEN_KEEPALIVE void zorva_later_data_loaded() {
    if (zorva::page) zorva::page->LaterDataLoaded();
    zorva::Wake();
}
// The current frame as a script's dump writes it; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* zorva_dump() {
    zorva::lastDump = zorva::dumper ? zorva::dumper() : std::string("null");
    return zorva::lastDump.c_str();
}
}
