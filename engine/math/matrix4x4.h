#pragma once

#include <array>
#include <cassert>
#include <ostream>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

// 4x4 float matrix acting on column vectors: (A * B) * v == A * (B * v), so the rightmost matrix applies first.
// Element (row, column) is read and written with operator(). A default-constructed matrix is the identity.
//
// Projection follows the usual graphics convention: camera space is right-handed with the camera looking down
// -z, clip space has x, y, z in [-w, w]. A camera at `position` with `rotation` (forward = rotation * +z)
// projects a world point to its viewport, (0, 0) bottom left to (1, 1) top right, z = distance in front:
//   const Matrix4x4 view = Matrix4x4::WorldToCamera(position, rotation);
//   const Vector3 viewport = Matrix4x4::ViewportPoint(Matrix4x4::Perspective(fov, aspect, near, far),
//                                                     view.MultiplyPoint3x4(worldPoint));
class Matrix4x4 {
 public:
  constexpr Matrix4x4() : values_{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}

  static constexpr Matrix4x4 Identity() { return {}; }
  static constexpr Matrix4x4 Zero() {
    Matrix4x4 result;
    result.values_ = {};
    return result;
  }
  // From four columns.
  static constexpr Matrix4x4 FromColumns(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3) {
    Matrix4x4 result;
    result.values_ = {c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w,
                      c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w};
    return result;
  }

  static Matrix4x4 Translate(Vector3 translation);
  static Matrix4x4 Rotate(const Quaternion& rotation);
  static Matrix4x4 Scale(Vector3 scale);
  // Scale first, then rotation, then translation: the local-to-parent matrix of a node.
  static Matrix4x4 TRS(Vector3 translation, const Quaternion& rotation, Vector3 scale);
  // Perspective projection; fovDegrees is the vertical field of view, aspect = width / height.
  static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  // World space to the camera space described above (the camera's scale is ignored).
  static Matrix4x4 WorldToCamera(Vector3 cameraPosition, const Quaternion& cameraRotation);
  // Camera-space point to viewport coordinates through `projection`; z is the distance in front of the camera
  // (negative behind it, where x and y come out mirrored).
  static Vector3 ViewportPoint(const Matrix4x4& projection, Vector3 cameraSpacePoint);

  float& operator()(int row, int column) {
    assert(row >= 0 && row < 4 && column >= 0 && column < 4 && "Matrix4x4 row and column must be 0 to 3");
    return values_[static_cast<std::size_t>(column * 4 + row)];
  }
  constexpr float operator()(int row, int column) const {
    assert(row >= 0 && row < 4 && column >= 0 && column < 4 && "Matrix4x4 row and column must be 0 to 3");
    return values_[static_cast<std::size_t>(column * 4 + row)];
  }
  Vector4 GetColumn(int column) const;
  Vector4 GetRow(int row) const;
  void SetColumn(int column, Vector4 value);
  void SetRow(int row, Vector4 value);
  Vector3 GetPosition() const { return {(*this)(0, 3), (*this)(1, 3), (*this)(2, 3)}; }

  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vector4 operator*(Vector4 v) const;
  bool operator==(const Matrix4x4&) const = default;

  // Full projective transform of a point, divided by the resulting w (no division when w is 0).
  Vector3 MultiplyPoint(Vector3 point) const;
  // Affine transform of a point: ignores the bottom row; the fast path for TRS matrices.
  Vector3 MultiplyPoint3x4(Vector3 point) const;
  // Transform of a direction: rotation and scale only, no translation.
  Vector3 MultiplyVector(Vector3 direction) const;

  Matrix4x4 Transpose() const;
  float Determinant() const;
  // Inverse matrix; a singular matrix gives Zero().
  Matrix4x4 Inverse() const;
  bool IsIdentity() const { return *this == Identity(); }

 private:
  std::array<float, 16> values_;  // column-major
};

std::ostream& operator<<(std::ostream& out, const Matrix4x4& m);

}  // namespace engine
