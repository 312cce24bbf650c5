/*
 * Flattens the engine's object tree into a list of draw items in painting order and works out
 * which of them differ from the frame last presented. Build reads the camera and the pressed
 * buttons first, because Visit needs them on its walk down the tree; then it joins world items and
 * screen items, adds the focus ring and ends with Compare. MarkPresented has to follow once a
 * frame has been shown: Compare measures against the copies kept there, not against the previous
 * Build.
 */
#include "backends/sdl/DrawList.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string_view>

namespace zorva {

namespace {

// The size of a control that has no LayoutRect.
constexpr Vec2 kDefaultControlSize{100, 100};
constexpr float kPulsePeriod = 1.2f;  // seconds
constexpr float kPulseDepth = 0.06f;
constexpr float kBlinkPeriod = 0.5f;  // seconds
constexpr float kBlinkDim = 0.35f;
constexpr float kAppearFrom = 0.85f;  // scale a fading-in object starts at

bool ScreenControl(const Object& o) {
    return o.Get<LayoutRect>() || o.Get<Picture>() || o.Get<Text>() || o.Get<Button>() ||
           o.Get<PanelGroup>() || o.Get<GridLayout>();
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Matches anywhere inside the name, which must already be in lower case.
bool HasAny(const std::string& name, std::initializer_list<std::string_view> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view w) { return name.find(w) != std::string::npos; });
}

// Runs from 0 at t = 0 to 1 at t = 1 and overshoots on the way: t = 0.5 gives about 1.09.
float EaseOutBack(float t) {
    constexpr float c1 = 1.70158f, c3 = c1 + 1;
    float u = t - 1;
    return 1 + c3 * u * u * u + c1 * u * u;
}

Color Times(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

DrawItem ImageItem(const Object& o, const Rect& r, Color color, const std::string& image,
                   float scale) {
    DrawItem item;
    item.kind = DrawItem::Kind::Image;
    item.object = &o;
    item.rect = r;
    item.color = color;
    item.image = &image;
    item.scale = scale;
    return item;
}

}  // namespace

// Derives the look from words in the state's name. A disabled animator, an empty name or a name
// with none of the words leaves the default look.
AnimationLook LookOf(const Animator& animator) {
    AnimationLook look;
    if (!animator.enabled) return look;
    const std::string& state = animator.CurrentStateName();
    if (state.empty()) return look;
    std::string name = Lower(state);
    auto time = static_cast<float>(animator.stateTime());
    auto length = static_cast<float>(animator.stateLength());
    // A state without a length counts as finished.
    float t = length > 0 ? std::clamp(time / length, 0.0f, 1.0f) : 1.0f;
    // The first match wins, so the order matters: "disappear" also contains "appear" and has to be
    // caught here, before the fading-in case.
    if (HasAny(name, {"closing", "fadeout", "vanish", "disappear", "exit", "leave"})) {
        look.alpha = 1 - t;
    } else if (HasAny(name, {"opening", "appear", "fadein", "show"})) {
        look.alpha = t;
        // Halfway through, the scale is 0.85 + 0.15 * 0.5 = 0.925.
        look.scale = kAppearFrom + (1 - kAppearFrom) * t;
    } else if (HasAny(name, {"grow", "pop", "intro", "enter", "spawn"})) {
        look.scale = std::max(0.0f, EaseOutBack(t));
    } else if (HasAny(name, {"shrink"})) {
        look.scale = 1 - t;
    } else if (HasAny(name, {"closed", "hidden"})) {
        look.alpha = 0;
    } else if (HasAny(name, {"blink", "flash"})) {
        // Uses the time itself, not t, so the blink keeps its pace whatever the state's length:
        // 0.25 s full, 0.25 s dim.
        look.alpha = std::fmod(time, kBlinkPeriod) < kBlinkPeriod / 2 ? 1 : kBlinkDim;
    } else if (HasAny(name, {"shine", "pulse", "glow", "bounce"})) {
        // Swings between 0.94 and 1.06 every 1.2 s.
        look.scale = 1 + kPulseDepth * std::sin(2 * 3.14159265f * time / kPulsePeriod);
    }
    return look;
}

// What is handed down the tree: opacity, input, and the animations' scaling.
struct DrawList::Context {
    float alpha = 1;
    bool interactable = true;
    // Whether positions are canvas points; if not, they are world units.
    bool screen = false;
    // Canvas point p is drawn at p * scale + shift.
    float scale = 1;
    Vec2 shift{0, 0};
    Vec2 Map(Vec2 p) const { return p * scale + shift; }
    Rect Map(Rect r) const {
        Vec2 c = Map(r.center());
        return Rect::Around(c, Vec2{r.w, r.h} * scale);
    }
};

void DrawList::Build(const Engine& engine) {
    engine_ = &engine;
    canvas = engine.screenSize();
    world_.clear();
    screen_.clear();
    items_.clear();
    shown_.clear();
    pressed_.clear();

    // The camera's mapping is affine: two points give it without walking the scene per sprite.
    worldOrigin_ = engine.WorldToScreen({0, 0});
    // Only x is measured; Visit uses the same factor for y and turns its sign.
    pixelsPerUnit_ = engine.WorldToScreen({1, 0}).x - worldOrigin_.x;
    // Stays white if no shown object has a camera; otherwise the first one found decides.
    background = Color::White();
    bool haveCamera = false;
    engine.ForEachObject([&](Object& o) {
        if (haveCamera || !o.shown()) return;
        if (auto* camera = o.Get<Camera>()) {
            background = camera->background;
            haveCamera = true;
        }
    });

    // A button looks pressed while a touch or the held mouse is on it.
    const Input& input = engine.input();
    // Climbs from the control that was hit to the nearest button, so a touch on a label inside a
    // button presses the button.
    auto hold = [&](Vec2 at) {
        for (Object* o = engine.ControlAt(at); o; o = o->parent())
            if (o->Get<Button>()) {
                pressed_.push_back(o);
                return;
            }
    };
    for (const Touch& t : input.touches)
        if (!t.ended) hold(t.position);
    // A mouse released in this frame no longer presses anything.
    if (input.mouseHeld && !input.mouseUp) hold(input.pointer);

    // Survivors go first, so the scene's own objects are painted over them, in the world wherever
    // the order is equal.
    for (auto& root : engine.survivors())
        Visit(*root, Context{});
    for (auto& root : engine.roots())
        Visit(*root, Context{});

    // Equal orders fall back on the visiting sequence, which keeps the painting order the same
    // from frame to frame.
    std::stable_sort(world_.begin(), world_.end(), [](const WorldItem& a, const WorldItem& b) {
        return a.order != b.order ? a.order < b.order : a.seq < b.seq;
    });
    items_.reserve(world_.size() + screen_.size());
    for (auto& w : world_)
        items_.push_back(w.item);
    items_.insert(items_.end(), screen_.begin(), screen_.end());
    // Added last, after the sort, so the ring lies over everything else.
    if (const Object* focus = engine.focused()) AddFocusRing(*focus);

    // Needs pixelsPerUnit_ from above, and runs again only when the scene serial changes.
    if (engine.sceneSerial() != sceneSerial_) ReadScene(engine);
    Compare();
}

// Around the button as it is drawn (its animation included), a little larger.
void DrawList::AddFocusRing(const Object& focus) {
    constexpr float kRingMargin = 8;  // canvas pixels between the button and its ring
    std::optional<Rect> drawn;
    for (const DrawItem& item : items_)
        if (item.object == &focus && item.kind != DrawItem::Kind::Label) {
            drawn = item.rect;
            break;
        }
    auto* layout = focus.Get<LayoutRect>();
    // When nothing but a label was drawn, or nothing at all, the ring goes around the layout's box
    // without any animation.
    Rect r = drawn ? *drawn : Rect::Around(focus.position, layout ? layout->size : Vec2{0, 0});
    DrawItem ring;
    ring.kind = DrawItem::Kind::FocusRing;
    ring.object = &focus;
    // A button of 100 by 50 at (10, 20) gets a ring of 116 by 66 at (2, 12).
    ring.rect = {r.x - kRingMargin, r.y - kRingMargin, r.w + 2 * kRingMargin,
                 r.h + 2 * kRingMargin};
    ring.color = Color::White();
    items_.push_back(ring);
}

// Compares strings by content, because an item only points at them and the text behind the same
// pointer may have changed. A null pointer equals an empty string.
bool DrawList::Seen::Same(const DrawItem& item) const {
    auto same = [](const std::string* s, const std::string& kept) {
        return s ? *s == kept : kept.empty();
    };
    return kind == item.kind && rect.x == item.rect.x && rect.y == item.rect.y &&
           rect.w == item.rect.w && rect.h == item.rect.h && color == item.color &&
           fontSize == item.fontSize && scale == item.scale && age == item.age &&
           duration == item.duration && wrap == item.wrap && look == item.look &&
           same(item.image, image) && same(item.text, text) &&
           (item.object ? item.object->name() == name : name.empty());
}

// Copies what the item points to, so the comparison still works after the object has changed or
// gone.
void DrawList::Seen::Take(const DrawItem& item) {
    kind = item.kind;
    rect = item.rect;
    color = item.color;
    // assign() keeps each string's memory from frame to frame.
    image.assign(item.image ? *item.image : std::string());
    text.assign(item.text ? *item.text : std::string());
    name.assign(item.object ? item.object->name() : std::string());
    fontSize = item.fontSize;
    scale = item.scale;
    age = item.age;
    duration = item.duration;
    wrap = item.wrap;
    look = item.look;
}

// Gives each item the index of its equal in the presented frame, or kNew. Equal runs are matched
// from the front and then from the back, so an insertion does not spoil what follows it: A B C
// becoming A X B C yields 0, kNew, 1, 2.
void DrawList::Compare() {
    sameAs_.assign(items_.size(), kNew);
    // With no earlier frame, or another canvas or background, nothing can be kept and every item
    // stays kNew.
    wholeChanged_ =
        !havePresented_ || presentedCanvas_ != canvas || !(presentedBackground_ == background);
    if (wholeChanged_) {
        changed_ = true;
        return;
    }
    const size_t now = items_.size(), was = presented_.size();
    size_t front = 0;
    while (front < now && front < was && presented_[front].Same(items_[front])) {
        sameAs_[front] = front;
        ++front;
    }
    size_t back = 0;
    // Bounded by what the front run left in both lists, so no presented piece is matched twice.
    while (back < now - front && back < was - front &&
           presented_[was - 1 - back].Same(items_[now - 1 - back])) {
        sameAs_[now - 1 - back] = was - 1 - back;
        ++back;
    }
    // Between the two runs, pieces are matched only at the same index: a piece that moved
    // in the painting order may now lie over or under another one.
    if (now == was)
        for (size_t i = front; i < now - back; ++i)
            if (presented_[i].Same(items_[i])) sameAs_[i] = i;
    // The counts are compared too: when a piece is only removed, the remaining ones can all have a
    // match.
    changed_ = now != was || std::find(sameAs_.begin(), sameAs_.end(), kNew) != sameAs_.end();
}

// To be called when the current items are what the screen shows; until then Compare keeps
// measuring against the older frame.
void DrawList::MarkPresented() {
    presented_.resize(items_.size());
    for (size_t i = 0; i < items_.size(); ++i)
        presented_[i].Take(items_[i]);
    presentedCanvas_ = canvas;
    presentedBackground_ = background;
    havePresented_ = true;
    changed_ = false;
    wholeChanged_ = false;
    // The items now are the presented frame, so each one matches itself.
    for (size_t i = 0; i < sameAs_.size(); ++i)
        sameAs_[i] = i;
}

// Gathers the scene's pictures with their sizes and its label texts. It does not test whether an
// object is shown, unlike the camera search in Build.
void DrawList::ReadScene(const Engine& engine) {
    sceneSerial_ = engine.sceneSerial();
    ++scene_.serial;
    scene_.pictures.clear();
    scene_.labels.clear();
    auto picture = [&](const std::string& image, Vec2 size) {
        PictureUse use{image, size};
        if (image.empty() ||
            std::find(scene_.pictures.begin(), scene_.pictures.end(), use) != scene_.pictures.end())
            return;
        scene_.pictures.push_back(std::move(use));
    };
    engine.ForEachObject([&](Object& o) {
        auto* layout = o.Get<LayoutRect>();
        Vec2 box = layout ? layout->size : kDefaultControlSize;
        if (auto* sprite = o.Get<Sprite>()) picture(sprite->image, sprite->size * pixelsPerUnit_);
        if (auto* p = o.Get<Picture>()) picture(p->image, box);
        if (auto* burst = o.Get<ParticleEffect>())
            picture(burst->image, {kBurstPictureSize, kBurstPictureSize});
        if (auto* text = o.Get<Text>(); text && !text->text.empty())
            scene_.labels.push_back(
                {text->text, static_cast<float>(text->fontSize), layout ? layout->size.x : 0});
    });
}

// Queues an item unless it could not be seen, and marks the entry as drawn only if it was queued.
// A rect of zero size passes, as labels and bursts may have one.
void DrawList::Add(DrawItem item, bool world, int order, ShownObject& entry) {
    if (item.color.a <= 0 || item.rect.w < 0 || item.rect.h < 0) return;
    // Pictures wholly off the canvas (a choice set waiting below the screen) cost nothing.
    bool boxed = item.kind == DrawItem::Kind::Image || item.kind == DrawItem::Kind::Plate;
    // Labels and bursts skip this test, since a rect that is a mere point does not tell how far
    // they reach.
    if (boxed && (item.rect.x + item.rect.w < 0 || item.rect.y + item.rect.h < 0 ||
                  item.rect.x > canvas.x || item.rect.y > canvas.y))
        return;
    entry.drawn = true;
    if (world)
        world_.push_back({order, world_.size(), item});
    else
        screen_.push_back(item);
}

// The context is a copy, so changes made here reach the children but not the siblings. An object
// that is hidden or being removed takes its whole subtree with it.
void DrawList::Visit(const Object& o, Context ctx) {
    if (!o.shownSelf() || o.removing()) return;

    auto* sprite = o.Get<Sprite>();
    // A sprite is placed in the world even below a screen control; other objects without a control
    // of their own follow their parent.
    ctx.screen = !sprite && (ScreenControl(o) || ctx.screen);
    if (auto* group = o.Get<PanelGroup>()) {
        // Opacities multiply down the tree: a group at 0.5 inside another at 0.5 leaves 0.25.
        ctx.alpha *= std::clamp(group->opacity, 0.0f, 1.0f);
        ctx.interactable = ctx.interactable && group->interactable;
    }
    // World y points up and canvas y down, hence the minus sign. With the origin at (640, 360) and
    // 100 pixels per unit, (2, 1) lands on (840, 260).
    Vec2 place =
        ctx.screen ? o.position : worldOrigin_ + Vec2{o.position.x, -o.position.y} * pixelsPerUnit_;
    if (auto* animator = o.Get<Animator>()) {
        AnimationLook look = LookOf(*animator);
        ctx.alpha *= std::clamp(look.alpha, 0.0f, 1.0f);
        // Scaling about the object's own place, after what the parents did.
        Vec2 pivot = ctx.Map(place);
        ctx.scale *= look.scale;
        // Keeps the pivot where it was: with x = 100, no earlier scaling and a look scale of 0.5,
        // the shift becomes 50, so 100 stays at 100 and a child at 140 moves to 120.
        ctx.shift = pivot + (ctx.shift - pivot) * look.scale;
    }

    // Entered even if nothing gets drawn, so Find can still give the object's rect.
    shown_.push_back({&o, std::nullopt, std::nullopt, false});
    size_t at = shown_.size() - 1;
    // Looked up by index at each use, since a push onto shown_ can move its elements.
    auto entry = [&]() -> ShownObject& { return shown_[at]; };

    if (sprite) {
        Rect r = ctx.Map(Rect::Around(place, sprite->size * pixelsPerUnit_));
        entry().rect = r;
        entry().tint = sprite->tint;
        if (sprite->visible)
            Add(ImageItem(o, r, Times(sprite->tint, ctx.alpha), sprite->image, ctx.scale), true,
                sprite->order, entry());
    }

    if (ctx.screen) {
        auto* layout = o.Get<LayoutRect>();
        auto* picture = o.Get<Picture>();
        auto* button = o.Get<Button>();
        auto* text = o.Get<Text>();
        Rect r = ctx.Map(Rect::Around(place, layout ? layout->size : kDefaultControlSize));
        if (layout || picture || button) entry().rect = r;
        Look look = Look::Normal;
        if (button) {
            // Disabled wins over pressed, and a group higher up can disable the button as well.
            if (!button->interactable || !ctx.interactable)
                look = Look::Disabled;
            else if (std::find(pressed_.begin(), pressed_.end(), &o) != pressed_.end())
                look = Look::Pressed;
        }
        if (picture) {
            entry().tint = picture->tint;
            // A picture takes the place of the button's plate even while invisible: the plate is
            // for buttons with no picture at all.
            if (picture->visible) {
                DrawItem item =
                    ImageItem(o, r, Times(picture->tint, ctx.alpha), picture->image, ctx.scale);
                item.look = look;
                Add(item, false, 0, entry());
            }
        } else if (button) {
            DrawItem item;
            item.kind = DrawItem::Kind::Plate;
            item.object = &o;
            item.rect = r;
            item.color = Times(Color::White(), ctx.alpha);
            item.look = look;
            item.scale = ctx.scale;
            Add(item, false, 0, entry());
        }
        if (text) {
            // A tint already set by the sprite or picture is kept.
            if (!entry().tint) entry().tint = text->color;
            // Without a layout the label has only a point, and so no width to wrap to.
            Rect box = layout ? r : ctx.Map(Rect::Around(place, {0, 0}));
            if (!entry().rect) entry().rect = box;
            if (!text->text.empty() && text->fontSize > 0) {
                DrawItem item;
                item.kind = DrawItem::Kind::Label;
                item.object = &o;
                item.rect = box;
                item.color = Times(text->color, ctx.alpha);
                item.text = &text->text;
                item.fontSize = static_cast<float>(text->fontSize);
                item.scale = ctx.scale;
                item.wrap = layout && box.w > 0;
                // Added after the picture or plate, so the label lies on top of it.
                Add(item, false, 0, entry());
            }
        }
    }

    if (auto* burst = o.Get<ParticleEffect>(); burst && burst->playing()) {
        DrawItem item;
        item.kind = DrawItem::Kind::Burst;
        item.object = &o;
        item.rect = ctx.Map(Rect::Around(place, {0, 0}));
        item.color = Times(Color::White(), ctx.alpha);
        item.image = &burst->image;
        item.age = static_cast<float>(burst->age());
        item.duration = burst->duration;
        if (!entry().rect) entry().rect = item.rect;
        // In the world a burst takes its sprite's order, and its later sequence number puts it
        // over that sprite.
        Add(item, !ctx.screen, sprite ? sprite->order : 0, entry());
    }

    // Children come after their parent, so screen controls are painted over the ones that contain
    // them.
    for (auto& child : o.children())
        Visit(*child, ctx);
}

// Null for an object the last Build did not visit, such as one hidden by a parent. The search is
// linear, and the pointer is good only until the next Build.
const ShownObject* DrawList::Find(const Object& object) const {
    for (const ShownObject& s : shown_)
        if (s.object == &object) return &s;
    return nullptr;
}

}  // namespace zorva
