#pragma once
// A box or upright cylinder cut out of the navigation mesh while the component is enabled on an active
// object: enabling it carves, disabling it (or deactivating its object) gives the floor back. Changes take
// effect in the NavigationSystem's next frame update, before agents move.
//
// The shape is given in the node's frame (`center`, and `size` or `radius` / `height`, before the node's
// scale). The system follows the node: once the carved shape would lie more than `carvingMoveThreshold`
// away from where it was carved (or its size or heading changed), it is carved again at the new place.
// A box turns with the node's heading only (rotation about the vertical axis).
#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh.h"

namespace engine {

class NavigationSystem;

enum class NavMeshObstacleShape { Box, Cylinder };

class NavMeshObstacle : public Component {
public:
    static constexpr std::string_view kTypeName = "NavMeshObstacle";

    NavMeshObstacleShape shape = NavMeshObstacleShape::Box;
    Vector3 center{0.0f, 0.0f, 0.0f};
    Vector3 size{1.0f, 1.0f, 1.0f};  // box
    float radius = 0.5f;             // cylinder
    float height = 2.0f;             // cylinder
    float carvingMoveThreshold = 0.1f;

    // Cut out of the mesh now, or waiting for the next update to be.
    bool IsCarving() const { return static_cast<bool>(obstacleId_); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;

    // Where the shape lies in the world now.
    struct Placement {
        Vector3 center{0.0f, 0.0f, 0.0f};  // box centre, or the cylinder's base centre
        Vector3 halfExtents{0.0f, 0.0f, 0.0f};
        float yawDegrees = 0.0f;
        float radius = 0.0f;
        float height = 0.0f;
    };
    Placement CurrentPlacement() const;
    bool MovedFrom(const Placement& carved) const;

    ObstacleId obstacleId_;
    Placement carved_;
    std::uint64_t carvedGeneration_ = 0;  // the mesh build it was last carved into (or tried to be)
};

}  // namespace engine
