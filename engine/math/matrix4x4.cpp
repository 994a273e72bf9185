/*
 * Builds transform and projection matrices, multiplies them with each other and with vectors, and
 * inverts them. The factories fill in elements through the (row, column) accessor, and a world
 * point typically goes through WorldToCamera and then ViewportPoint, which applies the projection
 * and the division by w. The inverse and the determinant share one adjugate routine that works in
 * double directly on the column-major array. Operations return new matrices; SetColumn and SetRow
 * are the ones here that change a matrix in place.
 */
#include "engine/math/matrix4x4.h"

#include <cmath>

namespace engine {

Matrix4x4 Matrix4x4::Translate(Vector3 translation) {
  Matrix4x4 result;
  result(0, 3) = translation.x;
  result(1, 3) = translation.y;
  result(2, 3) = translation.z;
  return result;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) {
  // The element formulas below hold for unit quaternions only; another length would mix scale or
  // skew into the rotation.
  const Quaternion q = rotation.Normalized();
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  Matrix4x4 result;
  // Each column is the image of one axis. For 90 degrees about y, yy and wy are 0.5, so column 2
  // becomes (1, 0, 0): +z turns to +x.
  result(0, 0) = 1.0f - 2.0f * (yy + zz);
  result(0, 1) = 2.0f * (xy - wz);
  result(0, 2) = 2.0f * (xz + wy);
  result(1, 0) = 2.0f * (xy + wz);
  result(1, 1) = 1.0f - 2.0f * (xx + zz);
  result(1, 2) = 2.0f * (yz - wx);
  result(2, 0) = 2.0f * (xz - wy);
  result(2, 1) = 2.0f * (yz + wx);
  result(2, 2) = 1.0f - 2.0f * (xx + yy);
  return result;
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
  Matrix4x4 result;
  result(0, 0) = scale.x;
  result(1, 1) = scale.y;
  result(2, 2) = scale.z;
  return result;
}

Matrix4x4 Matrix4x4::TRS(Vector3 translation, const Quaternion& rotation, Vector3 scale) {
  Matrix4x4 result = Rotate(rotation);
  // Scaling the columns of the rotation equals Rotate * Scale without a full product. Column 3 is
  // left alone, so the translation set below is not scaled.
  for (int row = 0; row < 3; ++row) {
    result(row, 0) *= scale.x;
    result(row, 1) *= scale.y;
    result(row, 2) *= scale.z;
  }
  result(0, 3) = translation.x;
  result(1, 3) = translation.y;
  result(2, 3) = translation.z;
  return result;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
  // These conditions keep the divisions below away from zero and the tangent positive. zFar may be
  // smaller than zNear. With asserts compiled out, bad input yields the identity.
  const bool valid = fovDegrees > 0.0f && fovDegrees < 180.0f && aspect > 0.0f && zNear > 0.0f && zFar != zNear;
  assert(valid && "Matrix4x4::Perspective needs 0 < fov < 180, aspect > 0, zNear > 0 and zFar != zNear");
  if (!valid) return Identity();
  // Cotangent of half the field of view, converted to radians: 90 degrees gives tan(45) = 1 and a
  // focal of 1.
  const float focal = 1.0f / std::tan(fovDegrees * 0.5f * 3.14159265358979f / 180.0f);
  Matrix4x4 result = Zero();
  result(0, 0) = focal / aspect;
  result(1, 1) = focal;
  // This pair maps z = -zNear to depth -1 and z = -zFar to 1 after the division by w. With near 1
  // and far 3 the entries are -2 and -3: z = -1 gives -1 / 1, and z = -3 gives 3 / 3.
  result(2, 2) = (zFar + zNear) / (zNear - zFar);
  result(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
  // Makes clip w equal to -z, the distance in front of the camera, so dividing by w shrinks
  // distant things.
  result(3, 2) = -1.0f;
  return result;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  const bool valid = left != right && bottom != top && zNear != zFar;
  assert(valid && "Matrix4x4::Ortho needs a box of non-zero size");
  if (!valid) return Identity();
  Matrix4x4 result;
  // Scale and offset together map the box onto [-1, 1]: left 0 and right 10 give 0.2 and -1, so x
  // = 10 lands on 1. The bottom row stays that of the identity, so w remains 1.
  result(0, 0) = 2.0f / (right - left);
  result(1, 1) = 2.0f / (top - bottom);
  // Negative because visible points have negative z: -zNear must map to -1 and -zFar to 1.
  result(2, 2) = -2.0f / (zFar - zNear);
  result(0, 3) = -(right + left) / (right - left);
  result(1, 3) = -(top + bottom) / (top - bottom);
  result(2, 3) = -(zFar + zNear) / (zFar - zNear);
  return result;
}

// The rightmost factor acts first, so the point is moved before it is turned. For an unrotated
// camera at (0, 0, -5), the world origin becomes (0, 0, 5) and then (0, 0, -5), five units in
// front.
Matrix4x4 Matrix4x4::WorldToCamera(Vector3 cameraPosition, const Quaternion& cameraRotation) {
  // Undo the camera's placement, then flip z: the world looks along +z, camera space along -z.
  return Scale({1.0f, 1.0f, -1.0f}) * Rotate(cameraRotation.Inverse()) * Translate(-cameraPosition);
}

Vector3 Matrix4x4::ViewportPoint(const Matrix4x4& projection, Vector3 cameraSpacePoint) {
  const Vector4 clip = projection * Vector4(cameraSpacePoint, 1.0f);
  // A point on the camera plane has no image; keep the division finite in direction at least.
  float w = clip.w;
  // Keeps the sign of w, so the point stays on its side of the camera plane, and turns a possible
  // 0 / 0 into 0, the viewport centre.
  if (std::abs(w) < 1e-20f) w = std::copysign(1e-20f, w);
  // Moves x and y from [-1, 1] to [0, 1]: clip x = 1 with w = 2 gives 0.75. Depth comes from the
  // input point, so it stays a linear distance instead of a projected one.
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -cameraSpacePoint.z};
}

Vector4 Matrix4x4::GetColumn(int column) const {
  return {(*this)(0, column), (*this)(1, column), (*this)(2, column), (*this)(3, column)};
}

Vector4 Matrix4x4::GetRow(int row) const { return {(*this)(row, 0), (*this)(row, 1), (*this)(row, 2), (*this)(row, 3)}; }

void Matrix4x4::SetColumn(int column, Vector4 value) {
  for (int row = 0; row < 4; ++row) (*this)(row, column) = value[static_cast<std::size_t>(row)];
}

void Matrix4x4::SetRow(int row, Vector4 value) {
  for (int column = 0; column < 4; ++column) (*this)(row, column) = value[static_cast<std::size_t>(column)];
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 result = Zero();
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      float sum = 0.0f;
      // Row of the left matrix times column of the right one; swapping the operands would reverse
      // the order in which the transforms apply.
      for (int k = 0; k < 4; ++k) sum += (*this)(row, k) * o(k, column);
      result(row, column) = sum;
    }
  }
  return result;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
  const auto& m = *this;
  return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z + m(0, 3) * v.w,
          m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z + m(1, 3) * v.w,
          m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z + m(2, 3) * v.w,
          m(3, 0) * v.x + m(3, 1) * v.y + m(3, 2) * v.z + m(3, 3) * v.w};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
  const Vector4 result = *this * Vector4(point, 1.0f);
  // With w = 0 the point lies at infinity, and x, y and z are returned undivided as its direction.
  // Affine matrices give w = 1 and the same result as MultiplyPoint3x4.
  if (result.w == 0.0f) return result.XYZ();
  return result.XYZ() / result.w;
}

// Skips the w row and the division, so a perspective matrix needs MultiplyPoint instead.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 point) const {
  const auto& m = *this;
  return {m(0, 0) * point.x + m(0, 1) * point.y + m(0, 2) * point.z + m(0, 3),
          m(1, 0) * point.x + m(1, 1) * point.y + m(1, 2) * point.z + m(1, 3),
          m(2, 0) * point.x + m(2, 1) * point.y + m(2, 2) * point.z + m(2, 3)};
}

// The result is not renormalised: a scale of 2 doubles the length. Surface normals under
// non-uniform scale need the inverse transpose instead.
Vector3 Matrix4x4::MultiplyVector(Vector3 direction) const {
  const auto& m = *this;
  return {m(0, 0) * direction.x + m(0, 1) * direction.y + m(0, 2) * direction.z,
          m(1, 0) * direction.x + m(1, 1) * direction.y + m(1, 2) * direction.z,
          m(2, 0) * direction.x + m(2, 1) * direction.y + m(2, 2) * direction.z};
}

Matrix4x4 Matrix4x4::Transpose() const {
  Matrix4x4 result;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) result(row, column) = (*this)(column, row);
  }
  return result;
}

namespace {

// Adjugate (transposed cofactors) and determinant in double, over column-major input.
double Adjugate(const std::array<float, 16>& in, double out[16]) {
  double m[16];
  for (int i = 0; i < 16; ++i) m[i] = in[static_cast<std::size_t>(i)];
  // Index i means row i % 4, column i / 4, in both arrays. Each output is a signed 3x3 minor
  // already in its transposed place: out[4], row 0 and column 1, leaves out row 1 and column 0 of
  // the input.
  out[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
           m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
  out[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
           m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
  out[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
           m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
  out[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
            m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
  out[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
           m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
  out[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
           m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
  out[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
           m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
  out[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
            m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
  out[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
           m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
  out[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
           m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
  out[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
            m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
  out[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
            m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
  out[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
           m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
  out[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
           m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
  out[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
            m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
  out[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
            m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
  // Expansion along column 0 reuses four cofactors already computed, so the determinant costs only
  // four more products.
  return m[0] * out[0] + m[1] * out[4] + m[2] * out[8] + m[3] * out[12];
}

}  // namespace

float Matrix4x4::Determinant() const {
  double adjugate[16];
  // Narrowing can turn a tiny determinant into 0 although Inverse, which tests the double, still
  // succeeds: a uniform scale of 1e-16 has determinant 1e-48, below the float range.
  return static_cast<float>(Adjugate(values_, adjugate));
}

Matrix4x4 Matrix4x4::Inverse() const {
  double adjugate[16];
  const double determinant = Adjugate(values_, adjugate);
  // Only an exact zero counts as singular; there is no tolerance, so nearly singular matrices are
  // still inverted, with large elements. Infinite or NaN determinants also give Zero().
  if (determinant == 0.0 || !std::isfinite(determinant)) return Zero();
  Matrix4x4 result;
  // Both arrays are column-major, so elements match index by index without a further transpose.
  for (std::size_t i = 0; i < 16; ++i) result.values_[i] = static_cast<float>(adjugate[i] / determinant);
  return result;
}

// Prints by rows, although storage runs by columns, and ends without a newline.
std::ostream& operator<<(std::ostream& out, const Matrix4x4& m) {
  for (int row = 0; row < 4; ++row) {
    out << (row == 0 ? "[" : " ") << m(row, 0) << ' ' << m(row, 1) << ' ' << m(row, 2) << ' ' << m(row, 3)
        << (row == 3 ? "]" : "\n");
  }
  return out;
}

}  // namespace engine
