/*
 * Hands each live object a slot and takes it back in two stages, so that a handle compares
 * generations instead of following a pointer. Slot 1 is first given out as {1, 1}; Invalidate
 * raises the generation to 2, Release then frees the slot, and its next user gets {1, 2}.
 */
#include "engine/core/handle.h"

#include "engine/core/check.h"

namespace engine {

HandleTable& HandleTable::Instance() {
    static HandleTable table;
    return table;
}

// Fills slot 0 in advance, because a HandleId with slot 0 means none.
HandleTable::HandleTable() { slots_.resize(1); }

HandleId HandleTable::Acquire(Object* object) {
    SILK_CHECK(object != nullptr, "a handle needs an object: only Object's constructor acquires one");
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[slot];
    s.object = object;
    s.inUse = true;
    return {slot, s.generation};
}

void HandleTable::Invalidate(HandleId id) {
    if (id.slot == 0 || id.slot >= slots_.size()) return;
    Slot& s = slots_[id.slot];
    if (s.generation != id.generation) return;
    ++s.generation;
    s.object = nullptr;
}

void HandleTable::Release(HandleId id) {
    if (id.slot == 0 || id.slot >= slots_.size()) return;
    Slot& s = slots_[id.slot];
    SILK_CHECK(s.inUse, "a handle was released twice: only Object's destructor releases its handle");
    // Already raised if Invalidate ran first; otherwise old handles must stop matching here,
    // before the slot is reused.
    if (s.generation == id.generation) ++s.generation;
    s.object = nullptr;
    s.inUse = false;
    free_.push_back(id.slot);
}

}  // namespace engine
