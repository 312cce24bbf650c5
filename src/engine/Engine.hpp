// The engine: one thread, frame by frame. Each Step() is one frame:
//
//   1. gather input (and deliver taps and clicks to screen controls)
//   2. start steps of components made or shown since the last frame
//   3. every component's per-frame step, in scene order (surviving objects first)
//   4. routines whose wait is over resume: those due by time in wake order, then
//      those whose condition holds (Routine.hpp)
//   5. late steps of the components that have one (animators, particle effects)
//   6. objects removed in this frame go; a scene change requested in this frame
//      takes effect: the old scene's objects and routines go, the new scene's
//      objects are made, then every load step runs, then every start step
//   7. layout: grids place their shown children in their cells (Layout.hpp)
//   8. draw: the backend reads the model and changes nothing in it
//
// The game clock reads the time at the start of the frame: the sum of the earlier
// frames' durations, each times the speed factor as that frame ended. A factor of 0 stops
// the clock from the frame it is set in: its later steps see a frame's time of 0, no wait
// ends in it (routines due by time resume only while the factor is above 0), and the next
// frame reads the same time; so every wait, timer and tween stands still. Conditions are
// still checked. Sound follows the
// unscaled clock, and so does a wait for a player's silence (WaitUntilSilent).
//
// A step that throws ends that component's work for the frame; the engine logs it
// once and goes on. A load or start step that throws switches its component off
// for good (Component.hpp). Making, showing, keeping and removing objects: Lifecycle.hpp.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/Clock.hpp"
#include "engine/Backend.hpp"
#include "engine/Input.hpp"
#include "engine/Lifecycle.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/SceneText.hpp"

namespace zorva {

struct EngineConfig {
    std::string dataDir = "data";  // scenes/, and the assets they name
    std::string persistentDir;     // empty: the backend's per-user folder
    uint64_t seed = 0;             // 0: seeded from the system's entropy
    // The letters (UTF-8) the words of parents' lists are spelled with, as their clips are
    // named; a letter holding a '/', '\\', '.' or a control character is never one.
    std::vector<std::string> wordLetters;
};

class Engine {
  public:
    // `classes`: every component class its scenes may name; it must outlive the engine.
    Engine(Backend& backend, EngineConfig config, const Registry& classes);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Scenes. LoadScene takes effect at the end of the frame; StartWith loads at once.
    void LoadScene(std::string name);
    // A source makes the text of scenes that have no file of their own; nullopt if not its.
    using SceneSource = std::function<std::optional<SceneDoc>(const std::string& name)>;
    void AddSceneSource(SceneSource source) { sources_.push_back(std::move(source)); }
    std::optional<SceneDoc> SceneFromSources(const std::string& name) const;
    void StartWith(const std::string& name);
    // Asked before a requested scene opens; while it says no, the request stays pending and
    // the current scene goes on (a browser still fetching the scene's pictures and voices).
    using SceneGate = std::function<bool(const std::string& name)>;
    void SetSceneGate(SceneGate ready) { sceneGate_ = std::move(ready); }
    // One gate more beside the backend's: a scene opens once every gate says yes.
    void AddSceneGate(SceneGate ready) { moreGates_.push_back(std::move(ready)); }
    const std::string& sceneName() const { return lifecycle_.scene().name(); }
    // Counts the scenes installed so far: a scene opened again under the same name is new.
    uint64_t sceneSerial() const { return sceneSerial_; }
    const std::optional<std::string>& pendingScene() const { return pendingScene_; }
    // Root objects of the current scene; then those that survive scene changes.
    const std::vector<std::unique_ptr<Object>>& roots() const { return lifecycle_.scene().roots(); }
    const std::vector<std::unique_ptr<Object>>& survivors() const { return lifecycle_.survivors(); }
    Object& CreateObject(std::string name, Object* parent = nullptr);
    // Every shown object with that tag, in the order the objects were made.
    std::vector<Object*> FindWithTag(std::string_view tag) const;
    // The first object with that path of names ("Canvas/Panel/Button"), shown or not.
    Object* Find(std::string_view path) const;
    void ForEachObject(const std::function<void(Object&)>& visit) const;

    void Step();
    uint64_t frame() const { return frame_; }

    // Time.
    double time() const { return ToSeconds(time_); }
    // This frame's duration times the speed factor as it stands now.
    double deltaTime() const { return ToSeconds(Scaled(lastUnscaled_)); }
    double unscaledTime() const { return ToSeconds(unscaledTime_); }
    double speed() const { return speed_; }
    void SetSpeed(double factor) { speed_ = factor < 0 ? 0 : factor; }

    // Random integers from lo to hi, both included.
    int RandomRange(int lo, int hi);
    void Seed(uint64_t seed) { random_.seed(seed); }

    // Input, screen and world.
    const Input& input() const { return input_; }
    Vec2 screenSize() const { return backend_.ScreenSize(); }
    // The button the keyboard's focus is on: Tab and the arrows move it among the shown
    // buttons that take input, Enter or Space presses it; a touch or a click hides it.
    // Null while nothing has the focus.
    Object* focused() const;
    // A touch that begins in this frame at a screen point, made by the game itself (a
    // typed letter standing for a finger): the frame's steps see it as one more touch.
    void AddTap(Vec2 screen);

    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
    // The topmost shown object whose switched-on box collider holds the point.
    Object* HitTest(Vec2 world) const;

    // Assets, storage, app.
    // Throws FieldError for a bad name; a file that cannot be played is logged once and
    // gives no clip (null): the scene opens and is silent where the sound would be.
    // Besides the data folder's clips, "list-word:<id>/<word>" names a word of a parent's
    // list as the voice wrote it, <list words folder>/<id>/<word>.wav: the id is digits and
    // the word the config's word letters, so no other file can be reached that way.
    ClipRef LoadClip(const std::string& name);
    // Where the lists' spoken words are kept (the family's "lists" folder).
    void SetListWordFolder(std::string dir) { listWords_ = std::move(dir); }
    // "name:<word>" names a child's name as the voice spoke it, <names folder>/<word>.wav, the
    // word spelled with the config's word letters.
    void SetNameFolder(std::string dir) { names_ = std::move(dir); }
    // Folders looked in, in order, before the data folder and the lists' and names' folders:
    // a family's recordings, a language's own clips. A data clip "voice/x.ogg" is found in
    // one as voice/x.ogg or voice/x.wav, "list-word:<id>/<word>" as lists/<id>/<word>.wav
    // and "name:<word>" as names/<word>.wav. Setting them forgets the clips loaded so far
    // (players keep the ones they hold).
    void SetClipFolders(std::vector<std::string> dirs);
    // What a scene's text is shown as: the language's wording of the English a scene file
    // holds (Text components take it as they load). Without one, as written.
    void SetSceneTexts(std::function<std::string(const std::string&)> texts) {
        sceneTexts_ = std::move(texts);
    }
    std::string SceneText(const std::string& english) const {
        return sceneTexts_ ? sceneTexts_(english) : english;
    }
    // Forgets one loaded clip, so that the next LoadClip reads it again (a new recording).
    void ForgetClip(const std::string& name) { clips_.erase(name); }
    AudioDevice& audio() { return backend_.Audio(); }
    // The microphone, or null where there is none (AudioCapture).
    AudioCapture* capture() { return backend_.Capture(); }
    const std::string& dataDir() const { return config_.dataDir; }
    std::string persistentDataPath() const;
    void SetPersistentDataPath(std::string dir) { config_.persistentDir = std::move(dir); }
    void Quit() { quit_ = true; }
    bool quitRequested() const { return quit_; }
    void Log(std::string_view line) { backend_.Log(line); }
    // Logs a line the first time it comes up in this run.
    void LogOnce(const std::string& line);
    std::string platform() const { return backend_.Platform(); }

    // Tags an object may carry: those its class registry knows and these.
    void AddTag(std::string tag) { tags_.insert(std::move(tag)); }
    bool KnownTag(std::string_view tag) const {
        return tags_.find(tag) != tags_.end() || classes_.KnownTag(tag);
    }
    const Registry& classes() const { return classes_; }

    // Calls a public operation by name, as a bound control would.
    void Invoke(Component& target, std::string_view operation, Component* argument = nullptr);
    // Runs one of a component's steps; a throw is logged once and swallowed. Nothing
    // runs on a component that is switched off.
    void Guard(Component& component, const char* step, const std::function<void()>& run);
    // Runs a load or start step; if it throws, the component is switched off for good.
    void SetUp(Component& component, const char* step, const std::function<void()>& run);

    // Services: what the app builds for the run and hands the engine (the game's session),
    // found by type. The engine does not own them; each must outlive it.
    template <class T>
    void Provide(T& service) {
        services_[typeid(T)] = &service;
    }
    template <class T>
    T* FindService() const {
        auto it = services_.find(typeid(T));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }

    Scheduler& SchedulerFor(const Object& object);
    Lifecycle& lifecycle() { return lifecycle_; }

  private:
    friend class Object;
    void DeliverPointer();
    void DeliverFocusKeys();
    std::vector<Object*> FocusTargets() const;
    void SwitchScene();
    void Install(std::unique_ptr<Scene> next);
    bool GatesOpen(const std::string& scene);
    std::string ClipPath(const std::string& name) const;
    std::string DefaultClipPath(const std::string& name) const;

  public:
    // The topmost screen control under a canvas point that touches reach.
    Object* ControlAt(Vec2 screen) const;

  private:
    Backend& backend_;
    EngineConfig config_;
    const Registry& classes_;
    std::optional<std::string> pendingScene_;
    std::vector<Ref<Component>> steps_, lateSteps_;  // this frame's, kept to reuse their memory
    std::set<std::string, std::less<>> tags_;
    std::set<std::string, std::less<>> logged_;
    std::mt19937_64 random_;
    Input input_;
    Ref<Object> pressed_;  // the screen control a touch or click went down on
    Ref<Object> focused_;  // the button the keyboard's focus is on
    uint64_t frame_ = 0;
    uint64_t sceneSerial_ = 0;
    uint64_t nextOrder_ = 0;
    int64_t Scaled(int64_t ticks) const {
        return std::llround(static_cast<double>(ticks) * speed_);
    }
    int64_t time_ = 0, unscaledTime_ = 0, lastUnscaled_ = 0;
    double speed_ = 1;
    bool quit_ = false;
    std::map<std::string, ClipRef, std::less<>> clips_;
    std::vector<SceneSource> sources_;
    SceneGate sceneGate_;
    std::vector<SceneGate> moreGates_;
    std::string listWords_;
    std::string names_;
    std::vector<std::string> clipFolders_;
    std::function<std::string(const std::string&)> sceneTexts_;
    std::map<std::type_index, void*> services_;
    Lifecycle lifecycle_{*this};  // last: objects go before what their destructors may use
};

}  // namespace zorva
