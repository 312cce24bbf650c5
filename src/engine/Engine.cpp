/*
 * Runs the game frame by frame: each step advances the clocks, gathers input, turns presses and
 * focus keys into button clicks, runs component steps and due routines, then removes objects,
 * switches scenes, places grids and draws. Objects are reached by one tree walk, survivors before
 * the scene's own, and searches, hit tests and focus all rest on its order. Component code runs
 * behind wrappers that catch exceptions, so one fault doesn't end the frame. A scene request is
 * only stored when made and acted on at the frame's end, once the gates agree. Clips are cached by
 * name, and names are checked before they become file paths.
 */
#include "engine/Engine.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "core/Utf8.hpp"
#include "engine/Controls.hpp"
#include "engine/Layout.hpp"
#include "engine/SceneLoader.hpp"

namespace zorva {

namespace {
// Depth first, a parent before its children. The child count is read again at each turn, so
// children appended during a visit are visited too.
void VisitTree(Object& object, const std::function<void(Object&)>& visit) {
    visit(object);
    for (size_t i = 0; i < object.childCount(); ++i)
        VisitTree(object.child(i), visit);
}

// Whether a letter may stand in a file's name: well-formed UTF-8 without a '/', '\\' or
// '.' (a path's parts) or a control character (C0, DEL or C1).
bool SafeInName(const std::string& letter) {
    // The check for well-formed text must come first: the loop below steps by decoded lengths and
    // relies on them.
    if (letter.empty() || !ValidUtf8(letter)) return false;
    for (size_t at = 0; at < letter.size();) {
        const size_t length = Utf8Length(letter, at);
        const char32_t c = Utf8At(letter, at, length);
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == '/' || c == '\\' || c == '.') return false;
        at += length;
    }
    return true;
}

// One to 20 of the letters: at each place the longest that stands there. A letter that
// could make a path (SafeInName) spells nothing.
bool SpelledWith(std::string_view word, const std::vector<std::string>& letters) {
    constexpr size_t kMostLetters = 20;
    auto safe = [](const std::string& l) { return SafeInName(l); };
    size_t count = 0;
    while (!word.empty()) {
        // Greedy, with no way back: with the letters "a", "ab" and "bc", the word "abc" takes
        // "ab", finds nothing for "c" and is refused, although "a" and "bc" would spell it. An
        // empty letter is never longer than 0, so it can't match and stall the loop.
        size_t longest = 0;
        for (const std::string& l : letters)
            if (l.size() > longest && word.starts_with(l) && safe(l)) longest = l.size();
        if (longest == 0 || ++count > kMostLetters) return false;
        word.remove_prefix(longest);
    }
    return count > 0;
}

// One to 64 ASCII letters, digits, '_' or '-'. With no '/' or '.' allowed, a name can't be a path
// of several parts.
bool ValidSceneName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
}
}  // namespace

Engine::Engine(Backend& backend, EngineConfig config, const Registry& classes)
    : backend_(backend), config_(std::move(config)), classes_(classes) {
    // The value is already in the config, so this call serves as its check: a bad folder name
    // throws out of the constructor.
    SetWordVoiceFolder(config_.wordVoiceFolder);
    random_.seed(config_.seed ? config_.seed : std::random_device{}());
}

Engine::~Engine() = default;

// Nothing is checked here; the name is tested when the switch comes. A second request before then
// replaces the first.
void Engine::LoadScene(std::string name) { pendingScene_ = std::move(name); }

// Unlike SwitchScene, this lets a bad name or a failed load throw to the caller, and it asks no
// gate. The pending request is dropped first, so one made while this scene is being installed is
// kept for a later Step.
void Engine::StartWith(const std::string& name) {
    pendingScene_.reset();
    if (!ValidSceneName(name)) throw SceneError(name, 0, "", "not a scene name");
    auto next = LoadSceneFile(*this, config_.dataDir, name);
    Install(std::move(next));
    // No Step has run the layout for this scene yet, so the grids are placed here.
    LayOutGrids(*this);
}

// Sources are asked in the order they were added, and the first to give a document wins.
std::optional<SceneDoc> Engine::SceneFromSources(const std::string& name) const {
    for (const SceneSource& source : sources_)
        if (auto doc = source(name)) return doc;
    return std::nullopt;
}

void Engine::SwitchScene() {
    // The request is taken out before anything loads. If the new scene's own set-up calls
    // LoadScene, that request stays pending; clearing it after Install would lose it.
    std::string name = std::move(*pendingScene_);
    pendingScene_.reset();
    if (!ValidSceneName(name)) {
        Log("cannot load scene \"" + name + "\": not a scene name");
        return;
    }
    std::unique_ptr<Scene> next;
    try {
        // The new scene is built in full before Install touches the current one, so a throw here
        // leaves the running scene as it was.
        next = LoadSceneFile(*this, config_.dataDir, name);
    } catch (const std::exception& e) {
        // The child stays where they are rather than facing an empty screen.
        Log(std::string("cannot load scene: ") + e.what());
        return;
    }
    Install(std::move(next));
}

void Engine::Install(std::unique_ptr<Scene> next) {
    // A press that began in the old scene must not end as a click in the new one.
    pressed_ = nullptr;
    // Raised before the lifecycle takes the scene, so code that runs during the install already
    // reads the new number.
    ++sceneSerial_;
    lifecycle_.Install(std::move(next));
    // The new scene took what it shares with the old one before the old one went: only
    // clips that no scene holds any more are let go.
    std::erase_if(clips_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

Object& Engine::CreateObject(std::string name, Object* parent) {
    return lifecycle_.Place(std::make_unique<Object>(*this, std::move(name)), parent, false);
}

// A throw here doesn't mark the component as failed, so it is run again in the next frame. Only a
// failed SetUp switches it off.
void Engine::Guard(Component& component, const char* step, const std::function<void()>& run) {
    if (component.failed()) return;
    try {
        run();
    } catch (const std::exception& e) {
        std::string message = component.className() + " on " + component.object().Path() + ": " +
                              step + " failed: " + e.what();
        LogOnce(message);
    }
}

void Engine::SetUp(Component& component, const char* step, const std::function<void()>& run) {
    if (component.failed()) return;
    try {
        run();
    } catch (const std::exception& e) {
        // Guard, SetUp and the gathering in Step all test this flag, so from here on none of them
        // runs the component.
        component.failed_ = true;
        // What it started would run on the set-up that never finished.
        SchedulerFor(component.object()).CancelOwner(&component);
        LogOnce(component.className() + " on " + component.object().Path() + ": " + step +
                " failed: " + e.what() + "; switched off");
    }
}

void Engine::LogOnce(const std::string& line) {
    // A fault that repeats every frame is told once; the set stays small.
    if (logged_.size() < 4096 && logged_.insert(line).second) Log(line);
}

void Engine::ForEachObject(const std::function<void(Object&)>& visit) const {
    for (auto& root : survivors())
        VisitTree(*root, visit);
    for (auto& root : roots())
        VisitTree(*root, visit);
}

// The walk gives tree order, with survivors first; the sort by order_ turns that into the order of
// making.
std::vector<Object*> Engine::FindWithTag(std::string_view tag) const {
    std::vector<Object*> found;
    ForEachObject([&](Object& o) {
        if (o.tag() == tag && o.shown()) found.push_back(&o);
    });
    std::stable_sort(found.begin(), found.end(),
                     [](Object* a, Object* b) { return a->order_ < b->order_; });
    return found;
}

// For "Canvas/Panel/Button" each root named "Canvas" is tried in turn, going down by "Panel", then
// "Button". If the path breaks off under one root, the next of that name is tried. The scene's
// roots come before the survivors, the reverse of ForEachObject.
Object* Engine::Find(std::string_view path) const {
    auto lookIn = [&](const std::vector<std::unique_ptr<Object>>& roots) -> Object* {
        size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        for (auto& root : roots) {
            if (root->name() != first) continue;
            Object* at = root.get();
            std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
            while (at && !rest.empty()) {
                size_t s = rest.find('/');
                at = at->FindChild(rest.substr(0, s));
                rest = s == std::string_view::npos ? "" : rest.substr(s + 1);
            }
            if (at) return at;
        }
        return nullptr;
    };
    if (Object* o = lookIn(roots())) return o;
    return lookIn(survivors());
}

// The topmost parent decides: a child of a surviving root has its routines kept with the
// survivors', so they outlast a scene change.
Scheduler& Engine::SchedulerFor(const Object& object) {
    const Object* root = &object;
    while (root->parent())
        root = root->parent();
    return root->survives() ? lifecycle_.survivorRoutines() : lifecycle_.scene().routines();
}

// An unknown operation throws to the caller, but a throw from inside the operation is caught and
// logged by Guard.
void Engine::Invoke(Component& target, std::string_view operation, Component* argument) {
    const OperationInfo* op = target.classInfo().FindOperation(operation);
    if (!op)
        throw std::invalid_argument(target.className() + " has no operation " +
                                    std::string(operation));
    Guard(target, op->name.c_str(), [&] { op->invoke(target, argument); });
}

int Engine::RandomRange(int lo, int hi) {
    // An empty or reversed range gives lo and draws nothing, so the random sequence doesn't move
    // on.
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi)(random_);
}

void Engine::Step() {
    ++frame_;
    // The first frame has no earlier one to count. After a frame of 0.02 s that ended at speed
    // 0.5, the game clock gains 0.01 s and the unscaled clock 0.02 s.
    if (frame_ > 1) {
        // The last frame counts at the speed it ended with: a pause in it stops the clock now.
        time_ += Scaled(lastUnscaled_);
        unscaledTime_ += lastUnscaled_;
    }
    // A stall of 5 s counts as 1 s, and a negative duration as 0, so the clocks never run
    // backwards.
    double seconds = std::clamp(backend_.FrameDuration(), 0.0, 1.0);
    lastUnscaled_ = ToTicks(seconds);

    // Input starts empty in each frame, so a touch added by AddTap lasts only for the frame it was
    // made in.
    input_ = Input{};
    backend_.GatherInput(input_);
    DeliverPointer();
    DeliverFocusKeys();

    lifecycle_.RunPendingStarts();
    // One walk of the tree gathers this frame's steps and the late ones.
    steps_.clear();
    lateSteps_.clear();
    // The lists are complete before any step runs, so a component made by a step waits for a later
    // frame.
    ForEachObject([&](Object& o) {
        if (!o.isLive() || o.removing() || !o.shown()) return;
        for (auto& c : o.components_) {
            if (c->failed()) continue;
            if (c->started()) steps_.push_back(Ref<Component>(c.get()));
            if (c->hasLateFrame()) lateSteps_.push_back(Ref<Component>(c.get()));
        }
    });
    // Each entry is tested again, because an earlier step may have destroyed, hidden, disabled or
    // removed it. The enabled flag is read only here, so a component switched on by an earlier
    // step still runs in this frame.
    for (auto& ref : steps_) {
        Component* c = ref.get();
        if (!c || !c->enabled || c->object().removing() || !c->object().shown()) continue;
        Guard(*c, "frame step", [c] { c->OnFrame(); });
    }

    // Paused in this frame's steps: no wait ends under the dialog, conditions still count.
    const bool stopped = speed_ == 0;
    // Both schedulers get the same pause flag, read before either runs: a survivor's routine that
    // sets the speed to 0 doesn't hold back the scene's routines in this frame.
    lifecycle_.survivorRoutines().ResumeDue(time(), frame_, stopped);
    lifecycle_.scene().routines().ResumeDue(time(), frame_, stopped);

    for (auto& ref : lateSteps_) {
        Component* c = ref.get();
        if (!c || !c->enabled || !c->object().shown()) continue;
        Guard(*c, "late step", [c] { c->OnLateFrame(); });
    }

    lifecycle_.FlushRemovals();
    if (pendingScene_ && GatesOpen(*pendingScene_)) SwitchScene();
    // Comes after a possible scene switch, so a new scene's grids are in place before it is first
    // drawn.
    LayOutGrids(*this);
    backend_.Present(*this);
}

bool Engine::GatesOpen(const std::string& scene) {
    // Every gate is asked, so each sees the request (the browser's shows its bar).
    bool open = !sceneGate_ || sceneGate_(scene);
    // The gate stands to the left of &&: the other way round, a first no would leave the later
    // gates unasked.
    for (const SceneGate& gate : moreGates_)
        open = gate(scene) && open;
    return open;
}

// Screen and world.

namespace {
struct View {
    Vec2 center;
    float unitsPerPixel;
};
}  // namespace

// The first shown object with a camera sets the view; with none, the centre is (0, 0) and one
// pixel is one unit. The camera's size is half the height seen: size 3 on a screen 600 pixels high
// gives 2 * 3 / 600 = 0.01 units per pixel.
static View MainView(const Engine& engine) {
    Vec2 screen = engine.screenSize();
    View view{{0, 0}, 1.0f};
    bool found = false;
    engine.ForEachObject([&](Object& o) {
        if (found || !o.shown()) return;
        if (auto* cam = o.Get<Camera>()) {
            view.center = o.position;
            view.unitsPerPixel = screen.y > 0 ? 2 * cam->size / screen.y : 1.0f;
            found = true;
        }
    });
    return view;
}

// Screen y grows downwards and world y upwards, hence the minus. On 800 by 600 at 0.01 units per
// pixel, centred on (0, 0), the screen point (500, 200) is the world point (1, 1).
Vec2 Engine::ScreenToWorld(Vec2 screen) const {
    View v = MainView(*this);
    Vec2 size = screenSize();
    return {v.center.x + (screen.x - size.x / 2) * v.unitsPerPixel,
            v.center.y - (screen.y - size.y / 2) * v.unitsPerPixel};
}

// The inverse of ScreenToWorld: (1, 1) in the same view gives 100 + 400 = 500 and 300 - 100 = 200.
// It divides by the scale, so the camera's size must not be 0.
Vec2 Engine::WorldToScreen(Vec2 world) const {
    View v = MainView(*this);
    Vec2 size = screenSize();
    return {(world.x - v.center.x) / v.unitsPerPixel + size.x / 2,
            size.y / 2 - (world.y - v.center.y) / v.unitsPerPixel};
}

Object* Engine::HitTest(Vec2 world) const {
    Object* best = nullptr;
    int bestOrder = 0;
    ForEachObject([&](Object& o) {
        if (!o.shown() || o.removing()) return;
        auto* s = o.Get<Sprite>();
        if (!s || !s->collider || !Box{o.position, s->colliderSize}.Contains(world)) return;
        // Later objects are drawn over earlier ones of the same order.
        if (!best || s->order >= bestOrder) {
            best = &o;
            bestOrder = s->order;
        }
    });
    return best;
}

// Screen controls: a press and a release over the same control make a click.

namespace {
// Whether touches reach this object, whether its controls accept input, and whether it
// can be seen at all (no group over it is fully transparent).
struct Reach {
    bool catches = true, interactable = true, seen = true;
};
// Starts at the object itself and goes up to its root. The flags are joined with "and", so an
// inner group can't undo an outer one: opacity 1 under a group of opacity 0 is still unseen.
Reach ReachOf(const Object& o) {
    Reach r;
    for (const Object* at = &o; at; at = at->parent())
        if (auto* g = at->Get<PanelGroup>()) {
            r.catches = r.catches && g->catchesTouches;
            r.interactable = r.interactable && g->interactable;
            r.seen = r.seen && g->opacity > 0;
        }
    return r;
}
}  // namespace

// Works in screen points, unlike HitTest. The last match of the walk wins, so a child lies over
// its parent and a later sibling over an earlier one.
Object* Engine::ControlAt(Vec2 screen) const {
    Object* top = nullptr;
    ForEachObject([&](Object& o) {
        if (!o.shown() || o.removing()) return;
        auto* rect = o.Get<LayoutRect>();
        if (!rect || !Box{o.position, rect->size}.Contains(screen)) return;
        // A picture stops the touches that would reach what lies under it only while it
        // can be seen; a button takes them (and decides by its lock) either way.
        auto* pic = o.Get<Picture>();
        bool button = o.Get<Button>() != nullptr;
        if (!button && !(pic && pic->visible && pic->catchesTouches)) return;
        Reach reach = ReachOf(o);
        if (reach.catches && (button || reach.seen)) top = &o;
    });
    return top;
}

// One pressed control is shared by all touches and the mouse, so a newer press replaces an older
// one.
void Engine::DeliverPointer() {
    auto press = [&](Vec2 at) { pressed_ = Ref<Object>(ControlAt(at)); };
    auto release = [&](Vec2 at) {
        Object* down = pressed_.get();
        pressed_ = nullptr;
        // The release must find the very control that was pressed; sliding off before letting go
        // cancels the click.
        if (!down || ControlAt(at) != down) return;
        // The press may have landed on a picture inside a button, so the nearest button upwards
        // gets the click. If that button is locked the search still ends there, and no outer
        // button is clicked instead.
        for (Object* o = down; o; o = o->parent())
            if (auto* b = o->Get<Button>()) {
                if (b->interactable && ReachOf(*o).interactable) b->Click();
                return;
            }
    };
    // Began is handled before ended, so a touch that does both within one frame still clicks.
    for (const Touch& t : input_.touches) {
        if (t.began) press(t.position);
        if (t.ended) release(t.position);
    }
    if (input_.mouseDown) press(input_.pointer);
    if (input_.mouseUp) release(input_.pointer);
}

// Keyboard focus.

namespace {
// Rows of buttons: centres closer than this in height read as one row, left to right.
constexpr float kFocusRowPixels = 40;
// Moving by an arrow, a button off to the side counts this much more than one ahead.
constexpr float kFocusSideWeight = 2;
// Synthetic touches take indexes no finger uses, so a real finger always comes first.
constexpr int kGameTouchIndex = 1000;

Vec2 CentreOf(const Object& o) { return o.position; }
}  // namespace

// Tested anew at each call. A button that is hidden or covered for a while reads as null here, but
// focused_ still remembers it, so the focus can come back with it.
Object* Engine::focused() const {
    Object* o = focused_.get();
    if (!o) return nullptr;
    auto targets = FocusTargets();
    return std::find(targets.begin(), targets.end(), o) != targets.end() ? o : nullptr;
}

void Engine::AddTap(Vec2 screen) {
    // The first made touch gets index 1000 and a second in the same frame 1001, so no two share an
    // index.
    int index = kGameTouchIndex;
    for (const Touch& t : input_.touches)
        index = std::max(index, t.index + 1);
    input_.touches.push_back({index, screen, true, false});
}

// Buttons a child could tap now: shown, taking input, seen, and not under anything
// that would catch the tap first; in reading order.
std::vector<Object*> Engine::FocusTargets() const {
    std::vector<Object*> targets;
    ForEachObject([&](Object& o) {
        if (!o.shown() || o.removing() || !o.Get<LayoutRect>()) return;
        auto* button = o.Get<Button>();
        if (!button || !button->interactable) return;
        Reach reach = ReachOf(o);
        if (!reach.interactable || !reach.catches || !reach.seen) return;
        // Tested at the centre only: a button covered there is left out even if its edge could
        // still be tapped.
        if (ControlAt(CentreOf(o)) != &o) return;
        targets.push_back(&o);
    });
    std::stable_sort(targets.begin(), targets.end(), [](const Object* a, const Object* b) {
        Vec2 p = CentreOf(*a), q = CentreOf(*b);
        if (std::abs(p.y - q.y) > kFocusRowPixels) return p.y < q.y;
        return p.x < q.x;
    });
    return targets;
}

void Engine::DeliverFocusKeys() {
    bool pointed = input_.mouseDown;
    for (const Touch& t : input_.touches)
        pointed = pointed || t.began;
    // Done before the keys are read, so a key in the same frame as a tap starts with no focus.
    if (pointed) focused_ = nullptr;
    if (input_.focusKeys.empty()) return;

    for (FocusKey key : input_.focusKeys) {
        // Gathered again for each key, since a click by the key before may have hidden or locked
        // buttons.
        auto targets = FocusTargets();
        if (targets.empty()) {
            focused_ = nullptr;
            return;
        }
        Object* now = focused();
        // Without a focus this finds nothing and i equals n, so the cases below use i only when
        // now is set.
        auto at = std::find(targets.begin(), targets.end(), now);
        size_t i = static_cast<size_t>(at - targets.begin());
        size_t n = targets.size();
        switch (key) {
            case FocusKey::Next:
                focused_ = Ref<Object>(targets[now ? (i + 1) % n : 0]);
                break;
            case FocusKey::Previous:
                // Adding n before taking 1 keeps the unsigned index from wrapping: with n = 3,
                // going back from 0 gives (0 + 3 - 1) % 3 = 2. Without a focus it starts at the
                // last button.
                focused_ = Ref<Object>(targets[now ? (i + n - 1) % n : n - 1]);
                break;
            case FocusKey::Press:
            case FocusKey::Enter:
                if (now)
                    if (auto* b = now->Get<Button>()) b->Click();
                break;
            // The four arrows. With no focus yet, the first arrow only puts it on the first
            // button.
            default: {
                if (!now) {
                    focused_ = Ref<Object>(targets[0]);
                    break;
                }
                Vec2 d = key == FocusKey::Left    ? Vec2{-1, 0}
                         : key == FocusKey::Right ? Vec2{1, 0}
                         : key == FocusKey::Up    ? Vec2{0, -1}
                                                  : Vec2{0, 1};
                Object* best = nullptr;
                float bestScore = 0;
                for (Object* t : targets) {
                    Vec2 v = CentreOf(*t) - CentreOf(*now);
                    // Distance along the arrow's direction; side, below, is the distance across
                    // it. Going right from (100, 100), a button at (300, 100) scores 200 and one
                    // at (180, 180) scores 80 + 2 * 80 = 240, so the one straight ahead wins
                    // although it is farther off.
                    float ahead = v.x * d.x + v.y * d.y;
                    // Buttons behind or level with this one are no candidates. If none is left the
                    // focus stays put: arrows don't wrap round as Next and Previous do.
                    if (t == now || ahead <= 1) continue;
                    float side = std::abs(v.x * d.y - v.y * d.x);
                    float score = ahead + kFocusSideWeight * side;
                    if (!best || score < bestScore) best = t, bestScore = score;
                }
                if (best) focused_ = Ref<Object>(best);
                break;
            }
        }
    }
}

// Assets and storage.

ClipRef Engine::LoadClip(const std::string& name) {
    // Only clips that loaded are stored. A file that failed is tried again at the next call, while
    // its message is logged once.
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    AudioClip clip;
    clip.name = name;
    const std::string silence = "silence:";
    if (name.rfind(silence, 0) == 0) {
        // A clip of silence of a given length, for tests and placeholders.
        try {
            size_t used = 0;
            clip.length = std::stod(name.substr(silence.size()), &used);
            // Text left over after the number is refused: in "silence:1.5s" three of four
            // characters are used. The negated comparison also refuses NaN, which "length < 0"
            // would let through.
            if (used != name.size() - silence.size() || !(clip.length >= 0))
                throw std::invalid_argument("length");
        } catch (const std::exception&) {
            throw FieldError("bad silence clip length in \"" + name + "\"");
        }
    } else {
        std::string why;
        auto loaded = backend_.LoadClip(ClipPath(name), why);
        if (!loaded) {
            // Like a missing picture, a missing sound keeps no scene from opening: its
            // players stay silent, and waits for it are over at once.
            LogOnce("cannot play audio clip \"" + name + "\": " + why + "; it stays silent");
            return nullptr;
        }
        clip = std::move(*loaded);
        // The clip carries the name it was asked for, whatever name the backend gave it.
        clip.name = name;
    }
    auto ref = std::make_shared<const AudioClip>(std::move(clip));
    clips_[name] = ref;
    return ref;
}

void Engine::SetClipFolders(std::vector<std::string> dirs) {
    clipFolders_ = std::move(dirs);
    clips_.clear();
}

std::string Engine::ClipPath(const std::string& name) const {
    // Called even when a clip folder will supply the file, because it throws for bad names. The
    // code below relies on that, for instance on a list word having its slash.
    std::string path = DefaultClipPath(name);
    if (clipFolders_.empty()) return path;
    // The same clip's name inside a folder of clips: checked names only get here.
    std::vector<std::string> inside;
    const std::string listWord = "list-word:", childName = "name:";
    if (name.rfind(listWord, 0) == 0) {
        std::string rest = name.substr(listWord.size());
        size_t slash = rest.find('/');
        // With the voice folder "en", "list-word:12/cat" becomes "lists/12/en/cat.wav".
        inside.push_back("lists/" + rest.substr(0, slash + 1) +
                         InVoiceFolder(rest.substr(slash + 1)));
    } else if (name.rfind(childName, 0) == 0) {
        inside.push_back("names/" + InVoiceFolder(name.substr(childName.size())));
    } else {
        inside.push_back(name);
        std::filesystem::path wav(name);
        if (wav.extension() != ".wav") inside.push_back(wav.replace_extension(".wav").string());
    }
    // With an error code, a folder that can't be read counts as not holding the file instead of
    // throwing.
    std::error_code ec;
    // The folder order outweighs the file type: a .wav in the first folder is taken before the
    // exact name in the second.
    for (const std::string& dir : clipFolders_)
        for (const std::string& in : inside)
            if (std::filesystem::is_regular_file(dir + "/" + in, ec)) return dir + "/" + in;
    return path;
}

std::string Engine::DefaultClipPath(const std::string& name) const {
    const std::string listWord = "list-word:";
    if (name.rfind(listWord, 0) == 0) {
        std::string_view rest = std::string_view(name).substr(listWord.size());
        size_t slash = rest.find('/');
        auto digits = [](std::string_view s) {
            return !s.empty() && s.size() <= 20 &&
                   std::all_of(s.begin(), s.end(), [&](char c) { return c >= '0' && c <= '9'; });
        };
        // The missing slash is tested first, since the tests after it cut the text at the slash.
        // The id is 1 to 20 digits and the word holds no '/' or '.', so the path built below stays
        // inside the list's folder.
        if (slash == std::string_view::npos || !digits(rest.substr(0, slash)) ||
            !SpelledWith(rest.substr(slash + 1), config_.wordLetters))
            throw FieldError("a list's word clip is \"list-word:<list id>/<word>\": \"" + name +
                             "\"");
        if (listWords_.empty())
            throw FieldError("no folder of the lists' words is known for \"" + name + "\"");
        return listWords_ + "/" + std::string(rest.substr(0, slash + 1)) +
               InVoiceFolder(std::string(rest.substr(slash + 1)));
    }
    const std::string childName = "name:";
    if (name.rfind(childName, 0) == 0) {
        std::string_view word = std::string_view(name).substr(childName.size());
        if (!SpelledWith(word, config_.wordLetters))
            throw FieldError("a child's name clip is \"name:<word>\": \"" + name + "\"");
        if (names_.empty()) throw FieldError("no folder of names is known for \"" + name + "\"");
        return names_ + "/" + InVoiceFolder(std::string(word));
    }
    // Plain names must be relative. Two dots in a row are refused anywhere, so even "a..b.ogg" is
    // no clip name.
    if (name.empty() || name[0] == '/' || name.find("..") != std::string::npos ||
        name.find('\\') != std::string::npos)
        throw FieldError("clip names are paths inside the game's data folder: \"" + name + "\"");
    return config_.dataDir + "/" + name;
}

void Engine::SetWordVoiceFolder(std::string folder) {
    // Only ASCII letters, digits and '-' pass, so the folder is one path part. Empty is allowed
    // and means the words lie directly in their list's or names' folder.
    if (folder.size() > 35 || !std::all_of(folder.begin(), folder.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '-';
        }))
        throw std::invalid_argument("the folder of a language's spoken words is its code: \"" +
                                    folder + "\"");
    // Compared before the move below overwrites the old value. Setting the same folder again keeps
    // the loaded clips.
    if (folder != config_.wordVoiceFolder) clips_.clear();  // they name other files now
    config_.wordVoiceFolder = std::move(folder);
}

// With the folder "en", "cat" gives "en/cat.wav"; with none, "cat.wav". It checks nothing itself:
// its callers pass words that DefaultClipPath has accepted.
std::string Engine::InVoiceFolder(const std::string& word) const {
    const std::string& folder = config_.wordVoiceFolder;
    return (folder.empty() ? "" : folder + "/") + word + ".wav";
}

std::string Engine::persistentDataPath() const {
    return config_.persistentDir.empty() ? backend_.DefaultPersistentDir() : config_.persistentDir;
}

}  // namespace zorva
