#pragma once
#include <cstdint>

#include "engine/physics/physics_ids.h"

namespace engine {

enum class TriggerPhase { Enter, Stay, Exit };

// One overlapping pair in one step; `first` has the lower id. Which side is the trigger (maybe both) is for the
// receiver to ask; the user data of both sides is copied in so that dispatching never needs a look-up.
struct TriggerEvent {
    TriggerPhase phase = TriggerPhase::Enter;
    ColliderId first = ColliderId::None;
    ColliderId second = ColliderId::None;
    std::uint64_t firstUserData = 0;
    std::uint64_t secondUserData = 0;
    bool operator==(const TriggerEvent&) const = default;
};

}  // namespace engine
