/*
 * Checks the scalar and vector helpers in mathf against fixed values and against properties that
 * must hold over many frames. Single-call results sit in tables whose rows are traced by name or
 * value, so a failure points at its row. SmoothDamp also gets frame loops, because it carries its
 * velocity from one call to the next through a variable the caller owns.
 */
#include "engine/math/mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/engine/math/math_assertions.h"

namespace engine {
namespace {

using testing_support::VectorNear;

// One table row: a result already computed when the table is built, with its expected value.
// Doubles hold both the float results and the RoundHalfToEven results without loss.
struct ScalarCase {
  std::string what;
  double actual;
  double expected;
  // Zero demands an exact match, used where the result should be the target or input itself.
  double tolerance;
};

// One SmoothDamp step, reporting the new position or the new velocity.
float DampPosition(float current, float target, float velocity, float smoothTime, float maxSpeed, float dt) {
  // The velocity here is this function's own copy, so the updated value is dropped and just the
  // position comes back.
  return mathf::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, dt);
}
float DampVelocity(float current, float target, float velocity, float smoothTime, float maxSpeed, float dt) {
  // SmoothDamp writes the new velocity back into its argument; the returned position is not needed
  // here.
  mathf::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, dt);
  return velocity;
}

TEST(Mathf, ScalarHelpersMatchReferenceValues) {
  const float inf = mathf::Infinity;
  // Angle rows take the short way round: 10 to 350 is -20, and both 180 and -180 read as 180.
  // LerpAngle does not wrap its result, so halfway from 350 to 10 is 360. The rounding row above
  // 2^52 uses 2^52 + 1, where doubles lie 1 apart, so adding 0.5 and flooring would change the
  // value. In the SmoothDamp rows a maxSpeed of 1 over a smoothTime of 1 limits the considered
  // distance from 10 to 1, which makes both results a tenth of the unlimited ones.
  const std::vector<ScalarCase> cases = {
      {"DeltaAngle 10 -> 350", mathf::DeltaAngle(10.0f, 350.0f), -20.0, 1e-4},
      {"DeltaAngle 350 -> 10", mathf::DeltaAngle(350.0f, 10.0f), 20.0, 1e-4},
      {"DeltaAngle 0 -> 180", mathf::DeltaAngle(0.0f, 180.0f), 180.0, 1e-4},
      {"DeltaAngle 0 -> -180", mathf::DeltaAngle(0.0f, -180.0f), 180.0, 1e-4},
      {"DeltaAngle 0 -> 190", mathf::DeltaAngle(0.0f, 190.0f), -170.0, 1e-4},
      {"DeltaAngle 1080 -> 90", mathf::DeltaAngle(1080.0f, 90.0f), 90.0, 1e-4},
      {"DeltaAngle -720 -> 725", mathf::DeltaAngle(-720.0f, 725.0f), 5.0, 1e-3},

      {"Repeat 3 in 2.5", mathf::Repeat(3.0f, 2.5f), 0.5, 1e-6},
      {"Repeat -1 in 3", mathf::Repeat(-1.0f, 3.0f), 2.0, 1e-6},
      {"Repeat 7.5 in 2.5", mathf::Repeat(7.5f, 2.5f), 0.0, 1e-6},
      {"Repeat with zero length", mathf::Repeat(5.0f, 0.0f), 0.0, 0.0},
      {"PingPong 3 in 2", mathf::PingPong(3.0f, 2.0f), 1.0, 1e-6},

      {"MoveTowards steps by maxDelta", mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0, 0.0},
      {"MoveTowards lands on target", mathf::MoveTowards(0.0f, 2.0f, 3.0f), 2.0, 0.0},
      {"MoveTowards downwards", mathf::MoveTowards(5.0f, 0.0f, 2.0f), 3.0, 0.0},
      {"MoveTowards negative delta moves away", mathf::MoveTowards(0.0f, 10.0f, -1.0f), -1.0, 0.0},
      {"MoveTowardsAngle wraps", mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0, 1e-4},
      {"MoveTowardsAngle lands", mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0, 0.0},
      {"LerpAngle takes the short way", mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0, 1e-4},

      {"RoundHalfToEven 2.5", mathf::RoundHalfToEven(2.5), 2.0, 0.0},
      {"RoundHalfToEven 3.5", mathf::RoundHalfToEven(3.5), 4.0, 0.0},
      {"RoundHalfToEven -2.5", mathf::RoundHalfToEven(-2.5), -2.0, 0.0},
      {"RoundHalfToEven -3.5", mathf::RoundHalfToEven(-3.5), -4.0, 0.0},
      {"RoundHalfToEven 0.5", mathf::RoundHalfToEven(0.5), 0.0, 0.0},
      {"RoundHalfToEven just above a tie", mathf::RoundHalfToEven(2.5000000001), 3.0, 0.0},
      {"RoundHalfToEven just below a tie", mathf::RoundHalfToEven(-1.4999999999), -1.0, 0.0},
      {"RoundHalfToEven above 2^52", mathf::RoundHalfToEven(4503599627370497.0), 4503599627370497.0, 0.0},

      // One step of 0.1 s from rest: omega = 2, x = 0.2, decay = 1 / 1.22108.
      {"SmoothDamp position", DampPosition(0.0f, 10.0f, 0.0f, 1.0f, inf, 0.1f),
       0.17263406, 1e-5},
      {"SmoothDamp velocity", DampVelocity(0.0f, 10.0f, 0.0f, 1.0f, inf, 0.1f), 3.27578865, 1e-5},
      {"SmoothDamp limited by maxSpeed", DampPosition(0.0f, 10.0f, 0.0f, 1.0f, 1.0f, 0.1f),
       0.01726341, 1e-6},
      {"SmoothDamp velocity limited by maxSpeed", DampVelocity(0.0f, 10.0f, 0.0f, 1.0f, 1.0f, 0.1f),
       0.32757886, 1e-6},
      {"SmoothDamp stops on the target instead of passing it",
       DampPosition(9.99f, 10.0f, 100.0f, 1.0f, inf, 0.1f), 10.0, 0.0},
      {"SmoothDamp velocity after stopping on the target", DampVelocity(9.99f, 10.0f, 100.0f, 1.0f, inf, 0.1f),
       0.0, 0.0},
      {"SmoothDamp without elapsed time keeps the position",
       DampPosition(3.0f, 10.0f, 2.0f, 1.0f, inf, 0.0f), 3.0, 0.0},
      {"SmoothDamp without elapsed time keeps the velocity", DampVelocity(3.0f, 10.0f, 2.0f, 1.0f, inf, 0.0f),
       2.0, 0.0},
  };
  for (const ScalarCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(c.actual, c.expected, c.tolerance);
  }
  // The table cannot check this, because -0.0 and 0.0 compare equal; the sign bit tells them
  // apart.
  EXPECT_TRUE(std::signbit(mathf::RoundHalfToEven(-0.5))) << "a negative value rounding to zero keeps its sign";
}

TEST(Mathf, SmoothDampSettlesOnTargetWithoutOvershootOverManyFrames) {
  float position = 0.0f;
  float velocity = 0.0f;
  Vector3 point = Vector3::Zero();
  Vector3 pointVelocity = Vector3::Zero();
  const Vector3 goal(10.0f, -4.0f, 2.0f);
  // 600 frames of 1/60 s make 10 s, over thirty times the smoothing time of 0.3 s, so both values
  // have time to settle.
  for (int frame = 0; frame < 600; ++frame) {
    position = mathf::SmoothDamp(position, 10.0f, velocity, 0.3f, mathf::Infinity, 1.0f / 60.0f);
    point = mathf::SmoothDamp(point, goal, pointVelocity, 0.3f, mathf::Infinity, 1.0f / 60.0f);
    // ASSERT ends the test at the first bad frame instead of repeating the failure for the rest.
    ASSERT_LE(position, 10.0f) << "frame " << frame;
    // Starting from the origin, the point passes the goal once its offset from the goal has a
    // positive component along the goal's direction.
    ASSERT_LE(Vector3::Dot(point - goal, goal), 0.0f) << "frame " << frame;
  }
  EXPECT_NEAR(position, 10.0f, 1e-4f);
  EXPECT_TRUE(VectorNear(point, goal, 1e-3f));
}

TEST(Mathf, VectorSmoothDampHonoursMaxSpeedAndZeroDeltaTime) {
  Vector3 velocity = Vector3::Zero();
  Vector3 point = Vector3::Zero();
  for (int frame = 0; frame < 10; ++frame) {
    const Vector3 previous = point;
    point = mathf::SmoothDamp(point, Vector3(100.0f, 0.0f, 100.0f), velocity, 0.5f, 2.0f, 0.1f);
    // The limit applies to the length of the whole step, 2 * 0.1 = 0.2. The goal is diagonal on
    // purpose: limiting x and z to 2 separately would allow a speed of about 2.83.
    EXPECT_LE(Vector3::Distance(previous, point), 2.0f * 0.1f + 1e-5f);
  }
  // With no elapsed time the point must stay put, and a velocity worked out as distance over time
  // would be 0 / 0, hence the NaN check below.
  const Vector3 held = mathf::SmoothDamp(point, Vector3::Zero(), velocity, 0.5f, 2.0f, 0.0f);
  EXPECT_EQ(held, point);
  EXPECT_FALSE(std::isnan(velocity.x));
}

TEST(Mathf, IntegerConversionsRoundHalfToEvenAndSaturate) {
  // The double nearest to this maximum is 2^63, one more than int64_t can hold. Converting an
  // out-of-range double to an integer is undefined in C++, so the limits must be applied before
  // the cast.
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    int64_t round, floor, ceil;
  };
  // Ties go to the even neighbour: 2.5 gives 2 while 3.5 gives 4. NaN has no nearest integer and
  // is defined to give 0.
  const Case cases[] = {
      {2.5, 2, 2, 3},
      {3.5, 4, 3, 4},
      {-2.5, -2, -3, -2},
      {-0.2, 0, -1, 0},
      {5e9, 5000000000, 5000000000, 5000000000},  // beyond 32 bits
      {9.2233720368547758e18, kMax, kMax, kMax},  // 2^63 does not fit
      {-9.2233720368547758e18, kMin, kMin, kMin},  // -2^63 does
      {1e300, kMax, kMax, kMax},
      {-inf, kMin, kMin, kMin},
      {inf, kMax, kMax, kMax},
      {nan, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(mathf::RoundToInt(c.value), c.round);
    EXPECT_EQ(mathf::FloorToInt(c.value), c.floor);
    EXPECT_EQ(mathf::CeilToInt(c.value), c.ceil);
  }
}

TEST(Mathf, InterpolationAndComparisonHelpers) {
  EXPECT_EQ(mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
  // Unclamped, 2 + (4 - 2) * 1.5 = 5; the clamped call above stops at 4.
  EXPECT_EQ(mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
  EXPECT_EQ(mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
  // Equal ends would divide by zero; the result is defined as 0.
  EXPECT_EQ(mathf::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
  // The curve 3t² - 2t³ gives 0.75 - 0.25 = 0.5 at the midpoint.
  EXPECT_EQ(mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
  EXPECT_EQ(mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
  EXPECT_EQ(mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(mathf::Sign(-0.5f), -1.0f);
  // The two floats are neighbours, about 1.19e-7 apart.
  EXPECT_TRUE(mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_TRUE(mathf::Approximately(0.0f, 0.0f));
  EXPECT_FALSE(mathf::Approximately(1.0f, 1.0001f));
  EXPECT_NEAR(90.0f * mathf::Deg2Rad, 1.5707964f, 1e-6f);
}

}  // namespace
}  // namespace engine
