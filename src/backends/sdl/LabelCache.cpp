/*
 * Get looks a label up and, on a miss, has Render draw it with a font from FontOf and stores the
 * result, texture or not. Keep, EndPaint and Clear take entries out, so a Label pointer from Get
 * holds until one of them drops its entry. Get and FontOf stamp what they use with paint_, and
 * EndPaint, which must run after each paint, compares those stamps before moving the counter on.
 */
#include "backends/sdl/LabelCache.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "core/BoundedFile.hpp"

namespace zorva {

namespace {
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
        // Opening one size tests the file. FontOf reads fontBytes_, so the bytes go in first and
        // are cleared on failure, which keeps hasFont() false.
        if (FontOf(16)) return;
        fontBytes_.clear();
    }
    if (tell_) tell_("no game font found: text is drawn as boxes");
}

LabelCache::~LabelCache() {
    // The textures belong to target_, so the renderer must outlive the cache. Fonts are closed
    // before TTF_Quit ends their library.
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
        total +=
            static_cast<size_t>(made.textureWidth) * static_cast<size_t>(made.textureHeight) * 4;
    return total;
}

_TTF_Font* LabelCache::FontOf(int pixels) {
    if (fontBytes_.empty()) return nullptr;
    pixels = std::clamp(pixels, 1, kMaxFontPixels);
    if (auto it = fonts_.find(pixels); it != fonts_.end()) {
        it->second.used = paint_;
        return it->second.font;
    }
    // SDL reads fontBytes_ in place, so the vector must not change while a font is open. The 1
    // makes TTF_OpenFontRW close rw, even on failure.
    SDL_RWops* rw = SDL_RWFromConstMem(fontBytes_.data(), static_cast<int>(fontBytes_.size()));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixels) : nullptr;
    if (!font) return nullptr;
    TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
    fonts_[pixels] = {font, paint_};
    return font;
}

const LabelCache::Label* LabelCache::Get(std::string_view text, int pixels, int wrap) {
    // Looking up by view builds no string on a hit. An entry without a texture is a remembered
    // failure.
    if (auto it = labels_.find(KeyView{text, pixels, wrap}); it != labels_.end()) {
        it->second.drawn = paint_;
        return it->second.label.texture ? &it->second.label : nullptr;
    }
    // Nothing is stored here, so a size that fails to open is tried again at the next call.
    if (!FontOf(pixels) || text.empty()) return nullptr;
    std::string line(text);
    Made made = Render(line, pixels, wrap);
    made.drawn = paint_;
    const Label& label =
        labels_.emplace(Key{std::move(line), pixels, wrap}, made).first->second.label;
    return label.texture ? &label : nullptr;
}

// Kept even when it fails: a label that cannot be made is not tried again every frame.
LabelCache::Made LabelCache::Render(const std::string& text, int pixels, int wrap) {
    ++renders_;
    Made made;
    const int size = std::clamp(pixels, 1, kMaxFontPixels);
    TTF_Font* font = FontOf(size);
    // Measured first: rendering a label larger than any texture would take seconds.
    int width = 0, height = 0;
    if (!font || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) return made;
    double longest = std::max(width, height);
    if (wrap > 0) {
        // Lines end at words and line breaks, so a few more than the width gives.
        double lines = 1.25 * std::ceil(static_cast<double>(width) / wrap) + 1 +
                       static_cast<double>(std::count(text.begin(), text.end(), '\n'));
        // A width of 1000 wrapped at 300 gives 1.25 * 4 + 1 = 6 lines; at 50 pixels a line,
        // longest is 300 and nothing shrinks.
        longest = std::max<double>(std::min(width, wrap), lines * TTF_FontLineSkip(font));
    }
    // A smaller font is not exactly proportionally smaller: some room is left.
    double shrink = std::min(1.0, 0.95 * kMaxLabelSide / longest);
    SDL_Color white{255, 255, 255, 255};
    // The wrap width shrinks with the font, so the lines break about where they did: a
    // second try, from the first one's real size, fits.
    for (int attempt = 0; attempt < 2 && !made.label.texture; ++attempt) {
        int fontPixels = static_cast<int>(size * shrink);
        if (fontPixels < 1 || !(font = FontOf(fontPixels))) break;
        // At least 1, because SDL_ttf takes a wrap width of 0 as breaking at newlines alone.
        int rendered = std::max(1, static_cast<int>(std::lround(wrap * shrink)));
        SDL_Surface* surface = wrap > 0
                                   ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white,
                                                                    static_cast<Uint32>(rendered))
                                   : TTF_RenderUTF8_Blended(font, text.c_str(), white);
        if (!surface) break;
        int side = std::max(surface->w, surface->h);
        if (side <= kMaxLabelSide) {
            made.label.texture = SDL_CreateTextureFromSurface(target_, surface);
            made.textureWidth = surface->w;
            made.textureHeight = surface->h;
            // Scaled back to the size asked for: a surface 3800 wide at shrink 0.5 is drawn 7600
            // wide.
            made.label.width = static_cast<int>(std::lround(surface->w / shrink));
            made.label.height = static_cast<int>(std::lround(surface->h / shrink));
        } else {
            shrink *= 0.95 * kMaxLabelSide / side;
        }
        SDL_FreeSurface(surface);
    }
    if (made.label.texture) SDL_SetTextureBlendMode(made.label.texture, SDL_BLENDMODE_BLEND);
    if (!tell_) return made;
    std::string what = "a label of " + std::to_string(text.size()) + " bytes at " +
                       std::to_string(pixels) + " pixels";
    if (!made.label.texture)
        tell_(what + " is too large to draw");
    else if (shrink < 1)
        tell_(what + " is drawn from a smaller rendering");
    return made;
}

// The views in keep point into wanted, which must stay unchanged during the call. Sizes are
// clamped as in FontOf, to match the keys of fonts_.
void LabelCache::Keep(const std::vector<Want>& wanted) {
    std::set<KeyView, std::less<>> keep;
    std::set<int> sizes;
    for (const Want& want : wanted) {
        keep.insert(KeyView{want.text, want.pixels, want.wrap});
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
    // Past the limit, whatever this paint did not draw goes: with 70 held and 10 drawn, 10 stay.
    // Drawn labels stay even beyond the limit.
    if (labels_.size() > kMostLabels)
        for (auto it = labels_.begin(); it != labels_.end();) {
            if (it->second.drawn == paint_) {
                ++it;
                continue;
            }
            Drop(it->second);
            it = labels_.erase(it);
        }
    // A label found in the cache does not stamp its font, so a size still on screen may be closed
    // here; its textures stay, and FontOf reopens it on demand.
    if (fonts_.size() > kMostFonts)
        for (auto it = fonts_.begin(); it != fonts_.end();) {
            if (it->second.used == paint_) {
                ++it;
                continue;
            }
            TTF_CloseFont(it->second.font);
            it = fonts_.erase(it);
        }
    ++paint_;
}

}  // namespace zorva
