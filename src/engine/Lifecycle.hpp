// Where scene objects are made live, parented, kept across scene changes and
// removed, and where their components' load, show and start steps are called
// from. Nothing else changes who owns an object.
//
//   Place    a made tree goes under a parent, at the root of the scene, or among
//            the survivors; it is live at once and, if shown, loads
//   Shown    an object became shown: components not loaded yet load, every one
//            shown gets its show step; their start steps wait for RunPendingStarts
//   Survive  the object's whole tree moves among the survivors
//   Remove   marks it; FlushRemovals drops it (and cancels its routines) at the
//            end of the frame
//   Install  a new scene replaces the old: every load step, then every start step
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/Routine.hpp"

namespace zorva {

class Engine;

class Scene {
  public:
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    explicit Scene(std::string name, Scheduler::Logger log)
        : name_(std::move(name)), routines_(std::move(log)) {}
    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }
    Scheduler& routines() { return routines_; }
    // While a scene is being built, before it is installed: its objects are not live yet.
    Object& AddRoot(std::unique_ptr<Object> root) {
        roots_.push_back(std::move(root));
        return *roots_.back();
    }
    // Hands the built objects over, for a piece made to be placed into a live scene.
    std::vector<std::unique_ptr<Object>> TakeRoots() { return std::move(roots_); }

  private:
    friend class Lifecycle;
    std::string name_;
    std::vector<std::unique_ptr<Object>> roots_;
    Scheduler routines_;  // declared last: routines go before the objects they use
};

class Lifecycle {
  public:
    explicit Lifecycle(Engine& engine);
    ~Lifecycle();
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    Scene& scene() const { return *scene_; }
    const std::vector<std::unique_ptr<Object>>& survivors() const { return survivors_; }
    Scheduler& survivorRoutines() { return survivorRoutines_; }

    Object& Place(std::unique_ptr<Object> tree, Object* parent, bool survives);
    void Shown(Object& object);
    void Added(Component& component);
    void Survive(Object& object);
    void Remove(Object& object);
    void FlushRemovals();
    void Install(std::unique_ptr<Scene> next);
    void RunPendingStarts();

  private:
    // Load steps for the components not loaded yet, then show steps for all of them.
    void Activate(const std::vector<Component*>& shown);
    std::vector<std::unique_ptr<Object>>& RootsOf(const Object& root);
    static void MarkLive(Object& tree);

    Engine& engine_;
    std::unique_ptr<Scene> scene_;
    std::vector<std::unique_ptr<Object>> survivors_;
    Scheduler survivorRoutines_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Object>> removals_;
};

}  // namespace zorva
