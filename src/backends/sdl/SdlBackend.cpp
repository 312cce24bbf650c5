#include "backends/sdl/SdlBackend.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>
#include <utility>

#include "backends/sdl/SoftwareDisplay.hpp"
#include "core/ClipFile.hpp"
#include "core/Utf8.hpp"

namespace zorva {

namespace {
constexpr double kFrameTarget = 1.0 / 60;  // the loop's own cap where vsync does not hold it
constexpr float kWindowShare = 0.85f;      // of the display a new window takes at most
constexpr int kMinWindowWidth = 320, kMinWindowHeight = 180;
// The end of a frame that making pictures for later leaves free: the largest picture
// takes about this long, so one begun just in time still ends within the frame.
constexpr double kWarmMargin = 0.010;  // seconds
// A scene that has just opened is shown once the pictures it shows have been decoded,
// so that no frame waits for them; the one before stays on screen meanwhile, for at
// most this long.
constexpr double kMostOpeningWait = 0.25;  // seconds

std::runtime_error SdlError(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}
}  // namespace

SdlBackend::SdlBackend(Vec2 canvas, const WindowOptions& options, RendererConfig config)
    : canvas_(canvas), config_(std::move(config)), pace_(options.pace) {
    // Touches arrive as touches only; the back key of a phone comes as a key.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw SdlError("cannot open a window");

    int width = static_cast<int>(canvas.x), height = static_cast<int>(canvas.y);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        float fit = std::min({1.0f, kWindowShare * static_cast<float>(usable.w) / canvas.x,
                              kWindowShare * static_cast<float>(usable.h) / canvas.y});
        width = std::max(kMinWindowWidth, static_cast<int>(canvas.x * fit));
        height = std::max(kMinWindowHeight, static_cast<int>(canvas.y * fit));
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw SdlError("cannot open a window");
    }
    SDL_SetWindowMinimumSize(window_, kMinWindowWidth, kMinWindowHeight);
    // Letters come as the text the keyboard types (its layout, Shift, dead keys, compose);
    // where typing would open a screen keyboard over the game, keys are read as keys.
    if (!SDL_HasScreenKeyboardSupport()) SDL_StartTextInput();
    pictures_ = std::make_shared<PictureDecoder>(config_.dataDir, PictureDecoder::DefaultWorkers());
}

void SdlBackend::StartDrawing(const Engine* engine) {
    if (target_) return;
    if (engine && pictures_) {
        // The first scene's pictures decode while the graphics driver starts, at the
        // sizes the renderer will ask for.
        list_.Build(*engine);
        int w = 0, h = 0;
        OutputSize(w, h);
        Letterbox box = Letterbox::Fit(canvas_, static_cast<float>(w), static_cast<float>(h));
        for (const PictureCache::Want& want : Renderer::PicturesOf(list_.scene(), box.scale))
            pictures_->Want({want.name, want.width, want.height});
    }
    // SDL's software renderer draws into the window's own shared memory, not through a
    // hidden OpenGL window it would otherwise make to judge the driver.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (DrawsInSoftwareAnyway(window_)) {
        target_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (target_) Emit("drawing in software: the display has no graphics hardware");
    }
    if (!target_)
        target_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!target_) target_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!target_) throw SdlError("cannot draw into the window");
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(target_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    // Making it may have shown, hidden or remade the window; nothing was on it yet, and the
    // first frame paints all of it.
    SDL_FlushEvent(SDL_WINDOWEVENT);
    RendererConfig drawing = config_;
    drawing.pictures = pictures_;
    renderer_ = std::make_unique<Renderer>(target_, std::move(drawing));
}

void SdlBackend::OutputSize(int& w, int& h) const {
    if (target_)
        SDL_GetRendererOutputSize(target_, &w, &h);
    else
        SDL_GetWindowSizeInPixels(window_, &w, &h);
}

SdlBackend::~SdlBackend() {
    screenshots_.reset();
    renderer_.reset();
    pictures_.reset();
    if (target_) SDL_DestroyRenderer(target_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlBackend::StartAudio(bool muteAll) {
    std::string why;
    if (!audio_.Open(why)) {
        Emit("no audio device (" + why + "): the game runs silent");
        return;
    }
    audio_.MuteAll(muteAll);
}

AudioDevice& SdlBackend::Audio() {
    if (audio_.isOpen()) return audio_;
    return silent_;
}

std::optional<AudioClip> SdlBackend::LoadClip(const std::string& path, std::string& why) {
    if (audio_.isOpen()) return audio_.Load(path, why);
    ClipLength length = ClipFileLength(path);
    if (!length.seconds) {
        why = length.error;
        return std::nullopt;
    }
    AudioClip clip;
    clip.length = *length.seconds;
    return clip;
}

std::string SdlBackend::Platform() const { return SDL_GetPlatform(); }

std::string SdlBackend::DefaultPersistentDir() const {
    if (userDir_.empty()) userDir_ = UserDataDir();
    return userDir_;
}

double SdlBackend::FrameDuration() {
    uint64_t now = SDL_GetPerformanceCounter();
    double seconds = frameStart_ ? static_cast<double>(now - frameStart_) /
                                       static_cast<double>(SDL_GetPerformanceFrequency())
                                 : kFrameTarget;
    frameStart_ = now;
    return seconds;
}

Letterbox SdlBackend::CurrentBox() const {
    int w = 0, h = 0;
    OutputSize(w, h);
    return Letterbox::Fit(canvas_, static_cast<float>(w), static_cast<float>(h));
}

Vec2 SdlBackend::WindowToCanvas(float x, float y) const {
    // Mouse positions come in window points; a HiDPI output has more pixels than points.
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    OutputSize(ow, oh);
    float sx = ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1;
    float sy = wh > 0 ? static_cast<float>(oh) / static_cast<float>(wh) : 1;
    return CurrentBox().ToCanvas({x * sx, y * sy});
}

Vec2 SdlBackend::NormalToCanvas(float x, float y) const {
    int ow = 0, oh = 0;
    OutputSize(ow, oh);
    return CurrentBox().ToCanvas({x * static_cast<float>(ow), y * static_cast<float>(oh)});
}

void SdlBackend::InjectTap(Vec2 at) {
    int index = touches_.FreeIndex();
    touches_.Begin(index, at);
    touches_.End(index);
}

void SdlBackend::InjectClick(Vec2 at) {
    mouse_.push_back({true, at});
    mouse_.push_back({false, at});
}

void SdlBackend::GatherInput(Input& input) {
    if (audio_.isOpen()) audio_.StartDecodedVoices();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                close_ = true;
                break;
            case SDL_WINDOWEVENT:
                WindowEvent(e);
                break;
            case SDL_RENDER_DEVICE_RESET:
                if (renderer_) renderer_->Reset();
                list_.ForgetPresented();
                break;
            case SDL_RENDER_TARGETS_RESET:
                list_.ForgetPresented();
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
                    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                }
                KeyDown(e.key);
                break;
            case SDL_KEYUP:
                if (e.key.keysym.sym == SDLK_AC_BACK || e.key.keysym.sym == SDLK_ESCAPE)
                    back_ = true;
                textHeld_ = false;
                break;
            case SDL_TEXTINPUT:
                if (!textHeld_) TypeText(e.text.text);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    pointer_ = WindowToCanvas(static_cast<float>(e.motion.x),
                                              static_cast<float>(e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    mouse_.push_back({e.type == SDL_MOUSEBUTTONDOWN,
                                      WindowToCanvas(static_cast<float>(e.button.x),
                                                     static_cast<float>(e.button.y))});
                break;
            case SDL_DROPFILE:
            case SDL_DROPTEXT:
                // SDL hands over the memory of what was dropped; only a file is taken.
                if (e.type == SDL_DROPFILE && e.drop.file) dropped_.emplace_back(e.drop.file);
                SDL_free(e.drop.file);
                break;
            case SDL_FINGERDOWN: {
                int index = touches_.FreeIndex();
                fingers_[e.tfinger.fingerId] = index;
                touches_.Begin(index, NormalToCanvas(e.tfinger.x, e.tfinger.y));
                break;
            }
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                auto it = fingers_.find(e.tfinger.fingerId);
                if (it == fingers_.end()) break;
                touches_.Move(it->second, NormalToCanvas(e.tfinger.x, e.tfinger.y));
                if (e.type == SDL_FINGERUP) {
                    touches_.End(it->second);
                    fingers_.erase(it);
                }
                break;
            }
            default:
                break;
        }
    }

    touches_.Emit(input.touches);
    // One press or release a frame, so a quick click is a down and then an up.
    if (!mouse_.empty()) {
        MouseChange change = mouse_.front();
        mouse_.pop_front();
        pointer_ = change.at;
        input.mouseDown = change.down;
        input.mouseUp = !change.down;
        mouseHeld_ = change.down;
    }
    input.pointer = pointer_;
    input.mouseHeld = mouseHeld_;
    input.backReleased = back_;
    back_ = false;
    input.typed = std::move(typed_);
    typed_.clear();
    input.erased = std::exchange(erased_, 0);
    input.focusKeys = std::move(focusKeys_);
    focusKeys_.clear();
    input.dropped = std::move(dropped_);
    dropped_.clear();
}

// A key that writes a character types what the keyboard's text input makes of it (the
// SDL_TEXTINPUT that follows its key down): by the layout, with Shift, after a dead key or
// through compose, "a", "A", "é"; which letter it types is the game's to say. Without text
// input a key types its keycode's character, its meaning in the layout unshifted. A held
// key's repeats move the focus on but type once, and a command (Ctrl, Alt, the logo key;
// not AltGr, which types letters) types nothing. Space presses the focused button.
void SdlBackend::KeyDown(const SDL_KeyboardEvent& key) {
    SDL_Keycode sym = key.keysym.sym;
    const Uint16 mod = key.keysym.mod;
    const bool altGr = mod & (KMOD_RALT | KMOD_MODE);  // Ctrl with it is AltGr on Windows
    const bool command = (mod & (KMOD_GUI | KMOD_LALT)) || ((mod & KMOD_CTRL) && !altGr);
    bool writes = sym > SDLK_SPACE && sym != SDLK_DELETE && !(sym & SDLK_SCANCODE_MASK) &&
                  !(sym >= 0x80 && sym < 0xa0);
    if (writes) {
        if (SDL_IsTextInputActive())
            textHeld_ = command || key.repeat;
        else if (!command && !key.repeat)
            typed_ += Utf8(static_cast<char32_t>(sym));
        return;
    }
    switch (sym) {
        case SDLK_BACKSPACE:
            ++erased_;
            break;
        case SDLK_TAB:
            focusKeys_.push_back(key.keysym.mod & KMOD_SHIFT ? FocusKey::Previous : FocusKey::Next);
            break;
        case SDLK_LEFT:
            focusKeys_.push_back(FocusKey::Left);
            break;
        case SDLK_RIGHT:
            focusKeys_.push_back(FocusKey::Right);
            break;
        case SDLK_UP:
            focusKeys_.push_back(FocusKey::Up);
            break;
        case SDLK_DOWN:
            focusKeys_.push_back(FocusKey::Down);
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (!key.repeat) focusKeys_.push_back(FocusKey::Enter);
            break;
        case SDLK_SPACE:
            if (!key.repeat) focusKeys_.push_back(FocusKey::Press);
            break;
        default:
            break;
    }
}

// Each character of the text typed, but spaces and controls: Space is a focus key, and the
// rest types no letter.
void SdlBackend::TypeText(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const size_t length = Utf8Length(text, at);
        if (length == 0) return;  // SDL's text is UTF-8; anything else is dropped whole
        const char32_t c = Utf8At(text, at, length);
        if (c > U' ' && !UnsafeToShow(c)) typed_ += text.substr(at, length);
        at += length;
    }
}

void SdlBackend::WindowEvent(const SDL_Event& e) {
    switch (e.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            // What the window showed may be gone or out of place: paint it again.
            list_.ForgetPresented();
            break;
        default:
            break;
    }
}

void SdlBackend::Present(Engine& engine) {
    StartDrawing(nullptr);
    list_.Build(engine);
    int w = 0, h = 0;
    OutputSize(w, h);
    if (w != outputWidth_ || h != outputHeight_) list_.ForgetPresented();
    uint64_t scene = list_.scene().serial;
    if (scene != openedScene_) {
        openedScene_ = scene;
        openedAt_ = SDL_GetPerformanceCounter();
    }
    bool waiting = scene != shownScene_ && presents_ > 0 &&
                   SecondsSince(openedAt_) < kMostOpeningWait && !renderer_->Ready(list_);
    if (list_.changed() && !waiting) {
        shownScene_ = scene;
        if (software_) {
            // The renderer draws into the window's own pixels, which keep the last frame:
            // only the places that changed are painted and sent to the display.
            const std::vector<PixelRect>& changes = renderer_->PaintChanges(list_);
            SDL_RenderFlush(target_);
            rects_.clear();
            for (const PixelRect& r : changes)
                rects_.push_back({r.x, r.y, r.w, r.h});
            if (SDL_UpdateWindowSurfaceRects(window_, rects_.data(),
                                             static_cast<int>(rects_.size())) != 0)
                SDL_RenderPresent(target_);
        } else {
            renderer_->Paint(list_);
            SDL_RenderPresent(target_);
        }
        list_.MarkPresented();
        outputWidth_ = w;
        outputHeight_ = h;
        ++presents_;
    }
    // A frame with time to spare makes the pictures the scene will show later.
    double spare = kFrameTarget - Elapsed() - kWarmMargin;
    picturesPending_ = waiting || spare <= 0 || renderer_->Warm(list_, spare);
    if (kFrameTarget - Elapsed() > kWarmMargin) freed_.AfterScene(list_);
    if (pace_) Pace();
}

double SdlBackend::Elapsed() const { return SecondsSince(frameStart_); }

double SdlBackend::SecondsSince(uint64_t counter) {
    return static_cast<double>(SDL_GetPerformanceCounter() - counter) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlBackend::Pace() {
    // With vsync a present has already waited for the display; this sleeps out the rest,
    // and the whole frame when nothing was presented. Deadlines a frame apart keep the
    // steps at 60 a second however late each sleep wakes.
    auto now = std::chrono::steady_clock::now();
    deadline_ += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(kFrameTarget));
    if (deadline_ <= now) {
        deadline_ = now;  // a frame that ran long: the next one counts from here
        return;
    }
    std::this_thread::sleep_until(deadline_);
}

bool SdlBackend::Screenshot(const Engine& engine, const std::string& path, std::string& error) {
    try {
        if (!screenshots_)
            screenshots_ = std::make_unique<Offscreen>(static_cast<int>(canvas_.x),
                                                       static_cast<int>(canvas_.y), config_);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    list_.Build(engine);
    screenshots_->Paint(list_);
    return screenshots_->SavePng(path, error);
}

}  // namespace zorva
