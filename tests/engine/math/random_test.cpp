/*
 * Checks that a seed fixes the sequence and that drawn values stay within their bounds. The seeds
 * are fixed, so the statistical checks give the same outcome on each run.
 */
#include "engine/math/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

namespace engine {
namespace {

// Takes the generator by reference so that the draws advance the caller's state.
std::vector<float> Draw(Random& random, int count) {
  std::vector<float> values;
  for (int i = 0; i < count; ++i) values.push_back(random.Range(-10.0f, 10.0f));
  return values;
}

TEST(Random, SameSeedGivesTheSameSequence) {
  Random first(42);
  Random second(42);
  const std::vector<float> sequence = Draw(first, 100);
  EXPECT_EQ(sequence, Draw(second, 100));

  Random other(43);
  EXPECT_NE(sequence, Draw(other, 100));

  first.Seed(42);
  EXPECT_EQ(sequence, Draw(first, 100)) << "reseeding restarts the sequence";

  // Pinned output: the sequence must not change between builds, platforms or library versions.
  Random pinned(7);
  const uint64_t expected[] = {0x68181EBC4D6E73F3ull, 0x99D53E821B538A73ull, 0x941C72582BC1EA3Dull};
  for (uint64_t value : expected) EXPECT_EQ(pinned.NextUInt64(), value);

  // Default hands out one shared generator, so its callers draw from the same sequence.
  EXPECT_EQ(&Random::Default(), &Random::Default());
}

TEST(Random, RangesAndShapesStayInBounds) {
  Random random(1234);
  std::set<int> seen;
  double sum = 0.0;
  for (int i = 0; i < 20000; ++i) {
    const int whole = random.Range(-3, 4);
    ASSERT_GE(whole, -3);
    ASSERT_LT(whole, 4);
    seen.insert(whole);

    const float value = random.Value();
    // The integer range excludes its upper bound, whereas 1 is allowed here.
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
    sum += value;

    const float real = random.Range(5.0f, 2.0f);  // reversed bounds
    ASSERT_GE(real, 2.0f);
    ASSERT_LE(real, 5.0f);

    ASSERT_LE(random.InsideUnitSphere().SqrMagnitude(), 1.0f);
    ASSERT_LE(random.InsideUnitCircle().SqrMagnitude(), 1.0f);
    ASSERT_NEAR(random.OnUnitSphere().Magnitude(), 1.0f, 1e-5f);
  }
  // -3 to 3 makes seven values.
  EXPECT_EQ(seen.size(), 7u) << "every integer below the upper bound comes up";
  // The mean of 20000 uniform draws has a standard error near 0.002, so 0.01 leaves about five of
  // them.
  EXPECT_NEAR(sum / 20000.0, 0.5, 0.01);

  EXPECT_EQ(random.Range(3, 3), 3);
  // Empty or reversed integer ranges return the first bound.
  EXPECT_EQ(random.Range(5, 2), 5);
  EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
  for (int i = 0; i < 100; ++i) {
    // This width, 2^32 - 1, does not fit in an int.
    const int wide = random.Range(INT_MIN, INT_MAX);
    ASSERT_LT(wide, INT_MAX);
  }
}

TEST(Random, RotationsAreUnitQuaternions) {
  Random random(99);
  for (int i = 0; i < 100; ++i) {
    const Quaternion q = random.Rotation();
    ASSERT_NEAR(std::sqrt(Quaternion::Dot(q, q)), 1.0f, 1e-5f);
  }
}

}  // namespace
}  // namespace engine
