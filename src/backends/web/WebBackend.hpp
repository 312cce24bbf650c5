// The browser backend: the SDL window backend drawing into the page's canvas, paced by the
// browser's frame callback, with the save folder kept in IndexedDB and the page's own input
// (the back gesture) and loading state joined in. The page script (page/zorva-page.js) mounts
// the save folder and fills it before the game starts; after each frame that changed the
// save file, or a file at the top of the save folder (the family's), this asks the page to
// copy the folder back to IndexedDB.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backends/sdl/SdlBackend.hpp"

namespace zorva {

class WebBackend : public SdlBackend {
  public:
    WebBackend(Vec2 canvas, WindowOptions options, RendererConfig config);

    void GatherInput(Input& input) override;
    void Present(Engine& engine) override;
    std::string DefaultPersistentDir() const override { return kSaveDir; }

    // From the page: the browser's back gesture, and the second data package in place.
    void PageBack() { pageBack_ = true; }
    void LaterDataLoaded() { laterData_ = true; }

    static constexpr const char* kSaveDir = "/save";

  private:
    // Scenes the first data package carries everything for.
    bool InFirstPackage(const std::string& scene) const;
    void SyncSaveIfChanged(const Engine& engine);
    // A digest of the bytes of the regular files at the top of the save folder.
    std::string TopFilesDigest() const;
    static constexpr double kFamilyLookSeconds = 0.5;  // real seconds between digests
    static constexpr uint64_t kMostDigestBytes = 256 * 1024;

    std::vector<std::string> firstScenes_;
    bool pageBack_ = false;
    bool laterData_ = false;
    bool presented_ = false;
    bool waiting_ = false;     // a scene is held until the rest of the data arrives
    uint64_t shownScene_ = 0;  // the engine's scene serial at the last frame
    bool stamped_ = false;
    std::string savedStamp_;  // the save file's inode, size and time, and the family's digest
    std::string familyStamp_;
    double nextFamilyLook_ = 0;  // real seconds
};

}  // namespace zorva
