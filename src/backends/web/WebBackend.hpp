// The browser backend: the SDL window backend drawing into the page's canvas, paced by the
// browser's frame callback, with the save folder kept in IndexedDB and the page's own input
// (the back gesture) and loading state joined in. The page script (page/zorva-page.js) mounts
// the save folder and fills it before the game starts; after each frame in which the game
// wrote a file there for good (FilesCommitted: a save, a family's or a history's commit),
// this asks the page to copy the folder back to IndexedDB.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "backends/sdl/SdlBackend.hpp"
#include "backends/web/WebCapture.hpp"

namespace zorva {

class WebBackend : public SdlBackend {
  public:
    WebBackend(Vec2 canvas, WindowOptions options, RendererConfig config);

    void GatherInput(Input& input) override;
    void Present(Engine& engine) override;
    std::string DefaultPersistentDir() const override { return kSaveDir; }
    // The page's microphone (WebCapture), not SDL's, which is silent about a refusal.
    AudioCapture* Capture() override { return &capture_; }
    void FilesCommitted() override { committed_ = true; }
    void SpareWorkLeft(bool left) override { spareWork_ = left; }

    // From the page: the browser's back gesture, and the second data package in place.
    void PageBack() { pageBack_ = true; }
    void LaterDataLoaded() { laterData_ = true; }

    // Frames in a row that took no input, showed nothing new and played no sound the game
    // may wait for. After enough of them the page's loop may rest: its frames come seldom
    // until input wakes it (Woken), or until one of them shows something again.
    bool Still() const { return stillFrames_ >= kStillFramesBeforeRest; }
    void Woken() { stillFrames_ = 0; }
    static constexpr int kStillFramesBeforeRest = 30;

    static constexpr const char* kSaveDir = "/save";

  private:
    WebCapture capture_;
    // Scenes the first data package carries everything for.
    bool InFirstPackage(const std::string& scene) const;

    std::vector<std::string> firstScenes_;
    int stillFrames_ = 0;
    bool spareWork_ = false;
    bool quietInput_ = false;  // the frame's input held nothing
    bool pageBack_ = false;
    bool laterData_ = false;
    bool presented_ = false;
    bool waiting_ = false;     // a scene is held until the rest of the data arrives
    uint64_t shownScene_ = 0;  // the engine's scene serial at the last frame
    // A file was written since the page was last asked for a copy.
    std::atomic<bool> committed_{false};
};

}  // namespace zorva
