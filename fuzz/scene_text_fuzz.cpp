// The scene loader on any text: parsing and building a scene on a headless engine either
// gives a scene or throws SceneError. Instances name the shipped scene parts. No step of a
// component runs: building a scene only makes its objects and sets their fields.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/Components.hpp"
#include "backends/headless/HeadlessBackend.hpp"
#include "engine/SceneLoader.hpp"

namespace {

zorva::Engine& FuzzEngine() {
    static zorva::HeadlessBackend backend;
    static zorva::Engine engine(
        backend,
        [] {
            zorva::EngineConfig config;
            config.dataDir = ZORVA_DATA_DIR;
            config.seed = 1;
            return config;
        }(),
        zorva::GameClasses());
    return engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        zorva::BuildScene(FuzzEngine(), "Fuzz", text, "Fuzz.scene");
    } catch (const zorva::SceneError&) {
    }
    return 0;
}
