/*
 * 4D float value type in which w is an ordinary fourth component: it counts in lengths, dot
 * products, interpolation and comparisons. Nothing here divides by w, so a caller holding
 * homogeneous points must do that itself. Helpers return new values, while the compound
 * assignments and Normalize modify the object. Methods that divide by a length handle tiny or zero
 * lengths before doing so.
 */
#pragma once

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <ostream>

#include "engine/math/vector3.h"

namespace engine {

// Four-component float vector (homogeneous points, shader parameters). Equality is exact.
struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float xValue, float yValue, float zValue, float wValue)
      : x(xValue), y(yValue), z(zValue), w(wValue) {}
  // w defaults to 0, which suits a direction; pass 1 for a homogeneous point.
  constexpr explicit Vector4(Vector3 v, float wValue = 0.0f) : x(v.x), y(v.y), z(v.z), w(wValue) {}

  static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

  // Drops w as it is, without a perspective divide.
  constexpr Vector3 XYZ() const { return {x, y, z}; }

  // The assert is the sole range check; without it, an index above 2 reads or writes w.
  float& operator[](std::size_t index) {
    assert(index < 4 && "Vector4 index must be 0 to 3");
    return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w));
  }
  float operator[](std::size_t index) const {
    assert(index < 4 && "Vector4 index must be 0 to 3");
    return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w));
  }

  constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
  constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
  constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
  constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
  constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
  constexpr Vector4& operator+=(Vector4 o) { x += o.x; y += o.y; z += o.z; w += o.w; return *this; }
  constexpr Vector4& operator-=(Vector4 o) { x -= o.x; y -= o.y; z -= o.z; w -= o.w; return *this; }
  constexpr Vector4& operator*=(float s) { x *= s; y *= s; z *= s; w *= s; return *this; }
  constexpr Vector4& operator/=(float s) { x /= s; y /= s; z /= s; w /= s; return *this; }
  constexpr bool operator==(const Vector4&) const = default;

  // (1, 2, 2, 4) gives 1 + 4 + 4 + 16 = 25, a length of 5.
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // Scales all four parts, so w changes too. A length of 1e-5 or less gives Zero() instead of a
  // huge or NaN vector.
  Vector4 Normalized() const {
    const float length = Magnitude();
    return length > 1e-5f ? *this / length : Zero();
  }
  void Normalize() { *this = Normalized(); }
  // A vector with w = 1 is not zero, even when x, y and z are.
  constexpr bool IsZero() const { return SqrMagnitude() < 9.9999994e-11f; }

  static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }
  // t is used as given, so values outside [0, 1] run past the ends; Lerp clamps it first.
  static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }
  static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
  }
  // Towards (1, 2, 2, 4) from zero the distance is 5, so a step of 2 gives (0.4, 0.8, 0.8, 1.6). A
  // step that reaches the target returns it exactly, with no rounding.
  static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    const Vector4 toTarget = target - current;
    const float sqrDistance = toTarget.SqrMagnitude();
    // Equal vectors have no direction to divide out, and a negative step must not pass as arrival
    // once squared.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
      return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
  }
  // onNormal need not have unit length, because the squared length divides it out. One that is
  // nearly zero gives Zero().
  static Vector4 Project(Vector4 v, Vector4 onNormal) {
    const float sqrLength = onNormal.SqrMagnitude();
    if (sqrLength < 1e-30f) return Zero();
    return onNormal * (Dot(v, onNormal) / sqrLength);
  }
  static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
  static constexpr Vector4 Min(Vector4 a, Vector4 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
  }
  static constexpr Vector4 Max(Vector4 a, Vector4 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
  }
  // A vector within the limit comes back unchanged, bit for bit. (1, 2, 2, 4) limited to 2.5 is
  // halved to (0.5, 1, 1, 2).
  static Vector4 ClampMagnitude(Vector4 v, float maxLength) {
    const float sqrLength = v.SqrMagnitude();
    if (sqrLength > maxLength * maxLength) return v / std::sqrt(sqrLength) * maxLength;
    return v;
  }
};

// Lets the scalar stand on the left; the member operator covers just v * s.
constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }

inline std::ostream& operator<<(std::ostream& out, Vector4 v) {
  return out << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
}

}  // namespace engine
