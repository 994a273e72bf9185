/*
 * Turns two sorted pair lists, last call's and this step's, into Exit, Enter and Stay events in
 * one side-by-side walk, then keeps the new list for the next call.
 */
#include "engine/physics/detail/trigger_tracker.h"

#include <algorithm>

namespace engine::physics_detail {
namespace {

TriggerEvent MakeEvent(TriggerPhase phase, const ColliderPair& pair) {
    TriggerEvent event;
    event.phase = phase;
    event.first = pair.first;
    event.second = pair.second;
    return event;
}

}  // namespace

void TriggerTracker::Update(const std::vector<ColliderPair>& overlapping,
                            const std::function<bool(const ColliderPair&)>& stillCounts,
                            std::vector<TriggerEvent>& events) {
    auto previous = pairs_.begin();
    auto current = overlapping.begin();
    while (previous != pairs_.end() || current != overlapping.end()) {
        // The lower pair goes first. From {1,2},{1,5} to {1,5},{2,3}: {1,2} exits, {1,5} stays,
        // {2,3} enters. The end checks come before the dereferences, since either list may run out
        // first.
        if (current == overlapping.end() || (previous != pairs_.end() && *previous < *current)) {
            if (stillCounts(*previous)) events.push_back(MakeEvent(TriggerPhase::Exit, *previous));
            ++previous;
        } else if (previous == pairs_.end() || *current < *previous) {
            events.push_back(MakeEvent(TriggerPhase::Enter, *current));
            ++current;
        } else {
            events.push_back(MakeEvent(TriggerPhase::Stay, *current));
            ++previous;
            ++current;
        }
    }
    // Replaced only after the walk, because `previous` points into `pairs_`.
    pairs_ = overlapping;
}

void TriggerTracker::Drop(ColliderId id) {
    // Erasing keeps the order of the rest, which the next merge relies on.
    std::erase_if(pairs_, [id](const ColliderPair& pair) { return pair.first == id || pair.second == id; });
}

}  // namespace engine::physics_detail
