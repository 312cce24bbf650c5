#include "backends/web/WebBackend.hpp"

#include <emscripten.h>

#include <fstream>

#include "engine/Engine.hpp"

namespace zorva {

namespace {
// Written by tools/build-web.sh into the first package: the scenes it carries everything for.
constexpr const char* kFirstScenesFile = "/web-first-scenes.txt";
}  // namespace

WebBackend::WebBackend(Vec2 canvas, WindowOptions options, RendererConfig config)
    : SdlBackend(
          canvas,
          [&] {
              options.pace = false;  // requestAnimationFrame paces the frames
              return options;
          }(),
          std::move(config)) {}

bool WebBackend::InFirstPackage(const std::string& scene) const {
    for (const std::string& name : firstScenes_)
        if (scene == name) return true;
    return false;
}

void WebBackend::GatherInput(Input& input) {
    if (pageBack_) InjectBack();
    pageBack_ = false;
    SdlBackend::GatherInput(input);
    quietInput_ = input.touches.empty() && !input.mouseDown && !input.mouseUp && !input.mouseHeld &&
                  input.typed.empty() && input.erased == 0 && input.focusKeys.empty() &&
                  !input.backReleased && input.dropped.empty();
}

void WebBackend::Present(Engine& engine) {
    if (!presented_) {
        std::ifstream list(engine.dataDir() + kFirstScenesFile);
        for (std::string name; std::getline(list, name);)
            if (!name.empty()) firstScenes_.push_back(name);
        // Without the list every scene waits for all the data: slower, never broken.
        if (firstScenes_.empty()) Log("no list of the first package's scenes: all wait");
        // Levels wait for their pictures and voices; the page shows its bar meanwhile.
        engine.SetSceneGate([this](const std::string& scene) {
            bool ready = laterData_ || InFirstPackage(scene);
            if (ready != !waiting_) {
                waiting_ = !ready;
                // $0, $1 are EM_ASM's JavaScript arguments, not C++ names.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdollar-in-identifier-extension"
                EM_ASM({ Module.zorvaWaiting&& Module.zorvaWaiting($0); }, waiting_);
#pragma GCC diagnostic pop
            }
            return ready;
        });
    }
    const uint64_t before = presents();
    SdlBackend::Present(engine);
    const bool still = quietInput_ && presents() == before && !waiting_ && !spareWork_ &&
                       !picturesPending() && !SoundEnding(engine.unscaledTime());
    stillFrames_ = still ? stillFrames_ + 1 : 0;
    if (!presented_) {
        presented_ = true;
        EM_ASM({ Module.zorvaFirstFrame&& Module.zorvaFirstFrame(); });
    }
    // The page keeps when each scene first showed and how far apart the frames came.
    bool newScene = engine.sceneSerial() != shownScene_;
    shownScene_ = engine.sceneSerial();
    // $0, $1 are EM_ASM's JavaScript arguments, not C++ names.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdollar-in-identifier-extension"
    EM_ASM({ Module.zorvaFrame&& Module.zorvaFrame($0 ? UTF8ToString($1) : ""); }, newScene,
           engine.sceneName().c_str());
#pragma GCC diagnostic pop
    if (committed_.exchange(false)) EM_ASM({ Module.zorvaSync&& Module.zorvaSync(); });
}

}  // namespace zorva
