/*
 * Checks how rotations are built, read back, blended and inverted. Most checks compare the effect
 * on vectors, or the angle between two rotations, because q and -q differ in components yet turn
 * things the same way. Exact equality is kept for results that must be returned unchanged, such as
 * the identity for degenerate input or the target of a finished step. Several tests rely on Euler
 * as their reference, so the first test ties it to known axes.
 */
#include "engine/math/quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/mathf.h"
#include "tests/engine/math/math_assertions.h"

namespace engine {
namespace {

using testing_support::SameRotation;
using testing_support::VectorNear;

TEST(Quaternion, EulerAppliesZThenXThenYInALeftHandedFrame) {
  // A positive yaw turns forward to the right, a positive pitch turns it down, and a positive roll
  // lifts right to up. These signs fix the handedness the other tests assume.
  EXPECT_TRUE(VectorNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right()));
  EXPECT_TRUE(VectorNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down()));
  EXPECT_TRUE(VectorNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up()));
  // X before Y: pitching forward down first, the yaw no longer moves it.
  EXPECT_TRUE(VectorNear(Quaternion::Euler(90, 90, 0) * Vector3::Forward(), Vector3::Down()));
  // Z before X: rolling right up first, the pitch then tips it forward.
  EXPECT_TRUE(VectorNear(Quaternion::Euler(90, 0, 90) * Vector3::Right(), Vector3::Forward()));

  // The rightmost factor acts first, so this product rolls, then pitches, then yaws.
  const Quaternion composed = Quaternion::Euler(0, 40, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 50);
  EXPECT_TRUE(SameRotation(Quaternion::Euler(30, 40, 50), composed));
  EXPECT_TRUE(SameRotation(Quaternion::Euler(Vector3(30, 40, 50)), composed));
}

TEST(Quaternion, EulerAnglesReadBackInZeroTo360AndRebuildTheRotation) {
  struct Case {
    Vector3 degrees;
    // May differ from the input, since several triples describe one rotation.
    Vector3 expected;  // the reading, each angle in [0, 360)
  };
  // At a pitch of 90 the yaw and roll share an axis, so just their combination survives: 30 - 10 =
  // 20 looking down, and 30 + 10 = 40 at -90. The reading puts all of it in the yaw and leaves the
  // roll at 0.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{30, 45, 60}, {30, 45, 60}},
      {{-30, -45, -60}, {330, 315, 300}},
      {{10, 370, 720}, {10, 10, 0}},
      {{89.9f, 10, 20}, {89.9f, 10, 20}},
      {{120, 0, 0}, {60, 180, 180}},          // pitch past the pole reads as the equivalent triple
      {{90, 30, 10}, {90, 20, 0}},            // pole: the roll folds into the yaw
      {{-90, 30, 10}, {270, 40, 0}},
      {{0.0001f, 359.9999f, 0}, {0.0001f, 359.9999f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Euler" << c.degrees);
    const Quaternion q = Quaternion::Euler(c.degrees);
    const Vector3 read = q.EulerAngles();
    for (float angle : {read.x, read.y, read.z}) {
      // The upper bound is strict, so a tiny negative angle must not come out as 360 after
      // wrapping.
      EXPECT_GE(angle, 0.0f);
      EXPECT_LT(angle, 360.0f);
    }
    // DeltaAngle measures across the wrap, so a reading of 359.9999 counts as close to 0.
    EXPECT_NEAR(mathf::DeltaAngle(read.x, c.expected.x), 0.0f, 2e-3f) << read;
    EXPECT_NEAR(mathf::DeltaAngle(read.y, c.expected.y), 0.0f, 2e-3f) << read;
    EXPECT_NEAR(mathf::DeltaAngle(read.z, c.expected.z), 0.0f, 2e-3f) << read;
    EXPECT_TRUE(SameRotation(Quaternion::Euler(read), q, 2e-3f));
  }
}

TEST(Quaternion, EulerRoundTripHoldsAcrossASweep) {
  // All three steps are exact in binary, so the float counters do not drift: the loops reach 180
  // and hit the poles at exactly ±90. That makes 17 * 9 * 9 = 1377 combinations.
  for (float x = -180.0f; x <= 180.0f; x += 22.5f) {
    for (float y = -180.0f; y <= 180.0f; y += 45.0f) {
      for (float z = -180.0f; z <= 180.0f; z += 45.0f) {
        const Quaternion q = Quaternion::Euler(x, y, z);
        ASSERT_TRUE(SameRotation(Quaternion::Euler(q.EulerAngles()), q, 5e-3f)) << x << ' ' << y << ' ' << z;
      }
    }
  }
}

TEST(Quaternion, FromToRotationTakesTheShortestTurn) {
  const Vector3 from(1, 2, 3);
  const Vector3 to(-2, 1, 0.5f);
  const Quaternion q = Quaternion::FromToRotation(from, to);
  EXPECT_TRUE(VectorNear(q * from.Normalized(), to.Normalized()));
  // Many rotations carry one direction onto another; the shortest turns by exactly the angle
  // between them.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), Vector3::Angle(from, to), 1e-3f);

  EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::Up(), Vector3::Up() * 5.0f), Quaternion::Identity()));
  // A zero vector has no direction, so there is nothing to turn.
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity());
}

// A half turn between opposite vectors could use any perpendicular axis, so the choice is pinned
// here to keep results predictable. The rule is up made perpendicular to the direction: for (0, 1,
// 1), removing the parallel part from up leaves (0, 0.5, -0.5). A vertical direction leaves
// nothing, so forward takes over.
TEST(Quaternion, FromToRotationOfOppositeVectorsTurnsHalfwayAboutAFixedAxis) {
  struct Case {
    Vector3 from;
    Vector3 axis;
  };
  const Case cases[] = {
      {Vector3::Forward(), Vector3::Up()},
      {Vector3::Right() * 3.0f, Vector3::Up()},
      {Vector3(1, 0, 1), Vector3::Up()},
      {Vector3(0, 1, 1), Vector3(0, 1, -1).Normalized()},  // up made perpendicular to the direction
      {Vector3::Up(), Vector3::Forward()},                  // vertical: about forward
      {Vector3::Down(), Vector3::Forward()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "from " << c.from);
    const Quaternion q = Quaternion::FromToRotation(c.from, -c.from);
    EXPECT_TRUE(VectorNear(q * c.from.Normalized(), -c.from.Normalized()));
    EXPECT_TRUE(SameRotation(q, Quaternion::AngleAxis(180.0f, c.axis)));
  }
  // Nearly opposite vectors still map exactly.
  const Vector3 almostBack(1e-4f, 0.0f, -1.0f);
  // Treating this as an exact half turn would land on (0, 0, -1), about 1e-4 away, which is ten
  // times the default tolerance.
  EXPECT_TRUE(VectorNear(Quaternion::FromToRotation(Vector3::Forward(), almostBack) * Vector3::Forward(),
                         almostBack.Normalized()));
}

TEST(Quaternion, LookRotationFacesForwardWithUpKeptUpright) {
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Forward()), Quaternion::Identity()));
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Right()), Quaternion::Euler(0, 90, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Back()), Quaternion::Euler(0, 180, 0)));
  // Looking down and ahead equally is a positive pitch of 45 degrees.
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3(0, -1, 1)), Quaternion::Euler(45, 0, 0)));

  // None of these is parallel to either up vector, so the roll is well defined in each pairing.
  const Vector3 directions[] = {{3, 1, -2}, {-1, -4, 0.5f}, {0.2f, 0, 1}, {-5, 0.1f, -5}};
  const Vector3 ups[] = {Vector3::Up(), Vector3(1, 1, 0)};
  for (const Vector3& direction : directions) {
    for (const Vector3& up : ups) {
      SCOPED_TRACE(::testing::Message() << direction << " up " << up);
      const Quaternion q = Quaternion::LookRotation(direction, up);
      EXPECT_NEAR(std::sqrt(Quaternion::Dot(q, q)), 1.0f, 1e-5f);
      EXPECT_TRUE(VectorNear(q * Vector3::Forward(), direction.Normalized()));
      // The three checks below fix the roll: the rotated up is perpendicular to the view
      // direction, lies in the plane of direction and up, and points to the same side as up, which
      // rules out an upside-down result.
      const Vector3 qUp = q * Vector3::Up();
      EXPECT_NEAR(Vector3::Dot(qUp, direction), 0.0f, 1e-5f);
      EXPECT_NEAR(Vector3::Dot(Vector3::Cross(direction, up), qUp), 0.0f, 1e-4f);  // in the plane of up
      EXPECT_GT(Vector3::Dot(qUp, up), 0.0f);
    }
  }
}

TEST(Quaternion, LookRotationDegenerateInputs) {
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
  // The direction is parallel to the default up, so their cross product is zero and the roll is
  // open; just the facing is checked.
  EXPECT_TRUE(VectorNear(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up()));
  EXPECT_TRUE(VectorNear(Quaternion::LookRotation(Vector3::Down() * 2.0f) * Vector3::Forward(), Vector3::Down()));
}

TEST(Quaternion, InterpolationFollowsTheShorterArc) {
  const Quaternion a = Quaternion::Identity();
  const Quaternion b = Quaternion::Euler(0, 90, 0);
  // The same rotation as b with a negative dot product against a. Blending without flipping the
  // sign would go the long way round.
  const Quaternion negatedB(-b.x, -b.y, -b.z, -b.w);
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negatedB, 0.5f), Quaternion::Euler(0, 45, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
  // Twice the 90 degree arc, where the clamped call above stops at b.
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negatedB, 0.5f), Quaternion::Euler(0, 45, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, -1.0f), a));
  // With equal ends the angle is 0, and the usual slerp formula would divide by its sine.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(b, b, 0.3f), b));
}

TEST(Quaternion, RotateTowardsStepsByDegreesAndLandsExactly) {
  const Quaternion target = Quaternion::Euler(0, 90, 0);
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::Identity(), target, 30.0f),
                           Quaternion::Euler(0, 30, 0)));
  // The step exceeds the 90 degrees left, so the target itself comes back without rounding.
  EXPECT_EQ(Quaternion::RotateTowards(Quaternion::Identity(), target, 100.0f), target);
  EXPECT_EQ(Quaternion::RotateTowards(target, target, 1.0f), target);
}

TEST(Quaternion, AngleInverseAndAngleAxis) {
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-4f);
  // The cosine of half this angle is about 1 - 4e-9, which rounds to 1 in a float. An angle taken
  // from that cosine alone would read 0 and fail.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 0.01f, 0)), 0.01f, 1e-4f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0)), 20.0f, 1e-4f);

  const Quaternion q = Quaternion::Euler(12, -70, 33);
  EXPECT_TRUE(SameRotation(q * q.Inverse(), Quaternion::Identity()));
  EXPECT_TRUE(VectorNear(q.Inverse() * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3), 1e-5f));
  // A zero quaternion cannot be divided by its length; the identity stands in for it.
  EXPECT_EQ(Quaternion(0, 0, 0, 0).Inverse(), Quaternion::Identity());
  EXPECT_EQ(Quaternion(0, 0, 0, 0).Normalized(), Quaternion::Identity());

  // An axis of length 5 must give the same turn as a unit axis.
  const Quaternion turn = Quaternion::AngleAxis(90.0f, Vector3(0, 5, 0));
  EXPECT_TRUE(SameRotation(turn, Quaternion::Euler(0, 90, 0)));
  EXPECT_EQ(Quaternion::AngleAxis(45.0f, Vector3::Zero()), Quaternion::Identity());
  float degrees = 0.0f;
  Vector3 axis;
  Quaternion::AngleAxis(-60.0f, Vector3(1, 1, 0)).ToAngleAxis(degrees, axis);
  // The angle reads back as positive, so -60 about an axis becomes 60 about its opposite.
  EXPECT_NEAR(degrees, 60.0f, 1e-3f);
  EXPECT_TRUE(VectorNear(axis, -Vector3(1, 1, 0).Normalized()));
}

}  // namespace
}  // namespace engine
