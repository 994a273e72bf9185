#pragma once
// The trigger bookkeeping between steps: which pairs overlapped last step, and the events that turn last
// step's pairs into this step's.
#include <compare>
#include <functional>
#include <vector>

#include "engine/physics/physics_ids.h"
#include "engine/physics/trigger_event.h"

namespace engine::physics_detail {

struct ColliderPair {
    ColliderId first = ColliderId::None;  // the lower id
    ColliderId second = ColliderId::None;
    auto operator<=>(const ColliderPair&) const = default;
};

class TriggerTracker {
public:
    // `overlapping` holds this step's pairs, sorted and unique. A pair of the last step that is missing from it
    // sends Exit if it still counts as a trigger pair and is dropped silently otherwise. Appends the events
    // (user data left 0) in pair order.
    void Update(const std::vector<ColliderPair>& overlapping,
                const std::function<bool(const ColliderPair&)>& stillCounts, std::vector<TriggerEvent>& events);
    // Forgets every pair of `id` without an event (disabled or removed).
    void Drop(ColliderId id);
    const std::vector<ColliderPair>& Pairs() const { return pairs_; }

private:
    std::vector<ColliderPair> pairs_;
};

}  // namespace engine::physics_detail
