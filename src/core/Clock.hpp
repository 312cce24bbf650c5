// The game's clocks count whole ticks, so that frames of 1/60 s add up exactly and a
// wait of whole seconds ends on the frame it should, however long the game has run.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace zorva {

inline constexpr int64_t kTicksPerSecond = 3'000'000;

// Rounded to the nearest tick; lengths too long for the clock (or infinite) saturate.
inline int64_t ToTicks(double seconds) {
    constexpr double kMost = static_cast<double>(std::numeric_limits<int64_t>::max() / 2);
    double ticks = seconds * static_cast<double>(kTicksPerSecond);
    if (!(ticks < kMost)) return std::isnan(ticks) ? 0 : static_cast<int64_t>(kMost);
    if (ticks <= -kMost) return -static_cast<int64_t>(kMost);
    return std::llround(ticks);
}

inline double ToSeconds(int64_t ticks) {
    return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond);
}

}  // namespace zorva
