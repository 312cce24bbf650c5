// One place per component class registers its scene-data fields and its public
// operations by name:
//
//   void GameScript::Bind(ClassBuilder<GameScript>& b) {
//       b.Needs<LevelControllerScript>();
//       b.Field("vSpawn", &GameScript::vSpawn);
//       b.Operation("Controller", &GameScript::Controller);
//   }
//
// and the app's wiring adds every class to the one Registry an engine is made with
// (RegisterComponent<GameScript>(registry, "GameScript"), in app/Components.cpp).
// Scene files set fields and bind buttons through these tables; a name that is
// not registered is a load error, and so is an object that lacks a component
// one of its components needs beside it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/FieldCodec.hpp"

namespace zorva {

class Component;
class Object;

struct FieldInfo {
    std::string name;
    std::string type;  // for messages: "integer", "list of letter objects"
    std::function<void(Component&, const SceneValue&, LoadContext&)> set;
};

struct OperationInfo {
    std::string name;
    bool takesArgument = false;
    // Resolves a binding's argument (an object path) at load time; throws FieldError.
    std::function<Ref<Component>(Object&)> resolveArgument;
    std::function<void(Component&, Component* argument)> invoke;
};

template <class T>
class ClassBuilder;

// A registered class's key: the address of its own constant, the same in every file.
template <class T>
inline constexpr char kClassKey = 0;

// T registers itself through a Bind of its own (not one it inherits).
template <class T>
concept BindsItself = requires {
    static_cast<void (*)(ClassBuilder<T>&)>(&T::Bind);
};

struct ClassInfo {
    std::string name;
    std::type_index type = typeid(void);
    const void* key = nullptr;  // &kClassKey<T>
    std::function<std::unique_ptr<Component>()> make;
    std::function<std::unique_ptr<Component>(const Component&)> copy;
    std::map<std::string, FieldInfo, std::less<>> fields;
    std::map<std::string, OperationInfo, std::less<>> operations;
    // Classes of which the object must carry a component too: the class reads theirs.
    std::vector<std::type_index> needs;

    const FieldInfo* FindField(std::string_view n) const;
    const OperationInfo* FindOperation(std::string_view n) const;
};

class Registry {
  public:
    ClassInfo& Add(std::string name, std::type_index type);
    const ClassInfo* Find(std::string_view name) const;
    const ClassInfo* Find(std::type_index type) const;
    // Tags the game's code gives objects, known to every scene.
    void AddTag(std::string tag) { tags_.insert(std::move(tag)); }
    bool KnownTag(std::string_view tag) const { return tags_.find(tag) != tags_.end(); }

  private:
    std::set<std::string, std::less<>> tags_{"Untagged", "MainCamera"};
    std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> byName_;
    std::map<std::type_index, ClassInfo*> byType_;
};

template <class T>
const ClassInfo& ClassOf(const Registry& registry) {
    const ClassInfo* info = registry.Find(typeid(T));
    if (!info) throw std::logic_error("component class not registered");
    return *info;
}

template <class T>
class ClassBuilder {
  public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    // The class works with the component of class N on its own object.
    template <class N>
    ClassBuilder& Needs() {
        info_.needs.push_back(typeid(N));
        return *this;
    }

    template <class V>
    ClassBuilder& Field(std::string name, V T::*member) {
        return Field<V>(std::move(name), [member](T& self) -> V& { return self.*member; });
    }
    // A field reached through an accessor, for fields kept in tables.
    template <class V, class Access>
    ClassBuilder& Field(std::string name, Access access) {
        FieldInfo f{name, FieldCodec<V>::TypeName(), {}};
        f.set = [access](Component& c, const SceneValue& v, LoadContext& ctx) {
            FieldCodec<V>::Set(access(static_cast<T&>(c)), v, ctx);
        };
        info_.fields[name] = std::move(f);
        return *this;
    }

    ClassBuilder& Operation(const std::string& name, void (T::*op)()) {
        OperationInfo o;
        o.name = name;
        o.invoke = [op](Component& c, Component*) { (static_cast<T&>(c).*op)(); };
        info_.operations[name] = std::move(o);
        return *this;
    }
    // An operation written in place, for operations that differ only in the data they act on.
    ClassBuilder& Operation(const std::string& name, std::function<void(T&)> op) {
        OperationInfo o;
        o.name = name;
        o.invoke = [op = std::move(op)](Component& c, Component*) { op(static_cast<T&>(c)); };
        info_.operations[name] = std::move(o);
        return *this;
    }
    // An operation taking one component, named in the binding by its object's path.
    template <class A>
    ClassBuilder& Operation(const std::string& name, void (T::*op)(A*)) {
        OperationInfo o;
        o.name = name;
        o.takesArgument = true;
        o.resolveArgument = [](Object& target) -> Ref<Component> {
            return Ref<Component>(FieldCodec<Ref<A>>::ComponentOn(target));
        };
        o.invoke = [op](Component& c, Component* arg) {
            (static_cast<T&>(c).*op)(static_cast<A*>(arg));
        };
        info_.operations[name] = std::move(o);
        return *this;
    }

  private:
    ClassInfo& info_;
};

void BindComponentBase(ClassInfo& info);

template <class T>
void RegisterComponent(Registry& registry, const char* name) {
    static_assert(BindsItself<T>, "a component class binds its fields in a Bind of its own");
    ClassInfo& info = registry.Add(name, typeid(T));
    info.key = &kClassKey<T>;
    info.make = [] { return std::unique_ptr<Component>(new T()); };
    info.copy = [](const Component& c) {
        return std::unique_ptr<Component>(new T(static_cast<const T&>(c)));
    };
    BindComponentBase(info);
    ClassBuilder<T> builder(info);
    T::Bind(builder);
}

}  // namespace zorva
