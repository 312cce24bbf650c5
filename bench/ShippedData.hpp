// The shipped data folder as the benchmarks open it: the engine seeded the same every run,
// drawn with the game's own font.
#pragma once

#include <string>

#include "backends/sdl/Renderer.hpp"
#include "engine/Engine.hpp"

namespace zorva::bench {

inline const std::string kShippedData = std::string(ZORVA_SOURCE_DIR) + "/data";

inline RendererConfig ShippedDrawing() {
    RendererConfig config;
    config.dataDir = kShippedData;
    config.fontFiles = {kShippedData + "/fonts/Andika-Regular.ttf"};
    return config;
}

inline EngineConfig ShippedConfig() {
    EngineConfig config;
    config.dataDir = kShippedData;
    config.seed = 7;
    return config;
}

}  // namespace zorva::bench
