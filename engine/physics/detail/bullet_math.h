#pragma once
// Conversions between the engine's maths types and Bullet's, done once at the edge of engine/physics.
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine::physics_detail {

inline btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }

// Always of unit length: a (nearly) zero quaternion becomes the identity.
inline btQuaternion ToBullet(const Quaternion& q) {
    const float lengthSquared = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    if (lengthSquared < 1e-12f) return btQuaternion::getIdentity();
    const float inverse = 1.0f / std::sqrt(lengthSquared);
    return {q.x * inverse, q.y * inverse, q.z * inverse, q.w * inverse};
}

inline Vector3 ToVector3(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion ToQuaternion(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

inline bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool IsFinite(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace engine::physics_detail
