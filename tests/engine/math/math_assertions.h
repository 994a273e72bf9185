/*
 * Supplies tolerance checks for vectors and rotations that return an AssertionResult, so a failing
 * EXPECT_TRUE prints both values instead of a bare false.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine::testing_support {

inline ::testing::AssertionResult VectorNear(const Vector3& actual, const Vector3& expected,
                                             float tolerance = 1e-5f) {
  // A NaN distance compares false here, so it ends as a failure and not as a match.
  if (Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

// Same rotation up to `degrees` (q and -q are the same rotation).
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               float degrees = 1e-3f) {
  // Comparing by angle avoids rejecting equal rotations whose components have opposite signs.
  const float angle = Quaternion::Angle(actual, expected);
  if (angle <= degrees) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " differs from " << expected << " by " << angle << " degrees";
}

}  // namespace engine::testing_support
