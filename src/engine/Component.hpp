// The base of every component. A component sits on one scene object and is
// called by the engine: once when its scene loads (OnLoad), once before its first
// frame (OnStart), and every frame while its object is shown and it is enabled
// (OnFrame). Public operations are bound to controls by name (see Registry.hpp).
// A component whose load or start step fails is switched off for good: none of
// its later steps, operations or routines run, since they would work on set-up
// that never happened.
#pragma once

#include <string>

#include "engine/Routine.hpp"

namespace zorva {

class Object;
class Engine;
struct ClassInfo;

class Component {
  public:
    Component() = default;
    // A copy belongs to no object until it is attached; engine bookkeeping is not copied.
    Component(const Component& other)
        : enabled(other.enabled), info_(other.info_), lateFrame_(other.lateFrame_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // Per-frame steps run only while enabled; load and start steps run regardless.
    bool enabled = true;

    Object& object() const { return *object_; }
    Engine& engine() const;
    const ClassInfo& classInfo() const { return *info_; }
    const std::string& className() const;

    // Starts a routine owned by this component's scene; it runs at once to its first wait.
    void StartRoutine(Routine routine);

    // Called by the scene loader once every field of the scene is set, before anything
    // runs: throws FieldValueError for a value the component could not work with.
    virtual void CheckFields() const {}
    virtual void OnLoad() {}
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnShown() {}  // the object became shown (with its parents)
    // After every frame step and the due routines, for components whose look follows what
    // the others did in the frame (animators, particle effects); only for UseLateFrame ones.
    virtual void OnLateFrame() {}
    bool hasLateFrame() const { return lateFrame_; }
    bool started() const { return started_; }  // its start step has run
    bool failed() const { return failed_; }    // its load or start step failed: it stays off

  protected:
    // Called in the constructor of a component that has a late step.
    void UseLateFrame() { lateFrame_ = true; }

  private:
    friend class Object;
    friend class Lifecycle;
    friend class Engine;
    friend struct ClassInfo;
    Object* object_ = nullptr;
    const ClassInfo* info_ = nullptr;
    bool lateFrame_ = false;
    bool loaded_ = false;
    bool started_ = false;
    bool failed_ = false;
};

}  // namespace zorva
