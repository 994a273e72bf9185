/*
 * Stores a capsule's measures, calls ShapeChanged only when one really changes, and works out
 * scaled bounds.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (height == height_) return;
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleAxis direction) {
    if (direction == direction_) return;
    direction_ = direction;
    ShapeChanged();
}

ColliderShape CapsuleCollider::MakeShape() const { return CapsuleShape{radius_, height_, direction_}; }

Bounds CapsuleCollider::ShapeBounds(const Vector3& scale) const {
    const int axis = static_cast<int>(direction_);
    const Vector3 stretch{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    // The radius follows the larger of the two scales across the axis. Radius 0.5, height 2 and
    // scale (1, 3, 2) along axis 1 give radius 1 and half length 3.
    const float radius = std::fabs(radius_) * std::max(stretch[(axis + 1) % 3], stretch[(axis + 2) % 3]);
    // A height shorter than the diameter leaves a sphere.
    const float halfLength = std::max(radius, std::fabs(height_) * stretch[axis] * 0.5f);
    Bounds bounds;
    bounds.extents = {radius, radius, radius};
    bounds.extents[axis] = halfLength;
    return bounds;
}

}  // namespace engine
