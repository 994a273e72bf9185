/*
 * 3D float value type that the quaternion and random code build on for directions, axes and
 * points. Most helpers are pure functions of their arguments; the compound assignments and
 * Normalize write to the object. Lengths, projections and angles derive from SqrMagnitude and Dot,
 * and Cross supplies the turn direction for SignedAngle. Projection accepts a normal of any usable
 * length, whereas Reflect relies on a unit one.
 */
#pragma once

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <ostream>

#include "engine/math/vector2.h"

namespace engine {

// Three-component float vector in the world's left-handed, y-up frame: +x right, +y up, +z forward.
// Equality is exact; use IsZero() or a distance for tolerant checks.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
  // Lets a two-value initialiser stand for a point in the z = 0 plane.
  constexpr Vector3(float xValue, float yValue) : x(xValue), y(yValue), z(0.0f) {}
  // Explicit, so a Vector2 does not silently become a Vector3 in an expression or argument.
  constexpr explicit Vector3(Vector2 v, float zValue = 0.0f) : x(v.x), y(v.y), z(zValue) {}

  static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }
  static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }

  constexpr Vector2 XY() const { return {x, y}; }

  // In builds without asserts, an index above 1 falls through to z.
  float& operator[](std::size_t index) {
    assert(index < 3 && "Vector3 index must be 0, 1 or 2");
    return index == 0 ? x : (index == 1 ? y : z);
  }
  float operator[](std::size_t index) const {
    assert(index < 3 && "Vector3 index must be 0, 1 or 2");
    return index == 0 ? x : (index == 1 ? y : z);
  }

  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  // No check for zero here; callers in this struct test the length before dividing.
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
  constexpr bool operator==(const Vector3&) const = default;

  // Components beyond roughly 1.8e19 overflow the square to infinity, which also affects the
  // methods built on it.
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // Zero when the length is below 1e-5, so that a tiny vector never turns into a huge one.
  Vector3 Normalized() const {
    const float length = Magnitude();
    // The comparison is false for NaN as well, so a NaN length yields Zero().
    return length > 1e-5f ? *this / length : Zero();
  }
  void Normalize() { *this = Normalized(); }
  // Tests the squared length against about 1e-5 squared, so it agrees with Normalized() without
  // needing a root.
  constexpr bool IsZero() const { return SqrMagnitude() < 9.9999994e-11f; }

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters: swapping the arguments negates the result. Cross(Right(), Up()) is Forward(),
  // and parallel vectors give zero. Quaternion rotation of vectors depends on this sign.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  // The result at t = 1 is a + (b - a), which rounding can leave slightly off b.
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
  }
  // Moves at most maxDistanceDelta along the straight line; lands exactly on target.
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float sqrDistance = toTarget.SqrMagnitude();
    // Coincident points must return here, or the direction below would be 0 / 0. A negative step
    // skips the arrival test and moves away from the target.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
      return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
  }
  // Zero when onNormal is (nearly) zero.
  static Vector3 Project(Vector3 v, Vector3 onNormal) {
    const float sqrLength = onNormal.SqrMagnitude();
    if (sqrLength < 1e-30f) return Zero();
    // Dividing by the squared length cancels the length of onNormal: (3, 4, 0) on (2, 0, 0) gives
    // a factor of 6 / 4 = 1.5 and so (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqrLength);
  }
  // Subtracts what Project would return, so the two results add up to v. (3, 4, 0) with normal (0,
  // 2, 0) leaves (3, 0, 0).
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    const float sqrLength = planeNormal.SqrMagnitude();
    // Without a usable normal there is no plane, so nothing is removed.
    if (sqrLength < 1e-30f) return v;
    return v - planeNormal * (Dot(v, planeNormal) / sqrLength);
  }
  // The normal must have unit length, since it is not normalised here; its sign makes no
  // difference. (1, -1, 0) against (0, 1, 0) has dot product -1 and comes out as (1, 1, 0).
  static Vector3 Reflect(Vector3 direction, Vector3 normal) { return direction - normal * (2.0f * Dot(normal, direction)); }
  // Unsigned angle in degrees, 0..180; 0 when either vector is (nearly) zero.
  static float Angle(Vector3 from, Vector3 to) {
    // One root of the product gives both lengths multiplied together.
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Keeps rounding from handing acos a value outside its domain.
    const float cosine = std::clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * 57.29578f;
  }
  // Angle whose sign says on which side of `axis` the turn from `from` to `to` goes (0 counts as positive).
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Forward() to Right() has cross product +y, so about Up() the angle is +90, the same sense as
    // a positive yaw in Quaternion. Just the side of the axis counts, not its length.
    const float sign = Dot(axis, Cross(from, to)) >= 0.0f ? 1.0f : -1.0f;
    return Angle(from, to) * sign;
  }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // Works per component, so the result can be a corner that equals neither input.
  static constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
  }
  static constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
  }
  static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    const float sqrLength = v.SqrMagnitude();
    // Scales all components alike, so the direction stays the same.
    if (sqrLength > maxLength * maxLength) return v / std::sqrt(sqrLength) * maxLength;
    return v;
  }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

inline std::ostream& operator<<(std::ostream& out, Vector3 v) {
  return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace engine
