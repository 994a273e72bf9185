#include "engine/core/handle.h"

namespace engine {

HandleTable& HandleTable::Instance() {
    static HandleTable table;
    return table;
}

HandleTable::HandleTable() { slots_.resize(1); }

HandleId HandleTable::Acquire(Object* object) {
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
    if (!s.inUse) return;
    if (s.generation == id.generation) ++s.generation;
    s.object = nullptr;
    s.inUse = false;
    free_.push_back(id.slot);
}

}  // namespace engine
