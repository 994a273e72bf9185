/*
 * Checks vector arithmetic with emphasis on the edges: lengths near zero, zero axes, and steps
 * that reach their target. Exact comparison is used where no rounding is expected or an input must
 * come back unchanged, and VectorNear elsewhere. A few Vector2 and Vector4 checks confirm that
 * they follow the same rules.
 */
#include "engine/math/vector3.h"

#include <gtest/gtest.h>

#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "tests/engine/math/math_assertions.h"

namespace engine {
namespace {

using testing_support::VectorNear;

TEST(Vector3, NormalizingAndZeroTestUseTheirThresholds) {
  // Lengths below about 1e-5 count as zero, so 1e-6 collapses while 2e-5 on the next line becomes
  // a full unit vector.
  EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::Zero());
  EXPECT_EQ(Vector3(2e-5f, 0, 0).Normalized(), Vector3::Right());
  EXPECT_TRUE(VectorNear(Vector3(3, 0, 4).Normalized(), Vector3(0.6f, 0, 0.8f)));
  Vector3 v(0, -7, 0);
  // Normalize changes the vector in place, unlike Normalized, which returns a new one.
  v.Normalize();
  EXPECT_EQ(v, Vector3::Down());
  EXPECT_EQ(Vector2(0, 1e-6f).Normalized(), Vector2::Zero());
  EXPECT_EQ(Vector4(0, 0, 0, 1e-6f).Normalized(), Vector4::Zero());

  EXPECT_TRUE(Vector3(9.99e-6f, 0, 0).IsZero());
  EXPECT_FALSE(Vector3(1.001e-5f, 0, 0).IsZero());
  EXPECT_TRUE(Vector3::Zero().IsZero());
}

TEST(Vector3, AnglesAreInDegreesAndSignedByTheAxis) {
  EXPECT_NEAR(Vector3::Angle(Vector3::Forward(), Vector3::Right()), 90.0f, 1e-4f);
  EXPECT_NEAR(Vector3::Angle(Vector3::Forward(), Vector3::Back()), 180.0f, 1e-4f);
  // Lengths must not matter: the cosine is 1 / √3, which is 54.7356 degrees.
  EXPECT_NEAR(Vector3::Angle(Vector3::Forward() * 0.01f, Vector3(1, 1, 1) * 300.0f), 54.7356f, 1e-3f);
  // A zero vector has no direction, and the angle is defined as 0, not NaN.
  EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Up()), 0.0f);
  // Turning from forward to right is clockwise seen from above: positive about up.
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f, 1e-4f);
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()), -90.0f, 1e-4f);
  // In 2D a counterclockwise turn is positive.
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f, 1e-4f);
}

TEST(Vector3, MovementAndProjectionHelpers) {
  EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), Vector3(0, 0, 10), 3.0f), Vector3(0, 0, 3));
  // The distance is √(1 + 4 + 4) = 3, equal to the step, so it lands on the target.
  EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), Vector3(1, 2, 2), 3.0f), Vector3(1, 2, 2));
  EXPECT_EQ(Vector3::MoveTowards(Vector3::One(), Vector3::One(), 0.0f), Vector3::One());

  EXPECT_EQ(Vector3::Lerp(Vector3::Zero(), Vector3(2, 4, 6), 1.5f), Vector3(2, 4, 6));
  EXPECT_EQ(Vector3::LerpUnclamped(Vector3::Zero(), Vector3(2, 4, 6), 1.5f), Vector3(3, 6, 9));

  // The axis length must cancel: 8 / 4 * (0, 2, 0) = (0, 4, 0).
  EXPECT_TRUE(VectorNear(Vector3::Project(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(0, 4, 0)));
  EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3::Zero()), Vector3::Zero());
  EXPECT_TRUE(VectorNear(Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(3, 0, 5)));
  // Without a normal nothing is removed, so the vector comes back whole.
  EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3::Zero()), Vector3(3, 4, 5));

  // Length 50 is cut to 5, a factor of 0.1; the shorter vector below is left as it is.
  EXPECT_TRUE(VectorNear(Vector3::ClampMagnitude(Vector3(0, 30, 40), 5.0f), Vector3(0, 3, 4)));
  EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 3, 4), 10.0f), Vector3(0, 3, 4));
  // This order gives right; swapping the operands would give left.
  EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
  EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
  EXPECT_EQ(Vector3::Min(Vector3(1, 5, 3), Vector3(2, 4, 3)), Vector3(1, 4, 3));
  EXPECT_EQ(Vector3::Max(Vector3(1, 5, 3), Vector3(2, 4, 3)), Vector3(2, 5, 3));
}

}  // namespace
}  // namespace engine
