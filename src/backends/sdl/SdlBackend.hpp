// The window backend: a resizable window (or the whole screen) showing the
// logical canvas letterboxed at the display's full resolution, touches, the
// left mouse button and the back key mapped onto the canvas, sound through
// SDL_mixer, frames paced by vsync where it works and by the loop otherwise.
// A frame that shows nothing new (the draw list says so, and the window was
// neither resized nor exposed) is neither painted nor presented: the loop
// sleeps out the frame instead, and spends it making pictures for later.
// Drawing in software, a frame that does show something new paints and sends
// to the display only the places that changed.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backends/headless/HeadlessBackend.hpp"
#include "backends/sdl/DrawList.hpp"
#include "backends/sdl/Drivable.hpp"
#include "backends/sdl/FreedMemory.hpp"
#include "backends/sdl/Letterbox.hpp"
#include "backends/sdl/Offscreen.hpp"
#include "backends/sdl/Renderer.hpp"
#include "backends/sdl/SdlAudio.hpp"
#include "backends/sdl/SdlCapture.hpp"
#include "engine/Backend.hpp"

struct SDL_Window;
struct SDL_Rect;
union SDL_Event;
struct SDL_KeyboardEvent;

namespace zorva {

struct WindowOptions {
    bool fullscreen = false;
    std::string title = "Zorva";
    bool pace = true;  // false where the caller's frame callback already keeps the frames
};

class SdlBackend : public Backend, public Drivable {
  public:
    // Throws std::runtime_error when no window can be opened.
    SdlBackend(Vec2 canvas, const WindowOptions& options, RendererConfig config);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Opens the sound device; without one the game runs silent and says so once.
    void StartAudio(bool muteAll);
    // Makes what drawing needs, if the first Present has not; throws std::runtime_error
    // when the window cannot be drawn into. With the engine, its scene's pictures begin
    // to decode first, while the graphics driver starts.
    void StartDrawing(const Engine* engine);

    double FrameDuration() override;
    void GatherInput(Input& input) override;
    Vec2 ScreenSize() const override { return canvas_; }
    void Present(Engine& engine) override;
    AudioDevice& Audio() override;
    AudioCapture* Capture() override { return &capture_; }
    std::optional<AudioClip> LoadClip(const std::string& path, std::string& why) override;
    void Log(std::string_view line) override { Emit(line); }
    std::string Platform() const override;
    std::string DefaultPersistentDir() const override;

    void InjectTap(Vec2 at) override;
    void InjectClick(Vec2 at) override;
    void InjectPress(Vec2 at) override { touches_.Begin(kHeldTouch, at); }
    void InjectRelease() override { touches_.End(kHeldTouch); }
    void InjectBack() override { back_ = true; }
    void InjectKey(const std::string& key) override { typed_ += key; }
    void InjectErase() override { ++erased_; }
    void InjectFocusKey(FocusKey key) override { focusKeys_.push_back(key); }
    void InjectDrop(const std::string& path) override { dropped_.push_back(path); }
    bool Screenshot(const Engine& engine, const std::string& path, std::string& error) override;
    bool closeRequested() const override { return close_; }

    // How many frames were painted and presented.
    uint64_t presents() const { return presents_; }
    // A sound that ends is playing, or waits for its clip (SdlAudio::AnyEndingSound).
    bool SoundEnding(double now) { return audio_.isOpen() && audio_.AnyEndingSound(now); }
    // The last frame held a new scene back for its pictures, or left pictures to decode.
    bool picturesPending() const { return picturesPending_; }
    SDL_Window* window() const { return window_; }

  private:
    struct MouseChange {
        bool down;
        Vec2 at;
    };
    Vec2 WindowToCanvas(float x, float y) const;
    Vec2 NormalToCanvas(float x, float y) const;
    Letterbox CurrentBox() const;
    void OutputSize(int& w, int& h) const;  // pixels drawn into
    void KeyDown(const SDL_KeyboardEvent& key);
    void TypeText(std::string_view text);
    void WindowEvent(const SDL_Event& e);
    double Elapsed() const;                        // seconds since the frame began
    static double SecondsSince(uint64_t counter);  // of SDL's performance counter
    void Pace();

    Vec2 canvas_;
    RendererConfig config_;
    bool picturesPending_ = false;
    SdlAudio audio_;
    HeadlessAudio silent_;
    SdlCapture capture_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* target_ = nullptr;
    std::shared_ptr<PictureDecoder> pictures_;  // before the renderer, which shares it
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Offscreen> screenshots_;
    DrawList list_;
    TouchTracker touches_;
    std::map<int64_t, int> fingers_;  // SDL finger id to touch index
    std::deque<MouseChange> mouse_;   // one change reaches each frame
    Vec2 pointer_;
    bool mouseHeld_ = false;
    bool back_ = false;
    std::string typed_;                 // the characters typed since the last frame
    bool textHeld_ = false;             // the text of the key down now is not typed
    int erased_ = 0;                    // Backspace presses since the last frame
    std::vector<FocusKey> focusKeys_;   // focus keys pressed since the last frame
    std::vector<std::string> dropped_;  // files dropped since the last frame
    bool close_ = false;
    bool pace_ = true;
    uint64_t frameStart_ = 0;
    std::chrono::steady_clock::time_point deadline_;  // when the frame being paced ends
    uint64_t presents_ = 0;
    bool software_ = false;        // drawing into the window's surface, by the processor
    std::vector<SDL_Rect> rects_;  // the places the last present sent
    uint64_t openedScene_ = 0, shownScene_ = 0;  // draw-list scene serials
    uint64_t openedAt_ = 0;                      // when the newest scene was first built
    FreedMemory freed_;
    int outputWidth_ = 0, outputHeight_ = 0;  // of the last present
    mutable std::string userDir_;
};

}  // namespace zorva
