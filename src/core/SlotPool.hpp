// Slots reused through a free list. Each slot carries a generation that changes when
// the slot is freed, so an (index, generation) pair taken earlier tells whether the
// holder it was taken for is still there.
#pragma once

#include <cstdint>
#include <vector>

namespace zorva {

template <class T>
class SlotPool {
  public:
    // A free slot, reused if one is; its value is as the last Release left it.
    uint32_t Acquire() {
        if (!free_.empty()) {
            uint32_t index = free_.back();
            free_.pop_back();
            return index;
        }
        slots_.emplace_back();
        return static_cast<uint32_t>(slots_.size() - 1);
    }
    void Release(uint32_t index) {
        ++slots_[index].generation;
        free_.push_back(index);
    }

    T& operator[](uint32_t index) { return slots_[index].value; }
    const T& operator[](uint32_t index) const { return slots_[index].value; }
    uint32_t Generation(uint32_t index) const { return slots_[index].generation; }
    bool Holds(uint32_t index, uint32_t generation) const {
        return index < slots_.size() && slots_[index].generation == generation;
    }
    uint32_t size() const { return static_cast<uint32_t>(slots_.size()); }

  private:
    struct Slot {
        T value{};
        uint32_t generation = 1;  // never 0, so an empty reference matches no slot
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

}  // namespace zorva
