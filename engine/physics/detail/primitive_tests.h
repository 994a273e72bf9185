#pragma once
// Exact closed-form tests for the common shapes, boxes and spheres, which the queries use instead of Bullet's
// iterative ones (GJK) where both sides allow it: the same answers up to rounding, at a small part of the cost.
#include <btBulletCollisionCommon.h>

#include <optional>

namespace engine::physics_detail {

// Whether two objects, each a box or a sphere, are no farther apart than `tolerance`; none when either shape is
// of another kind.
std::optional<bool> PrimitivesTouch(const btCollisionObject& a, const btCollisionObject& b, float tolerance);

struct PrimitiveRayHit {
    bool hit = false;
    float distance = 0.0f;
    btVector3 normal{0, 0, 0};  // in world space, of unit length
};

// The ray from `origin` along the unit `direction`, up to `length`, against a box or sphere object: where it
// enters the shape beyond `startTolerance` (a ray starting inside or on the surface does not hit). None when the
// shape is of another kind.
std::optional<PrimitiveRayHit> RayAgainstPrimitive(const btCollisionObject& object, const btVector3& origin,
                                                   const btVector3& direction, float length, float startTolerance);

}  // namespace engine::physics_detail
