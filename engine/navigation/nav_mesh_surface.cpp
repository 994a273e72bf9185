/*
 * Places the surface's box in the world for the mesh build. Absolute values keep the half-extents
 * positive when the node is mirrored by a negative scale.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/navigation/nav_geometry.h"

namespace engine {

void NavMeshSurface::AddTo(NavGeometry& geometry) const {
    const Transform& node = GetTransform();
    const Vector3 scale = node.LossyScale();
    const Vector3 halfExtents(std::abs(size.x * scale.x) * 0.5f, std::abs(size.y * scale.y) * 0.5f,
                              std::abs(size.z * scale.z) * 0.5f);
    geometry.AddBox(node.TransformPoint(center), halfExtents, node.Rotation());
}

}  // namespace engine
