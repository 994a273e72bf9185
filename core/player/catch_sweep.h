#pragma once
// The steps every catch sphere shares, the spider's and the mini-bots': the sphere scan, letting go of targets
// that left it, the reaction of a creature in reach that is not taken, and the creatures a release covers.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"

namespace gameplay {

class EnemyController;

class CatchSweep {
public:
    // `colliders` = every collider on `layers` overlapping the ball.
    static void Scan(const engine::Vector3& center, float radius, uint32_t layers,
                     std::vector<engine::Ref<engine::Collider>>& colliders);
    // Every target none of whose colliders is in the scan goes through `exit` (over a copy of the list); targets
    // that are gone leave the list.
    static void ReleaseMissing(std::vector<engine::Ref<engine::SceneObject>>& targets,
                               const std::vector<engine::Ref<engine::Collider>>& colliders,
                               const std::function<void(engine::SceneObject*)>& exit);
    // A creature in reach that is not taken: a passive one flees unless it already does, a fighter chases
    // unless it already follows or attacks, each for `seconds`.
    static void React(EnemyController& creature, float seconds);
    // The owners of the scan's colliders, then the targets, each once (those that still exist now); resolve
    // each again at use.
    static std::vector<engine::Ref<engine::SceneObject>> Held(const std::vector<engine::Ref<engine::Collider>>& colliders,
                                                  const std::vector<engine::Ref<engine::SceneObject>>& targets);
};

}  // namespace gameplay
