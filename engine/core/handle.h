#pragma once
// Weak handles: a slot in one process-wide table plus the generation the slot had when the handle was made.
// Destroying an object bumps its slot's generation at once, so every handle to it reads as none from then on,
// even while the object itself still waits for the end-of-frame flush.
#include <cstdint>
#include <vector>

namespace engine {

class Object;

struct HandleId {
    uint32_t slot = 0;        // 0 is never handed out
    uint32_t generation = 0;
    bool operator==(const HandleId&) const = default;
    explicit operator bool() const { return slot != 0; }
};

class HandleTable {
public:
    static HandleTable& Instance();

    HandleId Acquire(Object* object);
    // Makes every handle of `id` read as none; the slot is reused only after Release.
    void Invalidate(HandleId id);
    void Release(HandleId id);
    Object* Resolve(HandleId id) const {
        if (id.slot == 0 || id.slot >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.slot];
        return s.generation == id.generation ? s.object : nullptr;
    }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
        bool inUse = false;
    };
    HandleTable();
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

}  // namespace engine
