/*
 * Supplies a ball's shape and bounds, and calls ShapeChanged() only when the radius really
 * differs.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::SetRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

ColliderShape SphereCollider::MakeShape() const { return SphereShape{radius_}; }

Bounds SphereCollider::ShapeBounds(const Vector3& scale) const {
    // The largest absolute scale counts: radius 0.5 at scale (1, -3, 2) gives 1.5.
    const float r = std::fabs(radius_) * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    Bounds bounds;
    bounds.extents = {r, r, r};
    return bounds;
}

}  // namespace engine
