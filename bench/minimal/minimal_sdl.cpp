// The floor the game's window figures are compared with: a 1280 x 720 window whose
// renderer is made as the game makes its own (accelerated, vsync, software if that
// fails) and that only clears and presents, with the game's 1/60 s cap where vsync
// does not hold. It prints "first-frame <CLOCK_MONOTONIC ns>" once the first frame
// has been presented, then the renderer it got, and runs until closed, SIGTERM or
// --seconds S. With --gaps FILE it writes each frame's end (CLOCK_MONOTONIC ns) and
// the wall time since the previous frame's end (us), one frame a line, so that its
// frame gaps can be set beside the game's under the same load.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr double kFrameTarget = 1.0 / 60;

long long MonotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

double Seconds(Uint64 from, Uint64 to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

int main(int argc, char** argv) {
    double limit = 0;  // seconds; 0 runs until closed
    std::FILE* gaps = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            limit = std::atof(argv[++i]);
        } else if (std::strcmp(argv[i], "--gaps") == 0 && i + 1 < argc && !gaps) {
            gaps = std::fopen(argv[++i], "w");
            if (!gaps) {
                std::perror("zorva_minimal_sdl: --gaps");
                return 1;
            }
        } else {
            std::fprintf(stderr, "usage: zorva_minimal_sdl [--seconds S] [--gaps FILE]\n");
            return 2;
        }
    }
    SDL_SetMainReady();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "zorva_minimal_sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("Zorva minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                         kHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window
            ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
            : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "zorva_minimal_sdl: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;

    Uint64 started = SDL_GetPerformanceCounter();
    Uint64 frameStart = started;
    long long frames = 0, lastEnd = 0;
    bool running = true;
    while (running) {
        frameStart = SDL_GetPerformanceCounter();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) running = false;
        SDL_SetRenderDrawColor(renderer, 217, 240, 255, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (++frames == 1) {
            std::printf("first-frame %lld\n", MonotonicNs());
            std::printf("renderer %s vsync %d\n", info.name, vsync ? 1 : 0);
            std::fflush(stdout);
        }
        // The game's own cap: sleep to the frame's end, and spin the rest without vsync.
        double left = kFrameTarget - Seconds(frameStart, SDL_GetPerformanceCounter());
        if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000));
        while (!vsync && Seconds(frameStart, SDL_GetPerformanceCounter()) < kFrameTarget) {
        }
        if (gaps) {
            long long end = MonotonicNs();
            std::fprintf(gaps, "%lld\t%lld\n", end, lastEnd ? (end - lastEnd) / 1000 : 0);
            lastEnd = end;
        }
        if (limit > 0 && Seconds(started, SDL_GetPerformanceCounter()) >= limit) running = false;
    }
    if (gaps) std::fclose(gaps);
    std::printf("frames %lld in %.2f s\n", frames, Seconds(started, SDL_GetPerformanceCounter()));
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
