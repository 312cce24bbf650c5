#include "backends/sdl/Renderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace zorva {

namespace {

constexpr float kPlaceholderLabel = 0.6f;  // of the box's height
constexpr float kMaxPlaceholderLabel = 160;
constexpr Color kPlate{0.28f, 0.56f, 0.92f, 1};
constexpr Color kPlateEdge{0.14f, 0.33f, 0.66f, 1};
constexpr float kPlateEdgeWidth = 3;  // canvas pixels
constexpr float kPressedDrop = 2;     // canvas pixels a held button sinks
constexpr float kPressedShade = 0.75f;
constexpr float kDisabledGrey = 0.6f;
constexpr float kDisabledFade = 0.5f;
constexpr int kBurstParticles = 28;
constexpr float kBurstSpeed = 140, kBurstSpeedSpread = 160;  // canvas pixels a second
constexpr float kBurstGravity = 260;                         // canvas pixels a second squared
constexpr float kBurstSize = 10;
constexpr Color kBurstColors[] = {
    {1.0f, 0.80f, 0.20f, 1},  {1.0f, 0.42f, 0.42f, 1}, {0.36f, 0.80f, 1.0f, 1},
    {0.55f, 0.90f, 0.45f, 1}, {0.85f, 0.55f, 1.0f, 1},
};

Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }

uint32_t Hash(std::string_view s, uint32_t seed = 2166136261u) {
    uint32_t h = seed;
    for (char c : s) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return h;
}

float Unit(uint32_t h) { return static_cast<float>(h % 10007) / 10007.0f; }

float Luminance(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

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
    float hue = Unit(Hash(name)) * 6;
    float f = hue - std::floor(hue);
    float lo = 0.62f, hi = 0.95f;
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

int Pixels(float canvasLength, float scale) {
    return static_cast<int>(std::lround(canvasLength * scale));
}

}  // namespace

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
    heldScale_ = 0;
}

void Renderer::Track(const DrawList& list) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(target_, &w, &h);
    box_ = Letterbox::Fit(list.canvas, static_cast<float>(w), static_cast<float>(h));
    bool resized = box_.scale != heldScale_;
    if (resized) {
        // Made for another output size: they would now be scaled as they are drawn.
        pictures_.Clear();
        labels_.Clear();
        heldScale_ = box_.scale;
    }
    const SceneUses& scene = list.scene();
    if (!resized && scene.serial == scene_) return;
    scene_ = scene.serial;
    pictures_.Keep(PicturesOf(scene, box_.scale));
    std::vector<LabelCache::Want> labels;
    labels.reserve(scene.labels.size());
    for (const LabelUse& use : scene.labels)
        labels.push_back({use.text, Pixels(use.fontSize, box_.scale),
                          use.wrap > 0 ? std::max(1, Pixels(use.wrap, box_.scale)) : 0});
    labels_.Keep(labels);
}

std::vector<PictureCache::Want> Renderer::PicturesOf(const SceneUses& scene, float scale) {
    std::vector<PictureCache::Want> pictures;
    pictures.reserve(scene.pictures.size());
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
        if (item.kind != DrawItem::Kind::Image || !item.image || item.scale <= 0) continue;
        int w = Pixels(item.rect.w / item.scale, box_.scale);
        int h = Pixels(item.rect.h / item.scale, box_.scale);
        if (w > 0 && h > 0) shown.push_back({*item.image, w, h});
    }
    return pictures_.Ready(shown);
}

bool Renderer::Warm(const DrawList& list, double seconds) {
    Track(list);
    return pictures_.Warm(seconds);
}

void Renderer::LogOnce(const std::string& line) {
    if (std::find(told_.begin(), told_.end(), line) != told_.end()) return;
    told_.push_back(line);
    if (config_.log) config_.log(line);
}

void Renderer::Paint(const DrawList& list) {
    Track(list);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(target_, &w, &h);

    SDL_RenderSetClipRect(target_, nullptr);
    Vec2 extent = box_.extent();
    SDL_Rect view{static_cast<int>(box_.offset.x), static_cast<int>(box_.offset.y),
                  static_cast<int>(std::lround(extent.x)), static_cast<int>(std::lround(extent.y))};
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    // Only the bars are cleared: the canvas is filled with the background right after.
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    SDL_Rect bars[] = {{0, 0, w, view.y},
                       {0, view.y + view.h, w, h - view.y - view.h},
                       {0, view.y, view.x, view.h},
                       {view.x + view.w, view.y, w - view.x - view.w, view.h}};
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(target_, &bar);
    SDL_RenderSetClipRect(target_, &view);
    if (!CoveredByFirst(list)) {
        Color bg = list.background;
        SDL_SetRenderDrawColor(target_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
        SDL_RenderFillRect(target_, &view);
    }

    for (const DrawItem& item : list.items()) {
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
    SDL_RenderSetClipRect(target_, nullptr);
    labels_.EndPaint();
}

bool Renderer::CoveredByFirst(const DrawList& list) {
    if (list.items().empty()) return false;
    const DrawItem& first = list.items().front();
    const Rect& r = first.rect;
    if (first.kind != DrawItem::Kind::Image || !first.image || first.look != Look::Normal ||
        first.scale != 1 || Byte(first.color.a) != 255 || r.x > 0 || r.y > 0 ||
        r.x + r.w < list.canvas.x || r.y + r.h < list.canvas.y)
        return false;
    const PictureCache::Picture* picture =
        pictures_.Get(*first.image, Pixels(r.w, box_.scale), Pixels(r.h, box_.scale));
    return picture && picture->opaque;
}

void Renderer::FillRect(Rect r, Color c) {
    Vec2 at = box_.ToOutput({r.x, r.y});
    SDL_FRect dest{at.x, at.y, r.w * box_.scale, r.h * box_.scale};
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    SDL_RenderFillRectF(target_, &dest);
}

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
        std::string_view key = item.image && !item.image->empty()
                                   ? std::string_view(*item.image)
                                   : std::string_view(item.object->name());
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
    SDL_SetTextureColorMod(texture, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(texture, alpha);
    Vec2 at = box_.ToOutput({r.x, r.y});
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
    Color ink = Luminance(fill) > 0.5f ? Color{0.1f, 0.1f, 0.1f, fill.a} : Color{1, 1, 1, fill.a};
    DrawText(item.object->name(), size, 1, item.rect, false, ink, true);
}

void Renderer::PaintPlate(const DrawItem& item) {
    Rect r = item.rect;
    if (item.look == Look::Pressed) r.y += kPressedDrop;
    FillRect(r, WithLook(Multiply(kPlate, item.color), item.look));
    OutlineRect(r, WithLook(Multiply(kPlateEdge, item.color), item.look), kPlateEdgeWidth);
}

// Dark outside, white inside: plain on every background the game has, light or dark.
void Renderer::PaintFocusRing(const DrawItem& item) {
    constexpr Color kRingDark{0.09f, 0.12f, 0.42f, 1};
    constexpr float kDark = 6, kLight = 3;  // canvas pixels
    Rect r = item.rect;
    OutlineRect(r, kRingDark, kDark);
    OutlineRect({r.x + kDark, r.y + kDark, r.w - 2 * kDark, r.h - 2 * kDark}, Color::White(),
                kLight);
}

void Renderer::PaintLabel(const DrawItem& item) {
    DrawText(*item.text, item.fontSize, item.scale, item.rect, item.wrap, item.color, false);
}

void Renderer::PaintBurst(const DrawItem& item) {
    float t = item.age;
    float life = item.duration > 0 ? std::clamp(t / item.duration, 0.0f, 1.0f) : 1.0f;
    uint32_t seed = Hash(item.object->name());
    int made = Pixels(kBurstPictureSize, box_.scale);
    const PictureCache::Picture* picture =
        item.image ? pictures_.Get(*item.image, made, made) : nullptr;
    SDL_Texture* texture = picture ? picture->texture : nullptr;
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    Vec2 c = item.rect.center();
    for (int i = 0; i < kBurstParticles; ++i) {
        uint32_t h = Hash(std::to_string(i), seed);
        float angle = 2 * 3.14159265f * (static_cast<float>(i) + Unit(h) * 0.8f) /
                      static_cast<float>(kBurstParticles);
        float speed = kBurstSpeed + kBurstSpeedSpread * Unit(h >> 7);
        Vec2 p{c.x + std::cos(angle) * speed * t,
               c.y + std::sin(angle) * speed * t + kBurstGravity * t * t / 2};
        float size = kBurstSize * (1 - 0.6f * life) * (0.7f + 0.6f * Unit(h >> 13));
        Color color = kBurstColors[static_cast<size_t>(i) % std::size(kBurstColors)];
        color.a = item.color.a * (1 - life);
        Rect r = Rect::Around(p, {size, size});
        if (texture) {
            Vec2 at = box_.ToOutput({r.x, r.y});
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
    float room = rect.w * box_.scale * 0.9f;
    if (shrinkToFit && room > 0 && w > room) {
        h *= room / w;
        w = room;
    }
    SDL_SetTextureColorMod(label->texture, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(label->texture, Byte(color.a));
    Vec2 c = box_.ToOutput(rect.center());
    int textureW = 0, textureH = 0;
    SDL_QueryTexture(label->texture, nullptr, nullptr, &textureW, &textureH);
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
    if (inside || dest.w <= 0 || dest.h <= 0 || textureW <= 0 || textureH <= 0) {
        SDL_RenderCopyF(target_, texture, nullptr, &dest);
        return;
    }
    // The visible span along one axis, widened to whole texture pixels.
    auto span = [](float at, float length, int pixels, int out, int& from, int& count) {
        float perPixel = length / static_cast<float>(pixels);
        float first = std::max(0.0f, (0 - at) / perPixel);
        float last =
            std::min(static_cast<float>(pixels), (static_cast<float>(out) - at) / perPixel);
        from = static_cast<int>(std::floor(first));
        count = static_cast<int>(std::ceil(last)) - from;
        return std::pair{at + static_cast<float>(from) * perPixel,
                         static_cast<float>(count) * perPixel};
    };
    SDL_Rect src{};
    auto [x, w] = span(dest.x, dest.w, textureW, outW, src.x, src.w);
    auto [y, h] = span(dest.y, dest.h, textureH, outH, src.y, src.h);
    if (src.w <= 0 || src.h <= 0) return;
    SDL_FRect part{x, y, w, h};
    SDL_RenderCopyF(target_, texture, &src, &part);
}

}  // namespace zorva
