/*
 * Draws a DrawList through SDL, turning canvas coordinates into output pixels with the letterbox
 * that Paint sets up first. Paint clears the bars, fills the background and sends each item to the
 * painter for its kind; these share FillRect, Image and DrawText. Pictures, fonts and rendered
 * text are cached between paints, and text textures are thinned out by the paint counter once
 * there are too many. What cannot be loaded is logged once and drawn as plain boxes instead.
 */
#include "platform/sdl/Renderer.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace zorva {

namespace {

// Text asked for larger than this is rendered at 512 and stays that size on screen.
constexpr int kMaxFontPixels = 512;
constexpr size_t kMaxFonts = 48;           // open sizes; a growing label walks through many
constexpr size_t kMaxTextTextures = 256;   // beyond this, those not drawn in the last paint go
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

// Rounds to the nearest step and clamps first, so 0.5 gives 128 and 1.3 gives 255 instead of
// wrapping round.
Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }

// Passing an earlier result as the seed carries that hash on: Hash("3", Hash("a")) equals
// Hash("a3"). PaintBurst uses this to give each particle its own value under its object's name.
uint32_t Hash(std::string_view s, uint32_t seed = 2166136261u) {
    uint32_t h = seed;
    for (char c : s) {
        // Without the cast a signed char would smear its sign over the upper bits, and names
        // outside ASCII would hash differently from platform to platform.
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return h;
}

// At least 0 and always below 1, which Pastel relies on to keep its hue below 6.
float Unit(uint32_t h) { return static_cast<float>(h % 10007) / 10007.0f; }

float Luminance(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Disabled moves each channel 60% of the way to the colour's own brightness and halves the alpha.
// Pure red has brightness 0.3, so it becomes 0.58, 0.18, 0.18.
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
    // The whole part of the hue picks one of six sectors and the fraction f slides one channel
    // between lo and hi while the other two stay at the ends. A hue of 1.5 falls in case 1 with f
    // at 0.5, giving 0.785, 0.95, 0.62.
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

bool InsideData(const std::string& name) {
    return !name.empty() && name[0] != '/' && name.find("..") == std::string::npos &&
           name.find('\\') == std::string::npos;
}

}  // namespace

// Owns its SDL texture, so a copy would destroy the same texture twice; it is held through a
// pointer or inside a TextEntry.
struct Renderer::Texture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    ~Texture() {
        if (texture) SDL_DestroyTexture(texture);
    }
};

struct Renderer::TextEntry {
    Texture texture;
    // The value of paints_ when this text was last drawn; Paint compares it to find the stale
    // ones.
    uint64_t used = 0;
};

// Tries the font files in order and stops at the first that opens. If none does, or the library
// fails to start, fontBytes_ is left empty, and that is how Font and hasFont know there is no
// font.
Renderer::Renderer(SDL_Renderer* target, RendererConfig config)
    : target_(target), config_(std::move(config)) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) {
        LogOnce(std::string("cannot start the font library: ") + TTF_GetError());
        return;
    }
    for (const std::string& file : config_.fontFiles) {
        std::ifstream in(file, std::ios::binary);
        if (!in) continue;
        // SDL_ttf goes on reading from this memory for as long as a font is open, so the bytes
        // stay in the member and must not change after a font has opened.
        fontBytes_.assign(std::istreambuf_iterator<char>(in), {});
        SDL_RWops* rw = SDL_RWFromConstMem(fontBytes_.data(), static_cast<int>(fontBytes_.size()));
        TTF_Font* probe = rw ? TTF_OpenFontRW(rw, 1, 16) : nullptr;
        if (probe) {
            fonts_[16] = probe;
            TTF_SetFontWrappedAlign(probe, TTF_WRAPPED_ALIGN_CENTER);
            return;
        }
        fontBytes_.clear();
    }
    LogOnce("no game font found: text is drawn as boxes");
}

Renderer::~Renderer() {
    // Textures go while the SDL renderer is still there, and the fonts are closed before TTF_Quit
    // shuts the library down.
    texts_.clear();
    images_.clear();
    for (auto& [size, font] : fonts_)
        TTF_CloseFont(font);
    if (ttfReady_) TTF_Quit();
}

void Renderer::LogOnce(const std::string& line) {
    if (std::find(told_.begin(), told_.end(), line) != told_.end()) return;
    told_.push_back(line);
    if (config_.log) config_.log(line);
}

void Renderer::Paint(const DrawList& list) {
    // Counted up before anything is drawn, so text used in this paint carries the current number
    // and survives the clean-up at the end.
    ++paints_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(target_, &w, &h);
    // Every painter below converts through box_, so it has to be set before the first item.
    box_ = Letterbox::Fit(list.canvas, static_cast<float>(w), static_cast<float>(h));

    SDL_RenderSetClipRect(target_, nullptr);
    Vec2 extent = box_.extent();
    SDL_Rect view{static_cast<int>(box_.offset.x), static_cast<int>(box_.offset.y),
                  static_cast<int>(std::lround(extent.x)), static_cast<int>(std::lround(extent.y))};
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    // Only the bars are cleared: the canvas is filled with the background right after.
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    // Top, bottom, left and right of the view. On an output of the canvas's own shape they have no
    // area and are skipped.
    SDL_Rect bars[] = {{0, 0, w, view.y},
                       {0, view.y + view.h, w, h - view.y - view.h},
                       {0, view.y, view.x, view.h},
                       {view.x + view.w, view.y, w - view.x - view.w, view.h}};
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(target_, &bar);
    // Items may reach past the canvas; the clip keeps them off the bars.
    SDL_RenderSetClipRect(target_, &view);
    Color bg = list.background;
    SDL_SetRenderDrawColor(target_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
    SDL_RenderFillRect(target_, &view);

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
        }
    }
    SDL_RenderSetClipRect(target_, nullptr);

    // Only text left undrawn in this paint goes, so the map stays above the limit if a single
    // frame really uses more.
    if (texts_.size() > kMaxTextTextures)
        std::erase_if(texts_, [&](const auto& entry) { return entry.second->used < paints_; });
}

void Renderer::FillRect(Rect r, Color c) {
    Vec2 at = box_.ToOutput({r.x, r.y});
    SDL_FRect dest{at.x, at.y, r.w * box_.scale, r.h * box_.scale};
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    SDL_RenderFillRectF(target_, &dest);
}

// The side strips run only between the top and bottom ones, so no corner is blended twice when the
// colour is translucent. A 100x40 box gets 3 pixel edges and sides 34 high; in a box 4 high the
// edge thins to 2.
void Renderer::OutlineRect(Rect r, Color c) {
    float t = std::min({kPlateEdgeWidth, r.w / 2, r.h / 2});
    FillRect({r.x, r.y, r.w, t}, c);
    FillRect({r.x, r.y + r.h - t, r.w, t}, c);
    FillRect({r.x, r.y + t, t, r.h - 2 * t}, c);
    FillRect({r.x + r.w - t, r.y + t, t, r.h - 2 * t}, c);
}

// The texture belongs to the cache and lives as long as the renderer object. A name with a dot
// anywhere in it is tried only as written; "star" is tried as "star" and then as "star.png".
SDL_Texture* Renderer::Image(const std::string& name) {
    if (name.empty()) return nullptr;
    if (auto it = images_.find(name); it != images_.end())
        return it->second ? it->second->texture : nullptr;
    std::shared_ptr<Texture> loaded;
    SDL_Surface* surface = nullptr;
    if (InsideData(name)) {
        std::string path = config_.dataDir + "/" + name;
        surface = IMG_Load(path.c_str());
        if (!surface && name.find('.') == std::string::npos)
            surface = IMG_Load((path + ".png").c_str());
    }
    if (surface) {
        loaded = std::make_shared<Texture>();
        loaded->texture = SDL_CreateTextureFromSurface(target_, surface);
        loaded->w = surface->w;
        loaded->h = surface->h;
        SDL_FreeSurface(surface);
        if (!loaded->texture)
            loaded.reset();
        else
            SDL_SetTextureBlendMode(loaded->texture, SDL_BLENDMODE_BLEND);
    }
    if (!loaded) LogOnce("cannot read picture \"" + name + "\": drawn as a box");
    // A failure is stored as well, as a null entry, so a missing file is looked for on disk once
    // and not in every frame.
    images_[name] = loaded;
    return loaded ? loaded->texture : nullptr;
}

void Renderer::PaintImage(const DrawItem& item) {
    Color c = WithLook(item.color, item.look);
    Rect r = item.rect;
    if (item.look == Look::Pressed) r.y += kPressedDrop;
    SDL_Texture* texture = item.image ? Image(*item.image) : nullptr;
    if (!texture) {
        // The box colour follows the picture's name, so objects that share a missing picture share
        // a colour; without a picture name it follows the object's.
        std::string_view key = item.image && !item.image->empty()
                                   ? std::string_view(*item.image)
                                   : std::string_view(item.object->name());
        DrawItem moved = item;
        moved.rect = r;
        Placeholder(moved, Multiply(Pastel(key), c));
        return;
    }
    Vec2 at = box_.ToOutput({r.x, r.y});
    SDL_FRect dest{at.x, at.y, r.w * box_.scale, r.h * box_.scale};
    // The texture is shared by all items showing this picture and keeps its last tint, so both
    // mods are set before each copy.
    SDL_SetTextureColorMod(texture, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(texture, Byte(c.a));
    SDL_RenderCopyF(target_, texture, nullptr, &dest);
}

void Renderer::Placeholder(const DrawItem& item, Color fill) {
    FillRect(item.rect, fill);
    OutlineRect(item.rect, {fill.r * 0.6f, fill.g * 0.6f, fill.b * 0.6f, fill.a});
    // A box 100 high gets a label of size 60; one 400 high would get 240 and is held at 160.
    float size = std::min(item.rect.h * kPlaceholderLabel, kMaxPlaceholderLabel);
    Color ink = Luminance(fill) > 0.5f ? Color{0.1f, 0.1f, 0.1f, fill.a} : Color{1, 1, 1, fill.a};
    DrawText(item.object->name(), size, item.rect, false, ink, true);
}

void Renderer::PaintPlate(const DrawItem& item) {
    // The item's colour multiplies the plate's own, so white leaves the plate as it is. The edge
    // takes the same look as the face.
    Rect r = item.rect;
    if (item.look == Look::Pressed) r.y += kPressedDrop;
    FillRect(r, WithLook(Multiply(kPlate, item.color), item.look));
    OutlineRect(r, WithLook(Multiply(kPlateEdge, item.color), item.look));
}

void Renderer::PaintLabel(const DrawItem& item) {
    DrawText(*item.text, item.fontSize, item.rect, item.wrap, item.color, false);
}

// Keeps no particle state: each place, size and colour is worked out from the age and a hash of
// the object's name, so the same item at the same age paints the same burst.
void Renderer::PaintBurst(const DrawItem& item) {
    float t = item.age;
    // A duration of zero or less counts as finished, which makes every particle fully transparent.
    float life = item.duration > 0 ? std::clamp(t / item.duration, 0.0f, 1.0f) : 1.0f;
    uint32_t seed = Hash(item.object->name());
    SDL_Texture* texture = item.image ? Image(*item.image) : nullptr;
    Vec2 c = item.rect.center();
    for (int i = 0; i < kBurstParticles; ++i) {
        uint32_t h = Hash(std::to_string(i), seed);
        // Each particle has its own slot of 1/28 of the circle and strays over at most 0.8 of it,
        // so the ring looks uneven but leaves no large gap.
        float angle = 2 * 3.14159265f * (static_cast<float>(i) + Unit(h) * 0.8f) /
                      static_cast<float>(kBurstParticles);
        // The shifts take other bits of the same hash, so speed and size do not simply follow the
        // angle. Speeds run from 140 to just under 300.
        float speed = kBurstSpeed + kBurstSpeedSpread * Unit(h >> 7);
        Vec2 p{c.x + std::cos(angle) * speed * t,
               c.y + std::sin(angle) * speed * t + kBurstGravity * t * t / 2};
        // Starts between 7 and 13 canvas pixels and shrinks to 40% of that by the end.
        float size = kBurstSize * (1 - 0.6f * life) * (0.7f + 0.6f * Unit(h >> 13));
        Color color = kBurstColors[i % std::size(kBurstColors)];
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

// The pointer is good only until the next call, which may close every open size to make room. Text
// already rendered is not affected, since its texture no longer needs the font.
TTF_Font* Renderer::Font(int pixels) {
    if (fontBytes_.empty()) return nullptr;
    pixels = std::clamp(pixels, 1, kMaxFontPixels);
    if (auto it = fonts_.find(pixels); it != fonts_.end()) return it->second;
    if (fonts_.size() >= kMaxFonts) {
        for (auto& [size, font] : fonts_)
            TTF_CloseFont(font);
        fonts_.clear();
    }
    SDL_RWops* rw = SDL_RWFromConstMem(fontBytes_.data(), static_cast<int>(fontBytes_.size()));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixels) : nullptr;
    if (!font) return nullptr;
    TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
    fonts_[pixels] = font;
    return font;
}

// Text is rendered in white and tinted as it is drawn, so colour is not part of the key and one
// texture serves every colour. The entry holds at least until the end of the current Paint.
Renderer::TextEntry* Renderer::TextTexture(std::string_view text, int pixels, int wrapPixels) {
    TextKey key{std::string(text), pixels, wrapPixels};
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second->used = paints_;
        return it->second.get();
    }
    TTF_Font* font = Font(pixels);
    if (!font) return nullptr;
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = wrapPixels > 0
                               ? TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), white,
                                                                static_cast<Uint32>(wrapPixels))
                               : TTF_RenderUTF8_Blended(font, key.text.c_str(), white);
    if (!surface) return nullptr;
    auto entry = std::make_unique<TextEntry>();
    entry->texture.texture = SDL_CreateTextureFromSurface(target_, surface);
    entry->texture.w = surface->w;
    entry->texture.h = surface->h;
    SDL_FreeSurface(surface);
    if (!entry->texture.texture) return nullptr;
    SDL_SetTextureBlendMode(entry->texture.texture, SDL_BLENDMODE_BLEND);
    entry->used = paints_;
    return texts_.emplace(std::move(key), std::move(entry)).first->second.get();
}

void Renderer::DrawText(std::string_view text, float canvasSize, Rect rect, bool wrap, Color color,
                        bool shrinkToFit) {
    // Text is rendered at its size in output pixels, not stretched from canvas size: 40 at a scale
    // of 1.5 is rendered at 60.
    int pixels = static_cast<int>(std::lround(canvasSize * box_.scale));
    if (text.empty() || pixels < 1 || color.a <= 0) return;
    int wrapPixels = wrap ? std::max(1, static_cast<int>(std::lround(rect.w * box_.scale))) : 0;
    TextEntry* entry = TextTexture(text, pixels, wrapPixels);
    if (!entry) {
        // Without a font a label still shows where it is and how large.
        float w = canvasSize * 0.6f * static_cast<float>(text.size());
        if (wrap) w = std::min(w, rect.w);
        FillRect(Rect::Around(rect.center(), {w, canvasSize}),
                 {color.r, color.g, color.b, color.a * 0.5f});
        return;
    }
    auto w = static_cast<float>(entry->texture.w), h = static_cast<float>(entry->texture.h);
    // Leaves a margin of 5% at each side. In a box 200 output pixels wide, text 300 wide is scaled
    // to 180 and its height by the same 0.6. A box without width leaves the text at full size.
    float room = rect.w * box_.scale * 0.9f;
    if (shrinkToFit && room > 0 && w > room) {
        h *= room / w;
        w = room;
    }
    Vec2 c = box_.ToOutput(rect.center());
    SDL_FRect dest{c.x - w / 2, c.y - h / 2, w, h};
    SDL_SetTextureColorMod(entry->texture.texture, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(entry->texture.texture, Byte(color.a));
    SDL_RenderCopyF(target_, entry->texture.texture, nullptr, &dest);
}

}  // namespace zorva
