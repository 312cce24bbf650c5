/*
 * Renders text into textures and keeps them by text, size and wrap width, so a label is rendered
 * again only after it was dropped. Fonts are opened for each size from one font file held in
 * memory. Whatever is made or found is stamped with the current paint number; EndPaint uses the
 * stamps to drop what has gone stale, while Keep drops everything outside a given list.
 */
#include "platform/sdl/LabelCache.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <set>

#include "platform/BoundedFile.hpp"

namespace zorva {

namespace {
// 32 MiB, which also fits the int that SDL_RWFromConstMem takes for a size.
constexpr size_t kLargestFontBytes = size_t{32} << 20;
constexpr int kMaxFontPixels = 512;
// Held beyond what the last paint drew: a scene's own labels fit well within these.
constexpr size_t kMostLabels = 64;
constexpr size_t kMostFonts = 8;

}  // namespace

LabelCache::LabelCache(SDL_Renderer* target, const std::vector<std::string>& fontFiles,
                       std::function<void(const std::string&)> tell)
    : target_(target), tell_(std::move(tell)) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) {
        if (tell_) tell_(std::string("cannot start the font library: ") + TTF_GetError());
        return;
    }
    for (const std::string& file : fontFiles) {
        FileBytes read = ReadBoundedFile(file, kLargestFontBytes);
        if (!read.bytes) continue;
        fontBytes_.assign(read.bytes->begin(), read.bytes->end());
        // Opening one size is the test of the file: the first that opens is kept for all sizes.
        // With none, the bytes stay empty and Get returns null.
        if (FontOf(16)) return;
        fontBytes_.clear();
    }
    if (tell_) tell_("no game font found: text is drawn as boxes");
}

LabelCache::~LabelCache() {
    // Textures and fonts must go before TTF_Quit, and the renderer must still exist when the
    // textures are destroyed.
    Clear();
    for (auto& [pixels, font] : fonts_)
        TTF_CloseFont(font.font);
    fonts_.clear();
    if (ttfReady_) TTF_Quit();
}

void LabelCache::Drop(Made& made) {
    if (made.label.texture) SDL_DestroyTexture(made.label.texture);
    made.label.texture = nullptr;
}

void LabelCache::Clear() {
    for (auto& [key, made] : labels_)
        Drop(made);
    labels_.clear();
}

size_t LabelCache::bytes() const {
    size_t total = 0;
    for (auto& [key, made] : labels_)
        total += static_cast<size_t>(made.label.width) * made.label.height * 4;
    // Counted at 4 bytes a pixel: a label of 200 by 50 adds 40000. Fonts are not included.
    return total;
}

_TTF_Font* LabelCache::FontOf(int pixels) {
    if (fontBytes_.empty()) return nullptr;
    pixels = std::clamp(pixels, 1, kMaxFontPixels);
    if (auto it = fonts_.find(pixels); it != fonts_.end()) {
        it->second.used = paint_;
        return it->second.font;
    }
    // SDL reads straight from these bytes without a copy, so they must stay unchanged while a font
    // is open. The 1 below makes SDL_ttf close the reader, also when opening fails.
    SDL_RWops* rw = SDL_RWFromConstMem(fontBytes_.data(), static_cast<int>(fontBytes_.size()));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixels) : nullptr;
    if (!font) return nullptr;
    TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
    fonts_[pixels] = {font, paint_};
    return font;
}

const LabelCache::Label* LabelCache::Get(std::string_view text, int pixels, int wrap) {
    // A hit stamps the label but not its font. The font may then be closed while the label lives
    // on, since the texture no longer needs it.
    if (auto it = labels_.find(KeyView{text, pixels, wrap}); it != labels_.end()) {
        it->second.drawn = paint_;
        return &it->second.label;
    }
    TTF_Font* font = FontOf(pixels);
    if (!font || text.empty()) return nullptr;
    std::string line(text);
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = wrap > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, line.c_str(), white,
                                                                     static_cast<Uint32>(wrap))
                                    : TTF_RenderUTF8_Blended(font, line.c_str(), white);
    if (!surface) return nullptr;
    Made made;
    made.label.texture = SDL_CreateTextureFromSurface(target_, surface);
    made.label.width = surface->w;
    made.label.height = surface->h;
    made.drawn = paint_;
    SDL_FreeSurface(surface);
    if (!made.label.texture) return nullptr;
    SDL_SetTextureBlendMode(made.label.texture, SDL_BLENDMODE_BLEND);
    // The pointer leads into the cache and is good only until Clear, Keep or EndPaint drops the
    // entry.
    return &labels_.emplace(Key{std::move(line), pixels, wrap}, made).first->second.label;
}

void LabelCache::Keep(const std::vector<Want>& wanted) {
    std::set<KeyView, std::less<>> keep;
    std::set<int> sizes;
    for (const Want& want : wanted) {
        keep.insert(KeyView{want.text, want.pixels, want.wrap});
        // Clamped as in FontOf, or the font for an oversized label would not be recognised: 600
        // asks for the font kept under 512, while the label keeps 600 in its key.
        sizes.insert(std::clamp(want.pixels, 1, kMaxFontPixels));
    }
    for (auto it = labels_.begin(); it != labels_.end();) {
        if (keep.count(it->first)) {
            ++it;
            continue;
        }
        Drop(it->second);
        it = labels_.erase(it);
    }
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        if (sizes.count(it->first)) {
            ++it;
            continue;
        }
        TTF_CloseFont(it->second.font);
        it = fonts_.erase(it);
    }
}

void LabelCache::EndPaint() {
    // Nothing goes until the limit is passed; then everything not drawn in this paint goes. With
    // 70 held and 10 just drawn, 10 remain; if all 70 were drawn, all stay.
    if (labels_.size() > kMostLabels)
        for (auto it = labels_.begin(); it != labels_.end();) {
            if (it->second.drawn == paint_) {
                ++it;
                continue;
            }
            Drop(it->second);
            it = labels_.erase(it);
        }
    if (fonts_.size() > kMostFonts)
        for (auto it = fonts_.begin(); it != fonts_.end();) {
            if (it->second.used == paint_) {
                ++it;
                continue;
            }
            TTF_CloseFont(it->second.font);
            it = fonts_.erase(it);
        }
    // Must follow both sweeps, or what was just drawn would look stale.
    ++paint_;
}

}  // namespace zorva
