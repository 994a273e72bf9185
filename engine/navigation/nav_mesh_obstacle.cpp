/*
 * Ties the obstacle's enabled state to the navigation system and works out where its shape lies in
 * the world. The system keeps the placement it last carved and hands it to MovedFrom, which
 * compares it with a fresh CurrentPlacement to tell whether to carve again.
 */
#include "engine/navigation/nav_mesh_obstacle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/navigation/navigation_system.h"

namespace engine {

void NavMeshObstacle::OnEnable() {
    if (NavigationSystem* navigation = NavigationSystem::Find()) navigation->AddObstacle(*this);
}

void NavMeshObstacle::OnDisable() {
    if (NavigationSystem* navigation = NavigationSystem::Find()) navigation->RemoveObstacle(*this);
    // Cleared here too, so IsCarving turns false even when no system is found.
    obstacleId_ = {};
}

NavMeshObstacle::Placement NavMeshObstacle::CurrentPlacement() const {
    const Transform& node = GetTransform();
    const Vector3 scale = node.LossyScale();
    Placement placement;
    placement.center = node.TransformPoint(center);
    if (shape == NavMeshObstacleShape::Box) {
        placement.halfExtents = Vector3(std::abs(size.x * scale.x) * 0.5f, std::abs(size.y * scale.y) * 0.5f,
                                        std::abs(size.z * scale.z) * 0.5f);
        placement.yawDegrees = node.Rotation().EulerAngles().y;
    } else {
        placement.radius = std::abs(radius) * std::max(std::abs(scale.x), std::abs(scale.z));
        placement.height = std::abs(height * scale.y);
        // `center` marks the cylinder's middle but a placement holds its base: middle at y 1 with
        // height 2 gives base y 0.
        placement.center.y -= placement.height * 0.5f;
    }
    return placement;
}

bool NavMeshObstacle::MovedFrom(const Placement& carved) const {
    const Placement now = CurrentPlacement();
    constexpr float kSizeTolerance = 1e-4f;
    constexpr float kYawTolerance = 0.5f;
    // The remainder takes the short way round: from 359 to 1 degree counts as 2, not 358.
    const float yawChange = std::abs(std::remainder(now.yawDegrees - carved.yawDegrees, 360.0f));
    return Vector3::Distance(now.center, carved.center) > carvingMoveThreshold ||
           Vector3::Distance(now.halfExtents, carved.halfExtents) > kSizeTolerance ||
           std::abs(now.radius - carved.radius) > kSizeTolerance ||
           std::abs(now.height - carved.height) > kSizeTolerance || yawChange > kYawTolerance;
}

}  // namespace engine
