/*
 * Places the object relative to the target first and orients it second, since LookAt aims from the
 * position just set.
 */
#include "periphery/movers/transform_follower.h"

#include "engine/log/log.h"

namespace gameplay {

void TransformFollower::Refresh() {
    const engine::SceneObject* followed = target.Get();
    if (!followed) {
        engine::Log::Warning("Missing target ref !");
        return;
    }
    const engine::Transform& node = followed->GetTransform();
    engine::Transform& self = GetTransform();
    // For an unscaled target yawed 90 degrees, offset (0, 0, 2) lands 2 units along world x in
    // Self space, but along world z in World space.
    self.SetPosition(offsetPositionSpace == Space::Self ? node.TransformPoint(offsetPosition)
                                                        : node.Position() + offsetPosition);
    if (lookAt) {
        const engine::SceneObject* looked = targetLookAt.Get();
        self.LookAt((looked ? looked->GetTransform().Position() : node.Position()) + offsetRotation);
    } else {
        self.SetRotation(node.Rotation());
    }
}

}  // namespace gameplay
