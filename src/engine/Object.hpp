// Scene objects: a name, a tag, shown or hidden with everything under them, a
// position, children, components. Objects are owned by their parent, or by the
// scene (or the engine, for objects that survive scene changes) at the root.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Math.hpp"
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace zorva {

class Engine;
class Registry;
class Scene;

class Object {
  public:
    Object(Engine& engine, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string_view tag);  // throws for a tag the game does not know

    // Shown or hidden; an object is seen only while it and all its parents are shown.
    bool shownSelf() const { return shown_; }
    bool shown() const;
    void SetShown(bool shown);

    Vec2 position;  // world units for sprites; canvas pixels for screen controls

    Object* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    Object& child(size_t i) const { return *children_[i]; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    Object* FindChild(std::string_view name) const;

    // Keeps the object (moved to the root) alive across scene changes.
    void MarkSurvive();
    bool survives() const { return survives_; }
    // Removal takes effect at the end of the frame; until then the object is still found.
    void Remove();
    bool removing() const { return removing_; }

    // An independent copy with everything under it, at `at`, beside the original.
    Object& Copy(Vec2 at) const;

    template <class T>
    T* Get() const;
    Component* Get(std::string_view className) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component& AddComponent(std::unique_ptr<Component> component);
    template <class T>
    T& Add();

    // Parenting while a tree is built; live objects are placed through the engine.
    Object& AdoptChild(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();

    Engine& engine() const { return engine_; }
    // The component classes its engine was made with.
    const Registry& classes() const;
    uint32_t slot() const { return slot_; }
    std::string Path() const;
    // Objects being built by the scene loader are not live yet: no steps run for them.
    bool isLive() const { return live_; }

  private:
    friend class Engine;     // reads the components of shown objects each frame
    friend class Lifecycle;  // the only place that makes objects live, moves and removes them
    Engine& engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool shown_ = true;
    bool survives_ = false;
    bool removing_ = false;
    bool live_ = false;
    Object* parent_ = nullptr;
    uint32_t slot_;
    uint64_t order_;  // creation order, for queries that return objects as they were made
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Moves an object and everything under it by `by`: positions are all the scene's (canvas
// pixels or world units), not their parents', so a child moves only when it is moved too.
void MoveTree(Object& object, Vec2 by);

}  // namespace zorva

#include "engine/Registry.hpp"

namespace zorva {
template <class T>
T* Object::Get() const {
    // Registered classes match by their key; a base class needs the slower cast.
    if constexpr (BindsItself<T>) {
        for (auto& c : components_)
            if (c->classInfo().key == &kClassKey<T>) return static_cast<T*>(c.get());
        return nullptr;
    }
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
T& Object::Add() {
    return static_cast<T&>(AddComponent(ClassOf<T>(classes()).make()));
}
}  // namespace zorva

namespace zorva {
template <class T>
T* FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>>::ComponentOn(
    Object& object) {
    if (T* c = object.Get<T>()) return c;
    const ClassInfo* info = object.classes().Find(typeid(T));
    throw FieldError("object " + object.Path() + " has no " + (info ? info->name : "such") +
                     " component");
}
}  // namespace zorva
