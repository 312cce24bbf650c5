// Paints a frame's DrawList into an SDL_Renderer: the canvas letterboxed into
// the renderer's output, pictures from the data folder, text in the game font,
// button looks, particle bursts. A picture that cannot be read is drawn as a
// coloured box with the object's name on it, so a missing asset shows where it
// belongs instead of failing the frame.
//
// Pictures and labels are made at the output pixel size they are shown at, so
// a still frame copies them one to one and they stay sharp on any screen; only
// what an animation is scaling is scaled as it is drawn. What is held follows
// the list's scene (PictureCache, LabelCache).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backends/sdl/DrawList.hpp"
#include "backends/sdl/LabelCache.hpp"
#include "backends/sdl/Letterbox.hpp"
#include "backends/sdl/PictureCache.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FRect;

namespace zorva {

struct RendererConfig {
    std::string dataDir;                          // pictures are named inside it
    std::vector<std::string> fontFiles;           // the first one that opens is the game font
    std::function<void(const std::string&)> log;  // told once per missing picture or font
    // Decodes pictures on its own threads; without one each is decoded as it is drawn.
    std::shared_ptr<PictureDecoder> pictures;
};

// A rectangle of output pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool operator==(const PixelRect&) const = default;
};

class Renderer {
  public:
    // The SDL_Renderer stays the caller's; it must outlive this.
    Renderer(SDL_Renderer* target, RendererConfig config);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Paints into the whole output, letterboxed; bars are black. Presenting is the caller's.
    void Paint(const DrawList& list);
    // Paints only where the list differs from the frame this renderer last painted (the
    // list's sameAs, against the frame the caller marked presented after that paint):
    // each place a changed piece covered or covers now is painted again, every piece over
    // it included, so the output ends as a whole paint would leave it. Returns those
    // places, for the caller to present; the whole output when it painted everything.
    const std::vector<PixelRect>& PaintChanges(const DrawList& list);
    // Between paints: makes the pictures the list's scene names and has not shown yet,
    // for about `seconds`; false when none are left.
    bool Warm(const DrawList& list, double seconds);
    // Whether painting the list now would wait for no picture to decode; those not
    // asked for yet are queued.
    bool Ready(const DrawList& list);
    // The output lost its textures (a reset device): everything is made again.
    void Reset();
    // The pictures a scene names, at the output pixel sizes this renderer makes them at
    // for that letterbox scale.
    static std::vector<PictureCache::Want> PicturesOf(const SceneUses& scene, float scale);
    // The letterbox of the last Paint.
    const Letterbox& letterbox() const { return box_; }
    bool hasFont() const { return labels_.hasFont(); }

    // What is held now, for tests and benchmarks.
    struct Held {
        size_t pictures = 0, pictureBytes = 0, labels = 0, labelBytes = 0, fonts = 0;
        size_t labelRenders = 0;  // labels rendered since the renderer was made
    };
    Held held() const;

  private:
    // The output pixels an item can touch, within the canvas; empty if none.
    PixelRect Bounds(const DrawItem& item);
    PixelRect TextBounds(std::string_view text, float canvasSize, float scale, Rect rect, bool wrap,
                         bool shrinkToFit);
    PixelRect ToPixels(Rect canvasRect) const;
    // Whether an item is drawn stretched: clipping a stretched copy may sample it apart
    // from the whole copy, so it is painted whole or not at all.
    bool Stretched(const DrawItem& item);
    void PaintItem(const DrawItem& item);
    void PaintWhole(const DrawList& list);
    // Follows the output's size and the list's scene: what is held changes with them.
    void Track(const DrawList& list);
    // Whether the first piece is an opaque picture over the whole canvas (a background):
    // then nothing of the background colour would show.
    bool CoveredByFirst(const DrawList& list);
    void PaintImage(const DrawItem& item);
    void PaintPlate(const DrawItem& item);
    void PaintLabel(const DrawItem& item);
    void PaintFocusRing(const DrawItem& item);
    void PaintBurst(const DrawItem& item);
    void Placeholder(const DrawItem& item, Color fill);
    void FillRect(Rect canvasRect, Color color);
    void OutlineRect(Rect canvasRect, Color color, float width);
    // Draws text centred in (or, without width, on) a canvas rectangle, at
    // `canvasSize` times `scale`.
    void DrawText(std::string_view text, float canvasSize, float scale, Rect rect, bool wrap,
                  Color color, bool shrinkToFit);
    void CopyVisible(SDL_Texture* texture, int textureW, int textureH, SDL_FRect dest);
    void LogOnce(const std::string& line);

    SDL_Renderer* target_;
    RendererConfig config_;
    Letterbox box_;
    std::vector<std::string> told_;
    PictureCache pictures_;
    LabelCache labels_;
    uint64_t scene_ = 0;   // the serial of the list's scene last followed
    float heldScale_ = 0;  // the letterbox scale what is held was made for
    // The last paint: each item's bounds, and the output it was made for.
    std::vector<PixelRect> bounds_, nextBounds_;
    std::vector<PixelRect> changes_;
    int paintedW_ = 0, paintedH_ = 0;
    bool painted_ = false;
};

}  // namespace zorva
