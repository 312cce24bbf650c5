// What one frame shows, read from the engine's model: every drawn piece in
// painting order, in canvas pixels, with its tint and every opacity above it
// multiplied in. The renderer paints it; script dumps and scripted taps read
// the same places, so what they report is what the child sees.
//
// Painting order: the camera's background, then the world's sprites by their
// `order` (ties in scene order), then the screen controls in scene order, a
// parent before its children, and last the keyboard's focus ring around the
// focused button.
//
// Animators shape what they animate by their current state's name (the
// first listed keyword found, ignoring case, wins), over the state's length:
//   closing, fadeout, vanish, disappear, exit, leave   fade out
//   opening, appear, fadein, show                      fade and grow in
//   grow, pop, intro, enter, spawn                     grow from nothing
//   shrink                                             shrink to nothing
//   closed, hidden                                     not seen
//   blink, flash                                       blink
//   shine, pulse, glow, bounce                         a gentle pulse
// Any other state (Open, Idle, Finished, ...) shows the object as it is.
//
// Drawing only what changed: each Build compares the new list with the one
// last marked presented, piece by piece (places, colours, picture names, text
// contents, looks, a burst's age), so a backend paints and presents only when
// something on screen differs, and then only where (sameAs). When the scene changes, the list also
// reads every picture and label the new scene names, shown or not, so a renderer can hold those and
// let go of the rest.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Controls.hpp"
#include "engine/Engine.hpp"

namespace zorva {

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;  // top-left corner and size
    Vec2 center() const { return {x + w / 2, y + h / 2}; }
    static Rect Around(Vec2 c, Vec2 size) {
        return {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
    }
};

// How a button shows: as it is, held down, or refusing input.
enum class Look { Normal, Pressed, Disabled };

// Pointers into the model stay valid until the model next changes.
struct DrawItem {
    enum class Kind { Image, Plate, Label, Burst, FocusRing };
    Kind kind = Kind::Image;
    const Object* object = nullptr;
    Rect rect;                           // canvas pixels; a label with no width is centred on it
    Color color;                         // tint times every opacity above it
    const std::string* image = nullptr;  // Image, Burst: a file in the data folder, or empty
    const std::string* text = nullptr;   // Label
    float fontSize = 0;                  // Label: canvas pixels, before `scale`
    float scale = 1;                     // the animations' scaling, already in `rect`
    bool wrap = false;                   // Label: wrap lines at rect.w
    Look look = Look::Normal;            // Image, Plate
    float age = 0, duration = 0;         // Burst: seconds since it began, and its length
};

// One shown object, as a dump or a scripted tap sees it.
struct ShownObject {
    const Object* object = nullptr;
    std::optional<Rect> rect;   // its place on the canvas, if it has one
    std::optional<Color> tint;  // its sprite's or picture's tint, or its text's colour
    bool drawn = false;         // some of it reaches the screen
};

// The scale and opacity an animator gives its object, from its current state.
struct AnimationLook {
    float scale = 1, alpha = 1;
};
AnimationLook LookOf(const Animator& animator);

// The largest a burst's picture is drawn, per bit, in canvas pixels.
inline constexpr float kBurstPictureSize = 26;

// What a scene names, as it stands when it opens: sizes in canvas pixels, unanimated.
struct PictureUse {
    std::string image;
    Vec2 size;
    bool operator==(const PictureUse&) const = default;
};
struct LabelUse {
    std::string text;
    float fontSize = 0;
    float wrap = 0;  // the width it wraps at, or 0
    bool operator==(const LabelUse&) const = default;
};
struct SceneUses {
    uint64_t serial = 0;  // one more at each scene the list has seen open
    std::vector<PictureUse> pictures;
    std::vector<LabelUse> labels;
};

class DrawList {
  public:
    // Reads the model; the memory of the last frame is reused.
    void Build(const Engine& engine);

    Vec2 canvas{1280, 720};  // the logical canvas the places are on
    Color background = Color::White();
    const std::vector<DrawItem>& items() const { return items_; }
    const std::vector<ShownObject>& shown() const { return shown_; }
    // The entry of a shown object, or nullptr.
    const ShownObject* Find(const Object& object) const;

    // Whether this frame differs from the one last marked presented (always, before any).
    bool changed() const { return changed_; }
    // Piece by piece against the frame last marked presented: for each of items(), the
    // index of the same piece there, or kNew. Pieces that match keep their place in the
    // painting order (a run at the front, a run at the end, and between them those at the
    // same index), so whatever lies outside the changed pieces' places paints the same.
    // Every piece is new while the whole frame differs (nothing presented yet,
    // another canvas or background).
    static constexpr size_t kNew = static_cast<size_t>(-1);
    const std::vector<size_t>& sameAs() const { return sameAs_; }
    bool wholeChanged() const { return wholeChanged_; }
    size_t presentedCount() const { return presented_.size(); }
    void MarkPresented();
    // The output lost what it showed (a resize, an exposed window): the next frame paints.
    void ForgetPresented() { havePresented_ = false; }
    // The current scene's pictures and labels, read in the first Build after it opened.
    const SceneUses& scene() const { return scene_; }

  private:
    void AddFocusRing(const Object& focus);
    struct Context;
    void Visit(const Object& object, Context context);
    void Add(DrawItem item, bool world, int order, ShownObject& entry);

    const Engine* engine_ = nullptr;
    Vec2 worldOrigin_;  // where world (0, 0) is on the canvas
    float pixelsPerUnit_ = 1;
    std::vector<const Object*> pressed_;
    struct WorldItem {
        int order;
        size_t seq;
        DrawItem item;
    };
    std::vector<WorldItem> world_;
    std::vector<DrawItem> screen_, items_;
    std::vector<ShownObject> shown_;

    // A drawn piece by value: the model may change under the pointers of an item.
    struct Seen {
        DrawItem::Kind kind;
        Rect rect;
        Color color;
        std::string image, text, name;
        float fontSize, scale, age, duration;
        bool wrap;
        Look look;
        bool Same(const DrawItem& item) const;
        void Take(const DrawItem& item);
    };
    void Compare();
    void ReadScene(const Engine& engine);

    std::vector<Seen> presented_;
    Vec2 presentedCanvas_;
    Color presentedBackground_;
    bool havePresented_ = false;
    bool changed_ = true;
    bool wholeChanged_ = true;
    std::vector<size_t> sameAs_;
    uint64_t sceneSerial_ = 0;  // the engine's scene this list last read; 0: none yet
    SceneUses scene_;
};

}  // namespace zorva
