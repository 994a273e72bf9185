#pragma once

#include <ostream>

#include "engine/math/vector3.h"

namespace engine {

// Rotation as a unit quaternion (x, y, z vector part, w scalar part) in the left-handed, y-up frame:
// a positive angle about +y turns +z (forward) towards +x (right), so Euler(0, 90, 0) * Forward() == Right().
// Euler angles are in degrees and applied Z first, then X, then Y: Euler(x, y, z) == qY * qX * qZ.
// Equality is exact; compare rotations with Angle() or Dot().
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
      : x(xValue), y(yValue), z(zValue), w(wValue) {}

  static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  // Composition: (a * b) * v == a * (b * v), i.e. b is applied first.
  constexpr Quaternion operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x,
            w * o.w - x * o.x - y * o.y - z * o.z};
  }
  Quaternion& operator*=(const Quaternion& o) { return *this = *this * o; }

  // Rotates a vector (the quaternion is assumed to be of unit length).
  constexpr Vector3 operator*(Vector3 v) const {
    // v' = v + 2w (q x v) + 2 q x (q x v), with q the vector part.
    const Vector3 q{x, y, z};
    const Vector3 t = Vector3::Cross(q, v) * 2.0f;
    return v + t * w + Vector3::Cross(q, t);
  }

  constexpr bool operator==(const Quaternion&) const = default;

  static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }

  // Inverse rotation; a zero quaternion gives Identity().
  static Quaternion Inverse(const Quaternion& q);
  Quaternion Inverse() const { return Inverse(*this); }
  // Unit length; a (nearly) zero quaternion gives Identity().
  static Quaternion Normalized(const Quaternion& q);
  Quaternion Normalized() const { return Normalized(*this); }
  void Normalize() { *this = Normalized(*this); }

  static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  // Euler angles (degrees, each in [0, 360)) such that Euler(EulerAngles()) is this rotation.
  // At the poles (x = +-90) z is reported as 0 and the whole turn goes into y.
  Vector3 EulerAngles() const;

  // Rotation of `degrees` about `axis` (normalised here; a zero axis gives Identity()).
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  // Angle in degrees (0..360) and unit axis; Identity() gives 0 about +x.
  void ToAngleAxis(float& degrees, Vector3& axis) const;

  // Shortest rotation taking the direction of `from` onto the direction of `to`. For opposite vectors it turns
  // 180 degrees about the up axis (made perpendicular to `from`), or about forward when `from` is vertical.
  // A zero vector gives Identity().
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  // Rotation whose forward is `forward` and whose up is as close to `up` as possible. A zero forward gives
  // Identity(); a forward parallel to `up` gives the shortest turn from Forward() onto it.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());

  // Spherical interpolation along the shorter arc; t clamped to [0, 1] by Slerp.
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Normalised linear interpolation along the shorter arc, t clamped to [0, 1].
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Turns from `from` towards `to` by at most maxDegreesDelta, landing exactly on `to`.
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
  // Angle in degrees (0..180) between two rotations.
  static float Angle(const Quaternion& a, const Quaternion& b);
};

inline std::ostream& operator<<(std::ostream& out, const Quaternion& q) {
  return out << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

}  // namespace engine
