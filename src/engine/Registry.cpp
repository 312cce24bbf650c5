/*
 * Looks up registered classes, fields and operations by name or type, and gives components the
 * engine services they reach through their object. A failed lookup returns null and leaves the
 * error to the caller. Routines are started with the component as owner, so cancelling that owner
 * ends them.
 */
#include "engine/Registry.hpp"

#include "engine/Component.hpp"
#include "engine/Engine.hpp"

namespace zorva {

const FieldInfo* ClassInfo::FindField(std::string_view n) const {
    auto it = fields.find(n);
    return it == fields.end() ? nullptr : &it->second;
}

const OperationInfo* ClassInfo::FindOperation(std::string_view n) const {
    auto it = operations.find(n);
    return it == operations.end() ? nullptr : &it->second;
}

ClassInfo& Registry::Add(std::string name, std::type_index type) {
    auto info = std::make_unique<ClassInfo>();
    info->name = name;
    info->type = type;
    // Taken before the move below empties `info`. The ClassInfo itself stays at its heap address,
    // so this reference and the pointer in byType_ still hold afterwards.
    ClassInfo& ref = *info;
    byName_[std::move(name)] = std::move(info);
    byType_[type] = &ref;
    return ref;
}

const ClassInfo* Registry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const ClassInfo* Registry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

void BindComponentBase(ClassInfo& info) {
    FieldInfo f{"enabled", FieldCodec<bool>::TypeName(), {}};
    f.set = [](Component& c, const SceneValue& v, LoadContext& ctx) {
        FieldCodec<bool>::Set(c.enabled, v, ctx);
    };
    info.fields["enabled"] = std::move(f);
}

Engine& Component::engine() const { return object_->engine(); }
const std::string& Component::className() const { return info_->name; }

void Component::StartRoutine(Routine routine) {
    Engine& e = engine();
    e.SchedulerFor(*object_).Start(std::move(routine), this, e.time(), e.frame());
}

}  // namespace zorva
