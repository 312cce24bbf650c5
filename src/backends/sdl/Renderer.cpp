/*
 * Turns a DrawList into SDL draw calls, either for the whole output or just for the rectangles
 * that differ from the last paint. Paint, PaintChanges, Warm and Ready all go through Track first,
 * which refits the letterbox in box_ and tells both caches what the scene needs; the rest of the
 * code reads box_ and relies on that. Paint and PaintChanges leave each item's pixel bounds in
 * bounds_, and the next PaintChanges looks items up there by their old index. Bounds, TextBounds
 * and Stretched repeat the placement arithmetic of the painting methods, so the two sides have to
 * change together.
 */
#include "backends/sdl/Renderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace zorva {

namespace {

constexpr float kPlaceholderLabel = 0.6f;  // of the box's height
// Canvas pixels. The cap takes over for boxes taller than about 267, where 0.6 of the height
// passes 160.
constexpr float kMaxPlaceholderLabel = 160;
constexpr Color kPlate{0.28f, 0.56f, 0.92f, 1};
constexpr Color kPlateEdge{0.14f, 0.33f, 0.66f, 1};
constexpr float kPlateEdgeWidth = 3;  // canvas pixels
constexpr float kPressedDrop = 2;     // canvas pixels a held button sinks
// Multiplies red, green and blue; alpha stays as it was.
constexpr float kPressedShade = 0.75f;
// How far a disabled colour moves towards its own luminance: 0 leaves it alone, 1 makes it fully
// grey.
constexpr float kDisabledGrey = 0.6f;
constexpr float kDisabledFade = 0.5f;
constexpr int kBurstParticles = 28;
constexpr float kBurstSpeed = 140, kBurstSpeedSpread = 160;  // canvas pixels a second
constexpr float kBurstGravity = 260;                         // canvas pixels a second squared
// Canvas pixels a side at the start, before each bit's own factor of 0.7 to 1.3. Bounds counts on
// that 1.3 as the upper limit.
constexpr float kBurstSize = 10;
constexpr Color kBurstColors[] = {
    {1.0f, 0.80f, 0.20f, 1},  {1.0f, 0.42f, 0.42f, 1}, {0.36f, 0.80f, 1.0f, 1},
    {0.55f, 0.90f, 0.45f, 1}, {0.85f, 0.55f, 1.0f, 1},
};

// Rounds to nearest after clamping, so 0.5 gives 128 and values above 1 stay at 255 instead of
// wrapping round.
Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }

// Unsigned arithmetic wraps, and each byte goes through uint8_t so that signed and unsigned char
// hash alike. Passing an earlier hash as the seed continues it, as PaintBurst does to mix a bit's
// number into its object's name. An empty string returns the seed.
uint32_t Hash(std::string_view s, uint32_t seed = 2166136261u) {
    uint32_t h = seed;
    for (char c : s) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return h;
}

// Stays below 1, since the remainder is at most 10006; Pastel needs that to keep its hue below 6.
float Unit(uint32_t h) { return static_cast<float>(h % 10007) / 10007.0f; }

// The weights add up to 1, so a grey keeps its own value.
float Luminance(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Disabled pulls each channel towards the luminance and halves alpha: opaque red (1, 0, 0) has
// luminance 0.3 and becomes (0.58, 0.18, 0.18) at alpha 0.5.
Color WithLook(Color c, Look look) {
    if (look == Look::Pressed)
        return {c.r * kPressedShade, c.g * kPressedShade, c.b * kPressedShade, c.a};
    if (look == Look::Disabled) {
        float l = Luminance(c);
        auto grey = [&](float v) { return v + (l - v) * kDisabledGrey; };
        return {grey(c.r), grey(c.g), grey(c.b), c.a * kDisabledFade};
    }
    return c;
}

// A soft colour of its own for every missing picture, so neighbours tell apart.
Color Pastel(std::string_view name) {
    // The whole part of the hue picks one of six sectors and the fraction blends inside it. Hue
    // 1.25 is sector 1 with f 0.25, so down is 0.8675 and the colour is (0.8675, 0.95, 0.62).
    float hue = Unit(Hash(name)) * 6;
    float f = hue - std::floor(hue);
    float lo = 0.62f, hi = 0.95f;
    // One rises as the other falls, so neighbouring sectors meet in the same colour: case 0 ends
    // with up near hi, where case 1 starts with down at hi.
    float up = lo + (hi - lo) * f, down = hi - (hi - lo) * f;
    switch (static_cast<int>(hue) % 6) {
        case 0:
            return {hi, up, lo, 1};
        case 1:
            return {down, hi, lo, 1};
        case 2:
            return {lo, hi, up, 1};
        case 3:
            return {lo, down, hi, 1};
        case 4:
            return {up, lo, hi, 1};
        default:
            return {hi, lo, down, 1};
    }
}

// The one rounding from canvas lengths to cache sizes. What Track announces and what painting asks
// for both go through it, or they would name different sizes. Short lengths can round to 0, which
// callers check for or raise to 1.
int Pixels(float canvasLength, float scale) {
    return static_cast<int>(std::lround(canvasLength * scale));
}

}  // namespace

// Both caches get callbacks that capture this, so the renderer must stay at one address. They are
// declared after config_ and told_, which are therefore ready before either cache can log; config_
// is read here because the parameter has been moved from.
Renderer::Renderer(SDL_Renderer* target, RendererConfig config)
    : target_(target),
      config_(std::move(config)),
      pictures_(
          target, config_.dataDir,
          [this](const std::string& name) {
              LogOnce("cannot read picture \"" + name + "\": drawn as a box");
          },
          config_.pictures),
      labels_(target, config_.fontFiles, [this](const std::string& line) { LogOnce(line); }) {}

Renderer::Held Renderer::held() const {
    return {pictures_.count(), pictures_.bytes(), labels_.count(),
            labels_.bytes(),   labels_.fonts(),   labels_.renders()};
}

void Renderer::Reset() {
    pictures_.Clear();
    labels_.Clear();
    // Zero differs from any scale in real use, so the next Track follows the scene again even
    // though its serial has not changed.
    heldScale_ = 0;
}

void Renderer::Track(const DrawList& list) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(target_, &w, &h);
    box_ = Letterbox::Fit(list.canvas, static_cast<float>(w), static_cast<float>(h));
    // An exact comparison is enough: the same canvas and output give the same scale. The first
    // Track finds heldScale_ at 0 and so counts as a resize.
    bool resized = box_.scale != heldScale_;
    if (resized) {
        // Made for another output size: they would now be scaled as they are drawn.
        pictures_.Clear();
        labels_.Clear();
        heldScale_ = box_.scale;
    }
    const SceneUses& scene = list.scene();
    // Makes repeated calls within a frame cheap, as when PaintChanges falls back to Paint. The
    // serial stands for the scene's contents, so a changed list of uses needs a new serial to be
    // noticed.
    if (!resized && scene.serial == scene_) return;
    scene_ = scene.serial;
    pictures_.Keep(PicturesOf(scene, box_.scale));
    std::vector<LabelCache::Want> labels;
    labels.reserve(scene.labels.size());
    // A wrap of 0 means no wrapping, so a positive width that rounds to 0 is raised to 1 to stay
    // wrapped. DrawText works out its wrap width by the same rule.
    for (const LabelUse& use : scene.labels)
        labels.push_back({use.text, Pixels(use.fontSize, box_.scale),
                          use.wrap > 0 ? std::max(1, Pixels(use.wrap, box_.scale)) : 0});
    labels_.Keep(labels);
}

std::vector<PictureCache::Want> Renderer::PicturesOf(const SceneUses& scene, float scale) {
    std::vector<PictureCache::Want> pictures;
    pictures.reserve(scene.pictures.size());
    // Width and height are rounded separately, just as PaintImage does for an item at scale 1.
    for (const PictureUse& use : scene.pictures)
        pictures.push_back({use.image, Pixels(use.size.x, scale), Pixels(use.size.y, scale)});
    return pictures;
}

bool Renderer::Ready(const DrawList& list) {
    Track(list);
    // Every one is asked about, so that all of them decode at once, before the pictures
    // the scene shows later.
    std::vector<PictureCache::Want> shown;
    for (const DrawItem& item : list.items()) {
        // These items paint no picture, and a scale of 0 would divide by zero below.
        if (item.kind != DrawItem::Kind::Image || !item.image || item.scale <= 0) continue;
        // Dividing by the item's scale undoes its animation: a picture 150 wide at scale 1.5 is
        // asked for at 100 canvas pixels, so one decoded size serves the whole animation.
        int w = Pixels(item.rect.w / item.scale, box_.scale);
        int h = Pixels(item.rect.h / item.scale, box_.scale);
        if (w > 0 && h > 0) shown.push_back({*item.image, w, h});
    }
    return pictures_.Ready(shown);
}

bool Renderer::Warm(const DrawList& list, double seconds) {
    // Tracking comes first so that the cache warms pictures for this scene at the current output
    // size.
    Track(list);
    return pictures_.Warm(seconds);
}

void Renderer::LogOnce(const std::string& line) {
    if (std::find(told_.begin(), told_.end(), line) != told_.end()) return;
    // Remembered before logging and even when no log is set. Reset does not clear the list, so a
    // line is told once in the renderer's lifetime.
    told_.push_back(line);
    if (config_.log) config_.log(line);
}

void Renderer::Paint(const DrawList& list) {
    Track(list);
    PaintWhole(list);
    // Entry i belongs to item i of this list; the next list's sameAs refers back to these
    // positions. Measured after painting, with the same cache lookups that decide between a
    // picture and its placeholder.
    bounds_.resize(list.items().size());
    for (size_t i = 0; i < list.items().size(); ++i)
        bounds_[i] = Bounds(list.items()[i]);
    SDL_GetRendererOutputSize(target_, &paintedW_, &paintedH_);
    painted_ = true;
}

void Renderer::PaintWhole(const DrawList& list) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(target_, &w, &h);

    // Clipping left on by an earlier user of the target would cut the bars.
    SDL_RenderSetClipRect(target_, nullptr);
    Vec2 extent = box_.extent();
    // The offset is truncated and the extent rounded. ToPixels clamps to the same edges, so a
    // change to either rounding has to be made in both.
    SDL_Rect view{static_cast<int>(box_.offset.x), static_cast<int>(box_.offset.y),
                  static_cast<int>(std::lround(extent.x)), static_cast<int>(std::lround(extent.y))};
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    // Only the bars are cleared: the canvas is filled with the background right after.
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    // Top, bottom, left, right; the side bars span just the view's height so that no pixel is
    // filled twice. With a 1920 by 1080 view at y 60 in a 1920 by 1200 output, the top and bottom
    // bars are 60 high and the side bars have no width and are skipped.
    SDL_Rect bars[] = {{0, 0, w, view.y},
                       {0, view.y + view.h, w, h - view.y - view.h},
                       {0, view.y, view.x, view.h},
                       {view.x + view.w, view.y, w - view.x - view.w, view.h}};
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(target_, &bar);
    // Keeps items that reach past the canvas off the bars.
    SDL_RenderSetClipRect(target_, &view);
    if (!CoveredByFirst(list)) {
        Color bg = list.background;
        // The background's alpha is ignored: this fill replaces what the last frame left.
        SDL_SetRenderDrawColor(target_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
        SDL_RenderFillRect(target_, &view);
    }
    for (const DrawItem& item : list.items())
        PaintItem(item);
    SDL_RenderSetClipRect(target_, nullptr);
    labels_.EndPaint();
}

// Bounds has a matching switch. A new kind needs a case in both, or it draws nothing and reports
// no place to repaint.
void Renderer::PaintItem(const DrawItem& item) {
    switch (item.kind) {
        case DrawItem::Kind::Image:
            PaintImage(item);
            break;
        case DrawItem::Kind::Plate:
            PaintPlate(item);
            break;
        case DrawItem::Kind::Label:
            PaintLabel(item);
            break;
        case DrawItem::Kind::Burst:
            PaintBurst(item);
            break;
        case DrawItem::Kind::FocusRing:
            PaintFocusRing(item);
            break;
    }
}

namespace {
// Rectangles that merely share an edge do not overlap: one covering x 0 to 10 and one starting at
// x 10 have no pixel in common.
bool Overlap(const PixelRect& a, const PixelRect& b) {
    return !a.empty() && !b.empty() && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
           b.y < a.y + a.h;
}
// Shared edges still count as held.
bool Holds(const PixelRect& outer, const PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}
// An empty rectangle adds nothing, wherever it lies, so a union can be built up from a default
// PixelRect. {0, 0, 10, 10} and {20, 5, 10, 10} give {0, 0, 30, 15}.
PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}
// Overlapping places become one; past a handful, one around them all.
void Merge(std::vector<PixelRect>& rects) {
    constexpr size_t kMostPlaces = 16;
    // Empty places would otherwise count towards the limit and be handed to the caller.
    std::erase_if(rects, [](const PixelRect& r) { return r.empty(); });
    // The search starts over after each merge because the grown rectangle may now reach one
    // already passed. It ends, since each merge removes a rectangle, and what remains is disjoint.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects.size() && !merged; ++i)
            for (size_t j = i + 1; j < rects.size() && !merged; ++j)
                if (Overlap(rects[i], rects[j])) {
                    rects[i] = Union(rects[i], rects[j]);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
    }
    // Each place costs a walk over all items when painting, so their number is kept bounded.
    if (rects.size() > kMostPlaces) {
        PixelRect all;
        for (const PixelRect& r : rects)
            all = Union(all, r);
        rects.assign(1, all);
    }
}
}  // namespace

// Collects the places of items that came, went or changed, then clears and repaints each place
// under a clip. The returned list is a member that the next call overwrites. It is empty when
// nothing changed.
const std::vector<PixelRect>& Renderer::PaintChanges(const DrawList& list) {
    // Past this share of the canvas, painting it all costs no more.
    constexpr double kMostChanged = 0.6;
    Track(list);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(target_, &w, &h);
    const std::vector<DrawItem>& items = list.items();
    const std::vector<size_t>& same = list.sameAs();
    changes_.clear();
    // Bounds can be reused only if they describe the frame the list was compared with: same output
    // size, one entry for each presented item, and a sameAs entry for each item now. Otherwise
    // everything is painted.
    bool whole = list.wholeChanged() || !painted_ || w != paintedW_ || h != paintedH_ ||
                 bounds_.size() != list.presentedCount() || same.size() != items.size();
    if (!whole) {
        nextBounds_.resize(items.size());
        // Marks the old items that live on unchanged. The others have gone or changed, and the
        // places they covered must be painted over.
        std::vector<bool> kept(bounds_.size(), false);
        for (size_t i = 0; i < items.size(); ++i) {
            if (same[i] != DrawList::kNew && same[i] < bounds_.size()) {
                nextBounds_[i] = bounds_[same[i]];
                kept[same[i]] = true;
            } else {
                nextBounds_[i] = Bounds(items[i]);
                changes_.push_back(nextBounds_[i]);
            }
        }
        // A changed item adds both its places: one moved from {10, 10, 50, 20} to {40, 10, 50, 20}
        // gives the new one above and the old one here, and Merge joins them into {10, 10, 80,
        // 20}.
        for (size_t i = 0; i < bounds_.size(); ++i)
            if (!kept[i]) changes_.push_back(bounds_[i]);
        Merge(changes_);
        // A stretched piece that a place cuts through widens the place to all of it.
        for (bool widened = true; widened;) {
            widened = false;
            for (size_t i = 0; i < items.size(); ++i)
                for (PixelRect& place : changes_)
                    if (Overlap(place, nextBounds_[i]) && !Holds(place, nextBounds_[i]) &&
                        Stretched(items[i])) {
                        place = Union(place, nextBounds_[i]);
                        widened = true;
                    }
            // Merging waits until the loops are done, since it erases from changes_. A widened
            // place may cut through another stretched item, so the check repeats until nothing
            // grows.
            if (widened) Merge(changes_);
        }
        // The places are disjoint after Merge, so their areas add up without counting a pixel
        // twice.
        double area = 0;
        for (const PixelRect& place : changes_)
            area += static_cast<double>(place.w) * place.h;
        Vec2 extent = box_.extent();
        whole = area > kMostChanged * static_cast<double>(extent.x) * extent.y;
    }
    if (whole) {
        // Paint records bounds_ and the output size itself, so the swap below is not needed on
        // this path.
        Paint(list);
        // The whole output rather than the canvas, since the bars were painted too.
        changes_.assign(1, PixelRect{0, 0, w, h});
        return changes_;
    }
    bool covered = CoveredByFirst(list);
    Color bg = list.background;
    for (const PixelRect& place : changes_) {
        SDL_Rect clip{place.x, place.y, place.w, place.h};
        // Items are painted in full below; the clip is what leaves pixels outside the place
        // untouched.
        SDL_RenderSetClipRect(target_, &clip);
        if (!covered) {
            SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(target_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
            SDL_RenderFillRect(target_, &clip);
        }
        // Walks the items in list order, so those that overlap stack as in a whole paint.
        for (size_t i = 0; i < items.size(); ++i)
            if (Overlap(place, nextBounds_[i])) PaintItem(items[i]);
    }
    SDL_RenderSetClipRect(target_, nullptr);
    // Labels still on screen outside the places are kept as though painted.
    for (const DrawItem& item : items)
        if (item.kind == DrawItem::Kind::Label) Bounds(item);
    labels_.EndPaint();
    // The new bounds become the ones to compare with next time, and the old vector is reused as
    // scratch space. The painted size needs no update because it was found equal above.
    std::swap(bounds_, nextBounds_);
    return changes_;
}

PixelRect Renderer::ToPixels(Rect r) const {
    // A pixel more on every side for rounding, within the canvas.
    Vec2 at = box_.ToOutput({r.x, r.y});
    Vec2 extent = box_.extent();
    auto lo = [](float v) { return static_cast<int>(std::floor(v)) - 1; };
    auto hi = [](float v) { return static_cast<int>(std::ceil(v)) + 1; };
    // Clamped to the view that PaintWhole clips to. At scale 1 without an offset, {10.2, 5, 20,
    // 10} becomes x 9 to 32 and y 4 to 16, that is {9, 4, 23, 12}.
    int x0 = std::max(lo(at.x), static_cast<int>(box_.offset.x));
    int y0 = std::max(lo(at.y), static_cast<int>(box_.offset.y));
    int x1 = std::min(hi(at.x + r.w * box_.scale),
                      static_cast<int>(box_.offset.x) + static_cast<int>(std::lround(extent.x)));
    int y1 = std::min(hi(at.y + r.h * box_.scale),
                      static_cast<int>(box_.offset.y) + static_cast<int>(std::lround(extent.y)));
    // Nothing of it lies on the canvas.
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

// Follows DrawText step by step, with the same cache lookup, fallback box and shrinking. If the
// two drift apart, PaintChanges leaves stale pixels behind or cuts text off. Colour plays no part,
// so fully faded text still has bounds.
PixelRect Renderer::TextBounds(std::string_view text, float canvasSize, float scale, Rect rect,
                               bool wrap, bool shrinkToFit) {
    int pixels = Pixels(canvasSize, box_.scale);
    if (text.empty() || pixels < 1 || scale <= 0 || box_.scale <= 0) return {};
    int wrapPixels = wrap ? std::max(1, Pixels(rect.w / scale, box_.scale)) : 0;
    const LabelCache::Label* label = labels_.Get(text, pixels, wrapPixels);
    if (!label) {
        float size = canvasSize * scale;
        float w = size * 0.6f * static_cast<float>(text.size());
        if (wrap) w = std::min(w, rect.w);
        return ToPixels(Rect::Around(rect.center(), {w, size}));
    }
    // As DrawText places it, in canvas pixels.
    auto w = static_cast<float>(label->width) * scale,
         h = static_cast<float>(label->height) * scale;
    float room = rect.w * box_.scale * 0.9f;
    if (shrinkToFit && room > 0 && w > room) {
        h *= room / w;
        w = room;
    }
    // Label sizes are output pixels; dividing by the letterbox scale returns them to canvas
    // pixels, which ToPixels expects.
    return ToPixels(Rect::Around(rect.center(), {w / box_.scale, h / box_.scale}));
}

PixelRect Renderer::Bounds(const DrawItem& item) {
    Rect r = item.rect;
    switch (item.kind) {
        case DrawItem::Kind::Image: {
            if (item.scale <= 0) return {};
            if (item.look == Look::Pressed) r.y += kPressedDrop;
            int w = Pixels(r.w / item.scale, box_.scale), h = Pixels(r.h / item.scale, box_.scale);
            // PaintImage draws nothing at such a size, not even the placeholder.
            if (w <= 0 || h <= 0) return {};
            const PictureCache::Picture* picture =
                item.image ? pictures_.Get(*item.image, w, h) : nullptr;
            if (picture) return ToPixels(r);
            // The placeholder: a box with the object's name, which may stand out of it.
            float size = std::min(r.h * kPlaceholderLabel, kMaxPlaceholderLabel);
            return Union(ToPixels(r), TextBounds(item.object->name(), size, 1, r, false, true));
        }
        case DrawItem::Kind::Plate:
            if (item.look == Look::Pressed) r.y += kPressedDrop;
            return ToPixels(r);
        case DrawItem::Kind::Label:
            return TextBounds(*item.text, item.fontSize, item.scale, r, item.wrap, false);
        case DrawItem::Kind::FocusRing:
            return ToPixels(r);
        case DrawItem::Kind::Burst: {
            // Every bit flies at most this far, falls at most this much, and is drawn from
            // its place to twice its size right and down.
            float t = std::max(0.0f, item.age);
            // At age 0.5 the reach is 150, the fall 32.5 and the bit 26, which gives a box 352
            // wide and 384.5 high starting 176 left of and above the centre.
            float reach = (kBurstSpeed + kBurstSpeedSpread) * t;
            float fall = kBurstGravity * t * t / 2;
            float bit = kBurstSize * 1.3f * 2;
            Vec2 c = r.center();
            return ToPixels({c.x - reach - bit, c.y - reach - bit, 2 * (reach + bit),
                             2 * (reach + bit) + fall});
        }
    }
    return {};
}

bool Renderer::Stretched(const DrawItem& item) {
    // A burst's bits are placed and sized in fractions of a pixel, so they count as stretched even
    // at scale 1.
    if (item.scale != 1 || item.kind == DrawItem::Kind::Burst) return true;
    if (item.kind == DrawItem::Kind::Image) {
        Rect r = item.rect;
        int w = Pixels(r.w, box_.scale), h = Pixels(r.h, box_.scale);
        const PictureCache::Picture* picture =
            item.image && w > 0 && h > 0 ? pictures_.Get(*item.image, w, h) : nullptr;
        // A placeholder's name is shrunk to fit.
        return !picture || picture->width != w || picture->height != h;
    }
    if (item.kind == DrawItem::Kind::Label) {
        int pixels = Pixels(item.fontSize, box_.scale);
        int wrapPixels = item.wrap ? std::max(1, Pixels(item.rect.w, box_.scale)) : 0;
        const LabelCache::Label* label =
            pixels >= 1 && item.text ? labels_.Get(*item.text, pixels, wrapPixels) : nullptr;
        // Drawn as a plain filled box, which a clip can cut without any resampling.
        if (!label) return false;
        int textureW = 0, textureH = 0;
        SDL_QueryTexture(label->texture, nullptr, nullptr, &textureW, &textureH);
        return label->width != textureW || label->height != textureH;
    }
    // Plates and focus rings are made of fills as well.
    return false;
}

bool Renderer::CoveredByFirst(const DrawList& list) {
    if (list.items().empty()) return false;
    const DrawItem& first = list.items().front();
    const Rect& r = first.rect;
    // Each test rules out a way for the background to show: a look other than Normal shifts or
    // fades the picture, a scale other than 1 means it is being animated, and alpha must still
    // come out as 255 after rounding.
    if (first.kind != DrawItem::Kind::Image || !first.image || first.look != Look::Normal ||
        first.scale != 1 || Byte(first.color.a) != 255 || r.x > 0 || r.y > 0 ||
        r.x + r.w < list.canvas.x || r.y + r.h < list.canvas.y)
        return false;
    const PictureCache::Picture* picture =
        pictures_.Get(*first.image, Pixels(r.w, box_.scale), Pixels(r.h, box_.scale));
    // Without a picture the placeholder would be drawn, and that is not counted as covering.
    return picture && picture->opaque;
}

void Renderer::FillRect(Rect r, Color c) {
    Vec2 at = box_.ToOutput({r.x, r.y});
    SDL_FRect dest{at.x, at.y, r.w * box_.scale, r.h * box_.scale};
    // Set on each call, because clearing leaves the target in the mode that overwrites.
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    SDL_RenderFillRectF(target_, &dest);
}

// The outline grows inward, so it never leaves the rectangle. Its thickness is capped at half of
// each side, and the side strips run between the top and bottom ones, so a translucent colour is
// not blended twice at the corners. A 100 by 4 box with width 3 gets strips 2 thick and no side
// strips.
void Renderer::OutlineRect(Rect r, Color c, float width) {
    float t = std::min({width, r.w / 2, r.h / 2});
    FillRect({r.x, r.y, r.w, t}, c);
    FillRect({r.x, r.y + r.h - t, r.w, t}, c);
    FillRect({r.x, r.y + t, t, r.h - 2 * t}, c);
    FillRect({r.x + r.w - t, r.y + t, t, r.h - 2 * t}, c);
}

void Renderer::PaintImage(const DrawItem& item) {
    if (item.scale <= 0) return;
    Color c = WithLook(item.color, item.look);
    Rect r = item.rect;
    if (item.look == Look::Pressed) r.y += kPressedDrop;
    // Made at its size before any animation, in output pixels.
    int w = Pixels(r.w / item.scale, box_.scale), h = Pixels(r.h / item.scale, box_.scale);
    const PictureCache::Picture* picture =
        item.image && w > 0 && h > 0 ? pictures_.Get(*item.image, w, h) : nullptr;
    if (!picture) {
        if (w <= 0 || h <= 0) return;
        // Coloured by picture name, so objects that lack the same picture share a colour; the
        // object's name stands in when no picture is named.
        std::string_view key = item.image && !item.image->empty()
                                   ? std::string_view(*item.image)
                                   : std::string_view(item.object->name());
        // Carries the pressed shift to the box and its name. The look is already in the colour
        // passed on, and Placeholder does not apply it again.
        DrawItem moved = item;
        moved.rect = r;
        Placeholder(moved, Multiply(Pastel(key), c));
        return;
    }
    SDL_Texture* texture = picture->texture;
    Uint8 alpha = Byte(c.a);
    // An opaque picture drawn unfaded is copied, not blended: far less work a pixel.
    SDL_SetTextureBlendMode(
        texture, picture->opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // The tint and alpha stay on the texture, which other items may draw too, so both are set
    // before every copy.
    SDL_SetTextureColorMod(texture, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(texture, alpha);
    Vec2 at = box_.ToOutput({r.x, r.y});
    // Sizes match, so the picture is copied one to one. The corner is rounded to a whole pixel, as
    // a fractional one would blur it.
    if (picture->width == Pixels(r.w, box_.scale) && picture->height == Pixels(r.h, box_.scale)) {
        SDL_Rect dest{static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)),
                      picture->width, picture->height};
        SDL_RenderCopy(target_, texture, nullptr, &dest);
        return;
    }
    // Only the part on screen: a software output would otherwise stretch the whole
    // picture into a scratch copy first (the quit dialog's shade reaches past the edges).
    CopyVisible(texture, picture->width, picture->height,
                {at.x, at.y, r.w * box_.scale, r.h * box_.scale});
}

void Renderer::Placeholder(const DrawItem& item, Color fill) {
    FillRect(item.rect, fill);
    OutlineRect(item.rect, {fill.r * 0.6f, fill.g * 0.6f, fill.b * 0.6f, fill.a}, kPlateEdgeWidth);
    float size = std::min(item.rect.h * kPlaceholderLabel, kMaxPlaceholderLabel);
    // Dark ink on light boxes, white on dark. An untinted pastel has a luminance above 0.62 and
    // gets dark ink, but a pressed one can fall to about 0.49 (0.656 times 0.75) and gets white.
    Color ink = Luminance(fill) > 0.5f ? Color{0.1f, 0.1f, 0.1f, fill.a} : Color{1, 1, 1, fill.a};
    // Scale 1, because the rectangle already includes any animation. A long name is shrunk to the
    // box.
    DrawText(item.object->name(), size, 1, item.rect, false, ink, true);
}

void Renderer::PaintPlate(const DrawItem& item) {
    Rect r = item.rect;
    if (item.look == Look::Pressed) r.y += kPressedDrop;
    // The item's colour tints the plate first and the look is applied to the result, so a disabled
    // plate greys its tint as well.
    FillRect(r, WithLook(Multiply(kPlate, item.color), item.look));
    OutlineRect(r, WithLook(Multiply(kPlateEdge, item.color), item.look), kPlateEdgeWidth);
}

// Dark outside, white inside: plain on every background the game has, light or dark.
void Renderer::PaintFocusRing(const DrawItem& item) {
    constexpr Color kRingDark{0.09f, 0.12f, 0.42f, 1};
    constexpr float kDark = 6, kLight = 3;  // canvas pixels
    Rect r = item.rect;
    // Both rings lie inside the item's rectangle, 9 canvas pixels deep together, which is why
    // Bounds can use the rectangle as it is.
    OutlineRect(r, kRingDark, kDark);
    OutlineRect({r.x + kDark, r.y + kDark, r.w - 2 * kDark, r.h - 2 * kDark}, Color::White(),
                kLight);
}

void Renderer::PaintLabel(const DrawItem& item) {
    // The arguments match those Bounds gives to TextBounds for a label; change them together.
    DrawText(*item.text, item.fontSize, item.scale, item.rect, item.wrap, item.color, false);
}

// Keeps no state between frames: each bit's place, size and colour follow from the item's age, its
// object's name and the bit's number, so a burst flies on smoothly from frame to frame and can be
// painted again for any place.
void Renderer::PaintBurst(const DrawItem& item) {
    float t = item.age;
    // Runs from 0 to 1 over the duration. A duration of 0 counts as over, which fades the bits out
    // entirely.
    float life = item.duration > 0 ? std::clamp(t / item.duration, 0.0f, 1.0f) : 1.0f;
    uint32_t seed = Hash(item.object->name());
    // One fixed size for all bits; each copy scales it to its own.
    int made = Pixels(kBurstPictureSize, box_.scale);
    const PictureCache::Picture* picture =
        item.image ? pictures_.Get(*item.image, made, made) : nullptr;
    SDL_Texture* texture = picture ? picture->texture : nullptr;
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    Vec2 c = item.rect.center();
    for (int i = 0; i < kBurstParticles; ++i) {
        uint32_t h = Hash(std::to_string(i), seed);
        // Each bit gets its own slice of the circle and strays over at most 80% of it, so the bits
        // spread all round without bunching. Bit 7 with Unit 0.5 flies at 7.4/28 of a turn, about
        // 1.66 radians.
        float angle = 2 * 3.14159265f * (static_cast<float>(i) + Unit(h) * 0.8f) /
                      static_cast<float>(kBurstParticles);
        // Shifting the hash here and for the size draws further numbers from it, so speed and size
        // do not simply follow the angle.
        float speed = kBurstSpeed + kBurstSpeedSpread * Unit(h >> 7);
        // The vertical axis points down, so gravity adds to y: 130 canvas pixels after one second.
        Vec2 p{c.x + std::cos(angle) * speed * t,
               c.y + std::sin(angle) * speed * t + kBurstGravity * t * t / 2};
        // Shrinks to 40% by the end, so an average bit goes from 10 to 4 canvas pixels.
        float size = kBurstSize * (1 - 0.6f * life) * (0.7f + 0.6f * Unit(h >> 13));
        Color color = kBurstColors[static_cast<size_t>(i) % std::size(kBurstColors)];
        color.a = item.color.a * (1 - life);
        Rect r = Rect::Around(p, {size, size});
        if (texture) {
            Vec2 at = box_.ToOutput({r.x, r.y});
            // A picture is drawn at twice the size of a plain square from the same corner, which
            // the bit size in Bounds allows for.
            SDL_FRect dest{at.x, at.y, r.w * 2 * box_.scale, r.h * 2 * box_.scale};
            SDL_SetTextureColorMod(texture, Byte(color.r), Byte(color.g), Byte(color.b));
            SDL_SetTextureAlphaMod(texture, Byte(color.a));
            SDL_RenderCopyF(target_, texture, nullptr, &dest);
        } else {
            FillRect(r, color);
        }
    }
}

void Renderer::DrawText(std::string_view text, float canvasSize, float scale, Rect rect, bool wrap,
                        Color color, bool shrinkToFit) {
    int pixels = Pixels(canvasSize, box_.scale);
    if (text.empty() || pixels < 1 || scale <= 0 || color.a <= 0) return;
    // Rendered at its size before any animation; an animation scales the copy.
    int wrapPixels = wrap ? std::max(1, Pixels(rect.w / scale, box_.scale)) : 0;
    const LabelCache::Label* label = labels_.Get(text, pixels, wrapPixels);
    // The width is a guess of 0.6 of the size for each byte of text. TextBounds makes the same
    // guess.
    if (!label) {
        // Without a font a label still shows where it is and how large.
        float size = canvasSize * scale;
        float w = size * 0.6f * static_cast<float>(text.size());
        if (wrap) w = std::min(w, rect.w);
        FillRect(Rect::Around(rect.center(), {w, size}),
                 {color.r, color.g, color.b, color.a * 0.5f});
        return;
    }
    auto w = static_cast<float>(label->width) * scale,
         h = static_cast<float>(label->height) * scale;
    // Nine tenths of the box in output pixels, the unit of the label's size. In a box 200 wide at
    // letterbox scale 1, a label of 360 by 40 shrinks to 180 by 20.
    float room = rect.w * box_.scale * 0.9f;
    if (shrinkToFit && room > 0 && w > room) {
        // The height has to be scaled before w is overwritten, as the ratio needs the old width.
        h *= room / w;
        w = room;
    }
    SDL_SetTextureColorMod(label->texture, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(label->texture, Byte(color.a));
    Vec2 c = box_.ToOutput(rect.center());
    int textureW = 0, textureH = 0;
    SDL_QueryTexture(label->texture, nullptr, nullptr, &textureW, &textureH);
    // Nothing scales the label, so it is copied one to one. Half of an odd size would put the
    // corner between pixels, hence the rounding.
    if (w == static_cast<float>(textureW) && h == static_cast<float>(textureH)) {
        SDL_Rect dest{static_cast<int>(std::lround(c.x - w / 2)),
                      static_cast<int>(std::lround(c.y - h / 2)), textureW, textureH};
        SDL_RenderCopy(target_, label->texture, nullptr, &dest);
        return;
    }
    CopyVisible(label->texture, textureW, textureH, {c.x - w / 2, c.y - h / 2, w, h});
}

// Scales only the part of the texture that lands in the output: a renderer may scale the
// whole copy first, and a label can be many screens long.
void Renderer::CopyVisible(SDL_Texture* texture, int textureW, int textureH, SDL_FRect dest) {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(target_, &outW, &outH);
    bool inside = dest.x >= 0 && dest.y >= 0 && dest.x + dest.w <= static_cast<float>(outW) &&
                  dest.y + dest.h <= static_cast<float>(outH);
    // A copy wholly inside has nothing to cut off. Empty sizes also leave here, which keeps the
    // division in span away from zero.
    if (inside || dest.w <= 0 || dest.h <= 0 || textureW <= 0 || textureH <= 0) {
        SDL_RenderCopyF(target_, texture, nullptr, &dest);
        return;
    }
    // The visible span along one axis, widened to whole texture pixels.
    auto span = [](float at, float length, int pixels, int out, int& from, int& count) {
        // With at -100, length 400, 200 texture pixels and an output of 250, a texture pixel
        // covers 2 output pixels, the visible ones run from 50 to 175, and the result is position
        // 0 and length 250.
        float perPixel = length / static_cast<float>(pixels);
        float first = std::max(0.0f, (0 - at) / perPixel);
        float last =
            std::min(static_cast<float>(pixels), (static_cast<float>(out) - at) / perPixel);
        from = static_cast<int>(std::floor(first));
        count = static_cast<int>(std::ceil(last)) - from;
        // Worked out again from whole texture pixels, so the part lands where it would within the
        // full copy. It may reach slightly past the output's edge.
        return std::pair{at + static_cast<float>(from) * perPixel,
                         static_cast<float>(count) * perPixel};
    };
    SDL_Rect src{};
    auto [x, w] = span(dest.x, dest.w, textureW, outW, src.x, src.w);
    auto [y, h] = span(dest.y, dest.h, textureH, outH, src.y, src.h);
    // Wholly off screen: a copy starting beyond the right or bottom edge gets a count of 0 or
    // less.
    if (src.w <= 0 || src.h <= 0) return;
    SDL_FRect part{x, y, w, h};
    SDL_RenderCopyF(target_, texture, &src, &part);
}

}  // namespace zorva
