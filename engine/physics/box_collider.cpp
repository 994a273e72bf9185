/*
 * Keeps a box's full edge lengths, reports real changes through ShapeChanged, and halves the
 * lengths for shape and bounds.
 */
#include "engine/physics/box_collider.h"

#include <cmath>

namespace engine {

void BoxCollider::SetSize(const Vector3& size) {
    if (size == size_) return;
    size_ = size;
    ShapeChanged();
}

ColliderShape BoxCollider::MakeShape() const { return BoxShape{size_ * 0.5f}; }

Bounds BoxCollider::ShapeBounds(const Vector3& scale) const {
    Bounds bounds;
    // Absolute values keep mirrored scales positive: size 2 at scale -3 gives 3.
    bounds.extents = {std::fabs(size_.x * scale.x) * 0.5f, std::fabs(size_.y * scale.y) * 0.5f,
                      std::fabs(size_.z * scale.z) * 0.5f};
    return bounds;
}

}  // namespace engine
