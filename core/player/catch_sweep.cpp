/*
 * Works only on the lists and creatures handed in and keeps no state, so different spheres can
 * share it. A caller scans first, decides what to take, and then passes the same colliders to
 * ReleaseMissing or Held. What letting go means is left to the caller's `exit` function.
 */
#include "core/player/catch_sweep.h"

#include <algorithm>

#include "core/creatures/enemy_controller.h"
#include "engine/physics/physics.h"

namespace gameplay {

void CatchSweep::Scan(const engine::Vector3& center, float radius, uint32_t layers,
                      std::vector<engine::Ref<engine::Collider>>& colliders) {
    // Cleared first, so an empty sphere leaves an empty list and not the previous scan.
    colliders.clear();
    for (engine::Collider* found : engine::Physics::OverlapSphere(center, radius, layers)) colliders.emplace_back(found);
}

void CatchSweep::ReleaseMissing(std::vector<engine::Ref<engine::SceneObject>>& targets,
                                const std::vector<engine::Ref<engine::Collider>>& colliders,
                                const std::function<void(engine::SceneObject*)>& exit) {
    // `exit` may erase from targets, as the spider's does, which would invalidate an iteration
    // over the list itself.
    const std::vector<engine::Ref<engine::SceneObject>> held = targets;
    for (const auto& ref : held) {
        engine::SceneObject* target = ref.Get();
        if (!target) continue;
        // One collider in the scan is enough to keep a creature that has several.
        const bool inScan = std::any_of(colliders.begin(), colliders.end(), [target](const auto& c) {
            const engine::Collider* collider = c.Get();
            return collider && collider->Owner() == target;
        });
        if (!inScan) exit(target);
    }
    std::erase_if(targets, [](const auto& t) { return !t; });
}

// Callers repeat this every step; the state checks keep a running escape or chase from being
// started anew each time.
void CatchSweep::React(EnemyController& creature, float seconds) {
    const eEnnemy::EnemyState state = creature.currentState;
    if (creature.enemyBehavior == eEnnemy::EnemyBehavior::Passive) {
        if (state != eEnnemy::EnemyState::Escaping) creature.StartEscapeThenWalk(seconds);
    } else if (state != eEnnemy::EnemyState::Following && state != eEnnemy::EnemyState::Attacking) {
        creature.StartFollowThenWalk(seconds);
    }
}

std::vector<engine::Ref<engine::SceneObject>> CatchSweep::Held(const std::vector<engine::Ref<engine::Collider>>& colliders,
                                                   const std::vector<engine::Ref<engine::SceneObject>>& targets) {
    std::vector<engine::Ref<engine::SceneObject>> refs;
    for (const auto& ref : colliders)
        if (const engine::Collider* collider = ref.Get()) refs.emplace_back(collider->Owner());
    refs.insert(refs.end(), targets.begin(), targets.end());
    std::vector<engine::Ref<engine::SceneObject>> held;
    // A creature with two colliders in the scan that is also a target appears three times in refs
    // and once in the result, at its first place.
    for (const auto& ref : refs)
        if (engine::SceneObject* creature = ref.Get();
            creature && std::none_of(held.begin(), held.end(), [creature](const auto& h) { return h.Get() == creature; }))
            held.emplace_back(creature);
    return held;
}

}  // namespace gameplay
