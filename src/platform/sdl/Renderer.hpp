// Paints a frame's DrawList into an SDL_Renderer: the canvas letterboxed into
// the renderer's output, pictures from the data folder, text in the game font,
// button looks, particle bursts. A picture that cannot be read is drawn as a
// coloured box with the object's name on it, so a missing asset shows where it
// belongs instead of failing the frame.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/DrawList.hpp"
#include "platform/sdl/Letterbox.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace zorva {

struct RendererConfig {
    std::string dataDir;                          // pictures are named inside it
    std::vector<std::string> fontFiles;           // the first one that opens is the game font
    std::function<void(const std::string&)> log;  // told once per missing picture or font
};

class Renderer {
  public:
    // The SDL_Renderer stays the caller's; it must outlive this.
    Renderer(SDL_Renderer* target, RendererConfig config);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Paints into the whole output, letterboxed; bars are black. Presenting is the caller's.
    void Paint(const DrawList& list);
    // The letterbox of the last Paint.
    const Letterbox& letterbox() const { return box_; }
    bool hasFont() const { return !fontBytes_.empty(); }

  private:
    struct Texture;
    struct TextKey {
        std::string text;
        int size;
        int wrap;
        auto operator<=>(const TextKey&) const = default;
    };
    struct TextEntry;

    void PaintImage(const DrawItem& item);
    void PaintPlate(const DrawItem& item);
    void PaintLabel(const DrawItem& item);
    void PaintBurst(const DrawItem& item);
    void Placeholder(const DrawItem& item, Color fill);
    void FillRect(Rect canvasRect, Color color);
    void OutlineRect(Rect canvasRect, Color color);
    // Draws text centred in (or, without width, on) a canvas rectangle.
    void DrawText(std::string_view text, float canvasSize, Rect rect, bool wrap, Color color,
                  bool shrinkToFit);
    SDL_Texture* Image(const std::string& name);
    _TTF_Font* Font(int pixels);
    TextEntry* TextTexture(std::string_view text, int pixels, int wrapPixels);
    void LogOnce(const std::string& line);

    SDL_Renderer* target_;
    RendererConfig config_;
    Letterbox box_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> images_;
    std::vector<uint8_t> fontBytes_;
    std::map<int, _TTF_Font*> fonts_;
    std::map<TextKey, std::unique_ptr<TextEntry>> texts_;
    uint64_t paints_ = 0;
    std::vector<std::string> told_;
    bool ttfReady_ = false;
};

}  // namespace zorva
