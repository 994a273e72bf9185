#pragma once
// A character moved by explicit motions instead of forces. Its object's origin is its feet.
//
// Move(motion) moves the object by `motion` in two parts: the horizontal part stops `radius` short of the first
// solid collider ahead (a ray at `stepOffset` above the feet, so low bumps are stepped over); a downward part
// stops on the first solid collider under the feet. An upward part is not blocked. IsGrounded() tells whether
// the last move's downward part ended on something. Triggers and the object's own colliders are never hit.
#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "engine/physics/physics.h"

namespace engine {

class CharacterController : public Component {
public:
    static constexpr std::string_view kTypeName = "CharacterController";

    float radius = 0.5f;
    float stepOffset = 0.3f;
    std::uint32_t layerMask = Physics::kDefaultRaycastLayers;

    void Move(const Vector3& motion);
    bool IsGrounded() const { return grounded_; }

private:
    // Distance to the first solid collider not on this object along the ray; none = infinity.
    float FreeDistance(const Vector3& origin, const Vector3& direction, float maxDistance) const;

    bool grounded_ = false;
};

}  // namespace engine
