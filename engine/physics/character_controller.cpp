/*
 * Turns a requested motion into the position that rays allow. Move settles the horizontal part
 * first and then probes the fall from the place it led to, so ground is looked for under the new
 * spot. The node is written once, at the end.
 */
#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"

namespace engine {
namespace {
// How far above the feet the ground ray starts, so that feet resting on the ground still find it.
constexpr float kSkin = 0.01f;
}  // namespace

float CharacterController::FreeDistance(const Vector3& origin, const Vector3& direction, float maxDistance) const {
    for (const RaycastHit& hit :
         Physics::RaycastAll(origin, direction, maxDistance, layerMask, QueryTriggerInteraction::Ignore)) {
        if (hit.collider && hit.collider->Owner() == Owner()) continue;
        return hit.distance;
    }
    return Physics::kInfinity;
}

void CharacterController::Move(const Vector3& motion) {
    Transform& node = GetTransform();
    Vector3 position = node.Position();

    const Vector3 horizontal(motion.x, 0.0f, motion.z);
    const float length = horizontal.Magnitude();
    if (length > 0.0f) {
        const Vector3 direction = horizontal / length;
        const float free = FreeDistance(position + Vector3::Up() * stepOffset, direction, length + radius);
        // With radius 0.5 and a motion of 1, a hit at 1.2 allows 0.7; infinity clamps to the full
        // 1.
        position += direction * std::clamp(free - radius, 0.0f, length);
    }

    grounded_ = false;
    if (motion.y < 0.0f) {
        const float drop = -motion.y;
        const float free = FreeDistance(position + Vector3::Up() * kSkin, Vector3::Down(), drop + kSkin);
        if (std::isfinite(free)) {
            // The ray starts kSkin above the feet, so free - kSkin is the real gap.
            position.y += kSkin - free;
            grounded_ = true;
        } else {
            position.y -= drop;
        }
    } else {
        position.y += motion.y;
    }
    node.SetPosition(position);
}

}  // namespace engine
