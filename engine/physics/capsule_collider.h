#pragma once
#include <string_view>

#include "engine/physics/collider.h"

namespace engine {

// A capsule around the centre along one axis of the node: `Height()` is the full length from tip to tip, caps
// included (default 2), and below 2 × radius the capsule is a ball. Default radius 0.5, along Y.
class CapsuleCollider final : public Collider {
public:
    static constexpr std::string_view kTypeName = "CapsuleCollider";

    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    CapsuleAxis Direction() const { return direction_; }
    void SetDirection(CapsuleAxis direction);

protected:
    ColliderShape MakeShape() const override;
    Bounds ShapeBounds(const Vector3& scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    CapsuleAxis direction_ = CapsuleAxis::Y;
};

}  // namespace engine
