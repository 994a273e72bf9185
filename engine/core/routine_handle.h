#pragma once
// Names one started routine (see routine.h) for stopping it or waiting on it; 0 names none. Kept apart from
// the coroutine machinery so that a header holding a handle needs no coroutine header.
#include <cstdint>

namespace engine {

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
