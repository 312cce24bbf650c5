#include "backends/web/WebBackend.hpp"

#include <dirent.h>
#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/Engine.hpp"

namespace zorva {

namespace {
// Written by tools/build-web.sh into the first package: the scenes it carries everything for.
constexpr const char* kFirstScenesFile = "/web-first-scenes.txt";
constexpr const char* kSaveFile = "/Zorva.dat";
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
    SdlBackend::Present(engine);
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
    SyncSaveIfChanged(engine);
}

void WebBackend::SyncSaveIfChanged(const Engine& engine) {
    // A stat of the in-memory file system each frame; IndexedDB is written only on change.
    std::string path = engine.persistentDataPath() + kSaveFile;
    struct stat st {};
    std::string stamp;
    if (::stat(path.c_str(), &st) == 0)
        stamp = std::to_string(st.st_ino) + ":" + std::to_string(st.st_size) + ":" +
                std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
    // The files at the top of the save folder (the family's: the children, their settings,
    // the word lists) are written in place, and the in-memory file system keeps their
    // times to the second only: their bytes are compared, a few times a second.
    double now = emscripten_get_now() / 1000;
    if (now >= nextFamilyLook_) {
        nextFamilyLook_ = now + kFamilyLookSeconds;
        familyStamp_ = TopFilesDigest();
    }
    stamp += "|" + familyStamp_;
    bool known = stamped_;
    stamped_ = true;
    if (stamp == savedStamp_) return;
    savedStamp_ = stamp;
    // The file as the page loaded it from IndexedDB needs no copy back.
    if (known) EM_ASM({ Module.zorvaSync&& Module.zorvaSync(); });
}

std::string WebBackend::TopFilesDigest() const {
    // FNV-1a over each regular file's name and bytes: small files, read from memory.
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&](const char* bytes, size_t n) {
        for (size_t i = 0; i < n; ++i)
            hash = (hash ^ static_cast<unsigned char>(bytes[i])) * 1099511628211ull;
    };
    DIR* dir = ::opendir(kSaveDir);
    if (!dir) return "";
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir))
        names.emplace_back(entry->d_name);
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        std::string path = std::string(kSaveDir) + "/" + name;
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        mix(name.c_str(), name.size() + 1);
        // A large file (a long history) by its size and time: the digest stays cheap.
        if (static_cast<uint64_t>(st.st_size) > kMostDigestBytes) {
            std::string stamp =
                std::to_string(st.st_size) + ":" + std::to_string(st.st_mtim.tv_sec);
            mix(stamp.c_str(), stamp.size());
            continue;
        }
        std::ifstream in(path, std::ios::binary);
        char buffer[4096];
        while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
            mix(buffer, static_cast<size_t>(in.gcount()));
    }
    return std::to_string(hash);
}

}  // namespace zorva
