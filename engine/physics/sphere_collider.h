#pragma once
#include <string_view>

#include "engine/physics/collider.h"

namespace engine {

// A ball of `Radius()` (default 0.5) around the centre.
class SphereCollider final : public Collider {
public:
    static constexpr std::string_view kTypeName = "SphereCollider";

    float Radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    ColliderShape MakeShape() const override;
    Bounds ShapeBounds(const Vector3& scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
