#include "engine/math/quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;
constexpr double kRadToDeg = 180.0 / kPi;

// Rotation maths runs in double inside this file so that round trips through Euler angles and
// basis vectors keep float precision at the end.
struct QuatD {
  double x, y, z, w;

  QuatD operator*(const QuatD& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  QuatD Conjugate() const { return {-x, -y, -z, w}; }
  Quaternion ToFloat() const {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w)};
  }
};

QuatD ToDouble(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }

QuatD AboutAxisD(double radians, double ax, double ay, double az) {
  const double s = std::sin(radians * 0.5);
  return {ax * s, ay * s, az * s, std::cos(radians * 0.5)};
}

QuatD NormalizedD(QuatD q) {
  const double length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  if (length < 1e-12) return {0.0, 0.0, 0.0, 1.0};
  return {q.x / length, q.y / length, q.z / length, q.w / length};
}

// Quaternion of the orthonormal basis whose columns are right, up and forward.
QuatD FromBasis(const double r[3], const double u[3], const double f[3]) {
  const double m00 = r[0], m10 = r[1], m20 = r[2];
  const double m01 = u[0], m11 = u[1], m21 = u[2];
  const double m02 = f[0], m12 = f[1], m22 = f[2];
  const double trace = m00 + m11 + m22;
  QuatD q{};
  if (trace > 0.0) {
    const double s = std::sqrt(trace + 1.0) * 2.0;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s};
  } else if (m00 > m11 && m00 > m22) {
    const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
    q = {0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
    q = {(m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s};
  }
  return NormalizedD(q);
}

float WrapDegrees360(double degrees) {
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0.0) wrapped += 360.0;
  const float result = static_cast<float>(wrapped);
  return result >= 360.0f ? 0.0f : result;
}

}  // namespace

Quaternion Quaternion::Inverse(const Quaternion& q) {
  const float sqrLength = Dot(q, q);
  if (!(sqrLength > 1e-30f)) return Identity();
  return {-q.x / sqrLength, -q.y / sqrLength, -q.z / sqrLength, q.w / sqrLength};
}

Quaternion Quaternion::Normalized(const Quaternion& q) {
  const float length = std::sqrt(Dot(q, q));
  if (!(length > 1e-15f)) return Identity();
  return {q.x / length, q.y / length, q.z / length, q.w / length};
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
  const QuatD qx = AboutAxisD(xDegrees * kDegToRad, 1.0, 0.0, 0.0);
  const QuatD qy = AboutAxisD(yDegrees * kDegToRad, 0.0, 1.0, 0.0);
  const QuatD qz = AboutAxisD(zDegrees * kDegToRad, 0.0, 0.0, 1.0);
  return (qy * qx * qz).ToFloat();
}

Vector3 Quaternion::EulerAngles() const {
  const QuatD q = NormalizedD(ToDouble(*this));
  // Entries of the rotation matrix R = Ry * Rx * Rz that pin down the angles:
  // m12 = -sin x, m02 = sin y cos x, m22 = cos y cos x, m00 = cos(y -+ z) and m20 = -sin(y -+ z) at the poles.
  const double m00 = 1.0 - 2.0 * (q.y * q.y + q.z * q.z);
  const double m02 = 2.0 * (q.x * q.z + q.w * q.y);
  const double m12 = 2.0 * (q.y * q.z - q.w * q.x);
  const double m20 = 2.0 * (q.x * q.z - q.w * q.y);
  const double m22 = 1.0 - 2.0 * (q.x * q.x + q.y * q.y);

  const double cosX = std::sqrt(m02 * m02 + m22 * m22);
  const double xAngle = std::atan2(-m12, cosX);
  const double yAngle = cosX > 1e-6 ? std::atan2(m02, m22) : std::atan2(-m20, m00);
  // z is whatever turn remains once x and y are undone; this keeps Euler(EulerAngles()) faithful even where
  // y is poorly conditioned near the poles.
  const QuatD rest = AboutAxisD(-xAngle, 1.0, 0.0, 0.0) * AboutAxisD(-yAngle, 0.0, 1.0, 0.0) * q;
  const double zAngle = cosX > 1e-6 ? 2.0 * std::atan2(rest.z, rest.w) : 0.0;

  return {WrapDegrees360(xAngle * kRadToDeg), WrapDegrees360(yAngle * kRadToDeg), WrapDegrees360(zAngle * kRadToDeg)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 unit = axis.Normalized();
  if (unit == Vector3::Zero()) return Identity();
  return AboutAxisD(degrees * kDegToRad, unit.x, unit.y, unit.z).ToFloat();
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
  const QuatD q = NormalizedD(ToDouble(*this));
  const double halfAngle = std::acos(std::clamp(q.w, -1.0, 1.0));
  const double s = std::sin(halfAngle);
  degrees = static_cast<float>(2.0 * halfAngle * kRadToDeg);
  if (s < 1e-7) {
    axis = Vector3::Right();
    return;
  }
  axis = Vector3(static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  if (from.Normalized() == Vector3::Zero() || to.Normalized() == Vector3::Zero()) return Identity();

  // Unnormalised inputs in double: q = (a x b, |a||b| + a.b) keeps its precision even for nearly
  // opposite vectors, where 1 + cos would cancel in float.
  const double ax = from.x, ay = from.y, az = from.z;
  const double bx = to.x, by = to.y, bz = to.z;
  const double lengths = std::sqrt((ax * ax + ay * ay + az * az) * (bx * bx + by * by + bz * bz));
  const double dot = ax * bx + ay * by + az * bz;
  const double cx = ay * bz - az * by;
  const double cy = az * bx - ax * bz;
  const double cz = ax * by - ay * bx;
  const double sqrCross = cx * cx + cy * cy + cz * cz;

  if (dot < 0.0 && sqrCross < 1e-14 * lengths * lengths) {
    // Opposite directions: every perpendicular axis is equally short, so pick a fixed one. Up (made
    // perpendicular to `from`) turns a horizontal direction round the way a walker turns; a vertical `from`
    // turns about forward instead.
    const double fromLength = std::sqrt(ax * ax + ay * ay + az * az);
    const double ux = ax / fromLength, uy = ay / fromLength, uz = az / fromLength;
    double px = -uy * ux, py = 1.0 - uy * uy, pz = -uy * uz;
    if (px * px + py * py + pz * pz < 1e-6) {
      px = -uz * ux;
      py = -uz * uy;
      pz = 1.0 - uz * uz;
    }
    const double length = std::sqrt(px * px + py * py + pz * pz);
    return Quaternion(static_cast<float>(px / length), static_cast<float>(py / length),
                      static_cast<float>(pz / length), 0.0f);
  }
  return NormalizedD({cx, cy, cz, lengths + dot}).ToFloat();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.Normalized();
  if (f == Vector3::Zero()) return Identity();
  Vector3 upDirection = up.Normalized();
  if (upDirection == Vector3::Zero()) upDirection = Vector3::Up();

  const double fd[3] = {f.x, f.y, f.z};
  double r[3] = {upDirection.y * fd[2] - upDirection.z * fd[1], upDirection.z * fd[0] - upDirection.x * fd[2],
                 upDirection.x * fd[1] - upDirection.y * fd[0]};
  const double rLength = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
  if (rLength < 1e-6) return FromToRotation(Vector3::Forward(), f);
  for (double& component : r) component /= rLength;
  const double u[3] = {fd[1] * r[2] - fd[2] * r[1], fd[2] * r[0] - fd[0] * r[2], fd[0] * r[1] - fd[1] * r[0]};
  return FromBasis(r, u, fd).ToFloat();
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  const QuatD qa = ToDouble(a);
  QuatD qb = ToDouble(b);
  double cosine = qa.x * qb.x + qa.y * qb.y + qa.z * qb.z + qa.w * qb.w;
  if (cosine < 0.0) {
    qb = {-qb.x, -qb.y, -qb.z, -qb.w};
    cosine = -cosine;
  }
  double weightA = 1.0 - t;
  double weightB = t;
  if (cosine < 0.9999995) {
    const double theta = std::acos(std::min(cosine, 1.0));
    const double sine = std::sin(theta);
    weightA = std::sin((1.0 - t) * theta) / sine;
    weightB = std::sin(t * theta) / sine;
  }
  return NormalizedD({qa.x * weightA + qb.x * weightB, qa.y * weightA + qb.y * weightB,
                      qa.z * weightA + qb.z * weightB, qa.w * weightA + qb.w * weightB})
      .ToFloat();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  const float weightA = 1.0f - t;
  const float weightB = t * sign;
  return Normalized(Quaternion(a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB,
                               a.z * weightA + b.z * weightB, a.w * weightA + b.w * weightB));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // Angle of the relative rotation a^-1 * b, from atan2 so that small angles keep their precision.
  const QuatD relative = NormalizedD(ToDouble(a)).Conjugate() * NormalizedD(ToDouble(b));
  const double vectorLength =
      std::sqrt(relative.x * relative.x + relative.y * relative.y + relative.z * relative.z);
  return static_cast<float>(2.0 * std::atan2(vectorLength, std::abs(relative.w)) * kRadToDeg);
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0.0f || maxDegreesDelta >= angle) return to;
  return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

}  // namespace engine
