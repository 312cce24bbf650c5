/*
 * Implements the object tree: each object owns its children and components and holds a slot that
 * identifies it. AdoptChild and Detach only move ownership, while showing, survival and removal
 * are passed on to the engine's Lifecycle. A copy is built as a separate tree that is not live and
 * then handed to Place, so no component of it loads before the whole tree is complete.
 */
#include "engine/Object.hpp"

#include "engine/Engine.hpp"

namespace zorva {

SlotId SlotOf(const Object* object) {
    return {object->slot(), ObjectSlots::Generation(object->slot())};
}
SlotId SlotOf(const Component* component) { return SlotOf(&component->object()); }

Object::Object(Engine& engine, std::string name)
    : engine_(engine),
      name_(std::move(name)),
      slot_(ObjectSlots::Acquire(this)),
      order_(engine.nextOrder_++) {}

Object::~Object() {
    // The slot is released last, so it stays held while children and components are destroyed.
    children_.clear();
    components_.clear();
    ObjectSlots::Release(slot_);
}

void Object::SetTag(std::string_view tag) {
    if (!engine_.KnownTag(tag)) throw std::invalid_argument("unknown tag: " + std::string(tag));
    tag_ = tag;
}

bool Object::shown() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->shown_) return false;
    return true;
}

void Object::SetShown(bool shown) {
    if (shown_ == shown) return;
    bool before = this->shown();
    shown_ = shown;
    // Under a hidden parent only the flag changes; the steps run later, when showing that parent
    // completes the chain. Hiding calls no step here.
    if (!before && this->shown()) engine_.lifecycle().Shown(*this);
}

Object* Object::FindChild(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

void Object::MarkSurvive() { engine_.lifecycle().Survive(*this); }

const Registry& Object::classes() const { return engine_.classes(); }

void Object::Remove() { engine_.lifecycle().Remove(*this); }

Component* Object::Get(std::string_view className) const {
    for (auto& c : components_)
        if (c->className() == className) return c.get();
    return nullptr;
}

Component& Object::AddComponent(std::unique_ptr<Component> component) {
    // Owner and class info are set before Added, which may run the load step at once.
    component->object_ = this;
    if (!component->info_) {
        const Component& made = *component;
        component->info_ = engine_.classes().Find(typeid(made));
    }
    components_.push_back(std::move(component));
    // Refers to the component itself, not to the vector's element, so it stays valid if the load
    // step adds more components.
    Component& added = *components_.back();
    engine_.lifecycle().Added(added);
    return added;
}

Object& Object::AdoptChild(std::unique_ptr<Object> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    return *children_.back();
}

// The caller receives ownership, and dropping the result destroys the tree. A root has no parent
// to leave and gives null.
std::unique_ptr<Object> Object::Detach() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it)
        if (it->get() == this) {
            auto self = std::move(*it);
            siblings.erase(it);
            parent_ = nullptr;
            return self;
        }
    return nullptr;
}

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

namespace {
std::unique_ptr<Object> CopyTree(const Object& source, Engine& engine) {
    auto copy = std::make_unique<Object>(engine, source.name());
    copy->SetTag(source.tag());
    copy->SetShown(source.shownSelf());
    copy->position = source.position;
    // The copy is not live yet, so adding components runs no steps.
    for (auto& c : source.components())
        copy->AddComponent(c->classInfo().copy(*c));
    for (auto& child : source.children())
        copy->AdoptChild(CopyTree(*child, engine));
    return copy;
}
}  // namespace

void MoveTree(Object& object, Vec2 by) {
    object.position = object.position + by;
    for (const auto& child : object.children())
        MoveTree(*child, by);
}

Object& Object::Copy(Vec2 at) const {
    auto copy = CopyTree(*this, engine_);
    copy->position = at;
    // The survives_ flag counts only for a root; with a parent, Place ignores it.
    return engine_.lifecycle().Place(std::move(copy), parent_, survives_);
}

}  // namespace zorva
