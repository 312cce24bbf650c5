// The text a renderer draws: the game font opened once per pixel size, and each
// label rendered once per (text, size, wrap width) and reused until it changes.
// What is held follows the scene: when one opens, the labels and sizes it names
// stay, the rest go; while it runs, labels no longer drawn go once there are
// more than a few (a score counting up makes a new one every frame). A label that
// would make a texture larger than kMaxLabelSide is rendered at a smaller font
// size and drawn scaled up; one that cannot be rendered at all is remembered as
// such, so no label is rendered again every frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name for TTF_Font

namespace zorva {

// The longest side of a label's texture, in pixels: beyond it rendering takes
// seconds and textures fail to be made.
inline constexpr int kMaxLabelSide = 4096;

class LabelCache {
  public:
    struct Want {
        std::string text;
        int pixels = 0;
        int wrap = 0;  // output pixels, or 0 for one line
    };
    struct Label {
        SDL_Texture* texture = nullptr;  // white: the caller tints it
        int width = 0, height = 0;       // as drawn; the texture may be smaller
    };

    // The first font file that opens is the game font; `tell` hears of failures.
    LabelCache(SDL_Renderer* target, const std::vector<std::string>& fontFiles,
               std::function<void(const std::string&)> tell);
    ~LabelCache();
    LabelCache(const LabelCache&) = delete;
    LabelCache& operator=(const LabelCache&) = delete;

    bool hasFont() const { return !fontBytes_.empty(); }
    // The label, rendered now if need be; nullptr without a font.
    const Label* Get(std::string_view text, int pixels, int wrap);

    // A scene opened: hold the labels and font sizes it names, drop the rest.
    void Keep(const std::vector<Want>& wanted);
    // After each paint: bounds what a running scene leaves behind.
    void EndPaint();
    void Clear();

    size_t count() const { return labels_.size(); }
    size_t renders() const { return renders_; }  // labels rendered so far
    size_t bytes() const;
    size_t fonts() const { return fonts_.size(); }

  private:
    struct KeyView {
        std::string_view text;
        int pixels = 0, wrap = 0;
        // By tuple: string_view has no <=> in every standard library the game builds with.
        friend bool operator<(const KeyView& a, const KeyView& o) {
            return std::tie(a.text, a.pixels, a.wrap) < std::tie(o.text, o.pixels, o.wrap);
        }
    };
    struct Key {
        std::string text;
        int pixels = 0, wrap = 0;
        operator KeyView() const { return {text, pixels, wrap}; }
    };
    struct Order {
        using is_transparent = void;
        bool operator()(KeyView a, KeyView b) const { return a < b; }
    };
    struct Made {
        Label label;
        int textureWidth = 0, textureHeight = 0;
        uint64_t drawn = 0;  // the paint that last used it
    };
    struct Font {
        _TTF_Font* font = nullptr;
        uint64_t used = 0;
    };
    _TTF_Font* FontOf(int pixels);
    Made Render(const std::string& text, int pixels, int wrap);
    void Drop(Made& made);

    SDL_Renderer* target_;
    std::function<void(const std::string&)> tell_;
    std::vector<uint8_t> fontBytes_;
    std::map<int, Font> fonts_;
    std::map<Key, Made, Order> labels_;
    uint64_t paint_ = 1;
    size_t renders_ = 0;
    bool ttfReady_ = false;
};

}  // namespace zorva
