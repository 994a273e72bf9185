#pragma once

#include <ostream>

#include "engine/math/vector3.h"

namespace engine {

// Axis-aligned box given by its centre and its extents (half the size). Points on the surface count as inside.
struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  // Note: the second argument is the full size, as a box is usually described.
  constexpr Bounds(Vector3 centerValue, Vector3 size) : center(centerValue), extents(size * 0.5f) {}

  static constexpr Bounds MinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }

  constexpr Vector3 Size() const { return extents * 2.0f; }
  constexpr Vector3 Min() const { return center - extents; }
  constexpr Vector3 Max() const { return center + extents; }
  void SetMinMax(Vector3 min, Vector3 max) {
    extents = (max - min) * 0.5f;
    center = min + extents;
  }

  constexpr bool Contains(Vector3 point) const {
    const Vector3 min = Min();
    const Vector3 max = Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
           point.z <= max.z;
  }
  // Touching boxes intersect.
  constexpr bool Intersects(const Bounds& o) const {
    const Vector3 min = Min();
    const Vector3 max = Max();
    const Vector3 otherMin = o.Min();
    const Vector3 otherMax = o.Max();
    return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y &&
           min.z <= otherMax.z && max.z >= otherMin.z;
  }
  // Grows the box just enough to hold the point (or the other box).
  void Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }
  void Encapsulate(const Bounds& o) {
    SetMinMax(Vector3::Min(Min(), o.Min()), Vector3::Max(Max(), o.Max()));
  }
  // Grows every side by amount / 2.
  void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
  // The point of the box nearest to `point` (the point itself when inside).
  constexpr Vector3 ClosestPoint(Vector3 point) const { return Vector3::Min(Vector3::Max(point, Min()), Max()); }
  constexpr float SqrDistance(Vector3 point) const { return (ClosestPoint(point) - point).SqrMagnitude(); }

  constexpr bool operator==(const Bounds&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Bounds& b) {
  return out << "Center: " << b.center << ", Extents: " << b.extents;
}

}  // namespace engine
