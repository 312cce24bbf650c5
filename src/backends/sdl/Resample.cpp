/*
 * Scales in two separable passes, using one table of weights for each axis. Output rows are made
 * top to bottom: the source rows a line needs are first filtered across into float rows, then
 * blended down into packed pixels. Filtered rows stay in a small ring, so neighbouring output
 * lines share them instead of filtering again. Colour stays multiplied by alpha through both
 * passes and is divided out only when a pixel is written.
 */
#include "backends/sdl/Resample.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace zorva {

namespace {

constexpr int kMaxSide = 16384;

// For each output pixel along one axis: the first source pixel it reads and the weights.
struct Taps {
    // Output pixel i reads source pixels first[i] up to first[i] + count[i] - 1, all inside the
    // source; its weights start at i * most.
    std::vector<size_t> first, count;
    std::vector<float> weights;  // `most` a pixel, the unused ones 0
    size_t most = 0;

    Taps(int source, int output) {
        double step = static_cast<double>(source) / output;
        double radius = std::max(1.0, step);
        // A closed span of 2 * radius holds at most this many whole positions: a step of 2.5 gives
        // 6.
        most = static_cast<size_t>(std::ceil(2 * radius)) + 1;
        const auto outputs = static_cast<size_t>(output);
        first.resize(outputs);
        count.resize(outputs);
        weights.assign(outputs * most, 0.0f);
        for (size_t i = 0; i < outputs; ++i) {
            // Maps pixel centres, not corners, so the picture does not shift. Going from 100 to
            // 40, pixel 0 is centred at 0.75 and reads 0 to 3 with weights 0.7, 0.9, 0.5 and 0.1.
            double centre = (static_cast<double>(i) + 0.5) * step - 0.5;
            int lo = std::max(0, static_cast<int>(std::ceil(centre - radius)));
            int hi = std::min(source - 1, static_cast<int>(std::floor(centre + radius)));
            float* w = &weights[i * most];
            double sum = 0;
            size_t n = 0;
            for (int j = lo; j <= hi && n < most; ++j, ++n) {
                double weight = std::max(0.0, 1 - std::abs(j - centre) / radius);
                w[n] = static_cast<float>(weight);
                sum += weight;
            }
            if (sum <= 0) {  // an output pixel between source pixels: the nearest one
                lo = std::clamp(static_cast<int>(std::lround(centre)), 0, source - 1);
                n = 1;
                w[0] = 1;
                sum = 1;
            }
            // Makes the weights add up to 1, also where the border cuts the tent short; otherwise
            // edge pixels would fade.
            for (size_t k = 0; k < n; ++k)
                w[k] = static_cast<float>(w[k] / sum);
            first[i] = static_cast<size_t>(lo);
            count[i] = n;
        }
    }
};

}  // namespace

SDL_Surface* Resample(SDL_Surface* source, int width, int height) {
    if (!source || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return nullptr;
    // The caller's surface is used directly when the format already fits, so only a converted copy
    // is freed here.
    SDL_Surface* argb = source->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? source
                            : SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return nullptr;
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) {
        if (argb != source) SDL_FreeSurface(argb);
        return nullptr;
    }
    const int sw = argb->w, sh = argb->h;
    Taps across(sw, width), down(sh, height);
    const auto columns = static_cast<size_t>(width), lines = static_cast<size_t>(height);

    // Source rows filtered across, kept in a ring as tall as the widest vertical filter.
    const size_t ring = down.most;
    std::vector<float> rows(ring * columns * 4);
    // SIZE_MAX marks an empty slot, as no row has that index.
    std::vector<size_t> held(ring, SIZE_MAX);
    auto row = [&](size_t y) -> const float* {
        size_t slot = y % ring;
        float* dst = &rows[slot * columns * 4];
        if (held[slot] == y) return dst;
        held[slot] = y;
        auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                      y * static_cast<size_t>(argb->pitch));
        for (size_t x = 0; x < columns; ++x) {
            float a = 0, r = 0, g = 0, b = 0;
            const float* w = &across.weights[x * across.most];
            for (size_t k = 0; k < across.count[x]; ++k) {
                uint32_t p = src[across.first[x] + k];
                // The weight goes in with alpha, so colours carry both. Half opaque red and half
                // clear gives a = 127.5 and r = 32512.5, which divides back to 255 at alpha 128.
                float pa = static_cast<float>(p >> 24) * w[k];
                a += pa;
                r += static_cast<float>((p >> 16) & 0xFF) * pa;
                g += static_cast<float>((p >> 8) & 0xFF) * pa;
                b += static_cast<float>(p & 0xFF) * pa;
            }
            dst[x * 4 + 0] = a;
            dst[x * 4 + 1] = r;
            dst[x * 4 + 2] = g;
            dst[x * 4 + 3] = b;
        }
        return dst;
    };

    std::vector<const float*> taps(down.most);
    for (size_t y = 0; y < lines; ++y) {
        for (size_t k = 0; k < down.count[y]; ++k)
            taps[k] = row(down.first[y] + k);
        const float* w = &down.weights[y * down.most];
        auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) +
                                                y * static_cast<size_t>(out->pitch));
        for (size_t x = 0; x < columns; ++x) {
            float a = 0, r = 0, g = 0, b = 0;
            for (size_t k = 0; k < down.count[y]; ++k) {
                const float* p = taps[k] + x * 4;
                a += p[0] * w[k];
                r += p[1] * w[k];
                g += p[2] * w[k];
                b += p[3] * w[k];
            }
            // Colours were weighted by their alpha: divide it out again.
            auto channel = [&](float c) -> uint32_t {
                // Fully clear pixels become 0 rather than dividing by zero. Clamping before the
                // rounding half keeps the result within 255, so it cannot spill into the next
                // channel's bits.
                return a > 0 ? static_cast<uint32_t>(std::clamp(c / a, 0.0f, 255.0f) + 0.5f) : 0;
            };
            auto alpha = static_cast<uint32_t>(std::clamp(a, 0.0f, 255.0f) + 0.5f);
            dst[x] = alpha << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
        }
    }
    if (argb != source) SDL_FreeSurface(argb);
    return out;
}

// Any other format gives false, even one without alpha; the scan ends at the first pixel that is
// not opaque.
bool Opaque(const SDL_Surface* surface) {
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    for (int y = 0; y < surface->h; ++y) {
        auto* p = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                    static_cast<size_t>(y) *
                                                        static_cast<size_t>(surface->pitch));
        for (int x = 0; x < surface->w; ++x)
            if ((p[x] >> 24) != 0xFF) return false;
    }
    return true;
}

}  // namespace zorva
