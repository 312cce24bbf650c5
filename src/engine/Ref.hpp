// Weak references to scene objects and their components. A removed object's
// references read as empty instead of dangling: a component that follows one
// gets an exception (ending its step for the frame), never undefined behaviour.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "core/SlotPool.hpp"

namespace zorva {

class Object;
class Component;

// Every live object owns one slot; a slot's generation changes when its object goes.
class ObjectSlots {
  public:
    static uint32_t Acquire(Object* object) {
        uint32_t index = pool_.Acquire();
        pool_[index] = object;
        return index;
    }
    static void Release(uint32_t index) {
        pool_[index] = nullptr;
        pool_.Release(index);
    }
    static bool Alive(uint32_t index, uint32_t generation) {
        return pool_.Holds(index, generation) && pool_[index];
    }
    static uint32_t Generation(uint32_t index) { return pool_.Generation(index); }

  private:
    static inline SlotPool<Object*> pool_;
};

struct SlotId {
    uint32_t index = 0, generation = 0;
};
SlotId SlotOf(const Object* object);
SlotId SlotOf(const Component* component);

class MissingReference : public std::runtime_error {
  public:
    MissingReference() : std::runtime_error("reference to a missing or removed object") {}
};

// T is Object or a Component class.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) slot_ = SlotOf(target);
    }

    T* get() const {
        return ptr_ && ObjectSlots::Alive(slot_.index, slot_.generation) ? ptr_ : nullptr;
    }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* p = get();
        if (!p) throw MissingReference();
        return *p;
    }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

  private:
    T* ptr_ = nullptr;
    SlotId slot_;
};

}  // namespace zorva
