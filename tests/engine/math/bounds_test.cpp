/*
 * Checks an axis-aligned box built from a centre and a full size: its derived corners, overlap
 * tests, growth and nearest point. The second test grows one box step by step, so each expectation
 * depends on the calls before it.
 */
#include "engine/math/bounds.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Bounds, ContainsAndIntersectsIncludeTheSurface) {
  const Bounds box({0, 0, 0}, {2, 4, 6});  // centre and size
  EXPECT_EQ(box.extents, Vector3(1, 2, 3));
  EXPECT_EQ(box.Size(), Vector3(2, 4, 6));
  EXPECT_EQ(box.Min(), Vector3(-1, -2, -3));
  EXPECT_EQ(box.Max(), Vector3(1, 2, 3));
  EXPECT_TRUE(box.Contains({1, 2, 3}));
  EXPECT_TRUE(box.Contains({0, -2, 0}));
  EXPECT_FALSE(box.Contains({1.001f, 0, 0}));

  EXPECT_TRUE(box.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));  // touching faces
  EXPECT_TRUE(box.Intersects(Bounds({0, 0, 0}, {0.1f, 0.1f, 0.1f})));
  // The other box starts at x = 2.1 - 1 = 1.1, just past this one's face at 1.
  EXPECT_FALSE(box.Intersects(Bounds({2.1f, 0, 0}, {2, 2, 2})));
  EXPECT_FALSE(box.Intersects(Bounds({0, 0, 10}, {2, 2, 2})));
}

TEST(Bounds, EncapsulateGrowsJustEnoughAndClosestPointClampsToTheBox) {
  Bounds box({0, 0, 0}, {2, 2, 2});
  box.Encapsulate(Vector3(3, 0, 0));
  EXPECT_EQ(box.Min(), Vector3(-1, -1, -1));
  EXPECT_EQ(box.Max(), Vector3(3, 1, 1));
  // This box spans y from -6 to -4, so just the lower y bound moves.
  box.Encapsulate(Bounds({0, -5, 0}, {2, 2, 2}));
  EXPECT_EQ(box.Min(), Vector3(-1, -6, -1));
  EXPECT_EQ(box.Max(), Vector3(3, 1, 1));
  box.Encapsulate(Vector3(0, 0, 0));
  EXPECT_EQ(box.Max(), Vector3(3, 1, 1));

  EXPECT_EQ(box.ClosestPoint({10, 0.5f, -10}), Vector3(3, 0.5f, -1));
  EXPECT_EQ(box.ClosestPoint({0, 0, 0}), Vector3(0, 0, 0));
  // Beyond the maximum (3, 1, 1) by 2, 2 and 0, giving 4 + 4 + 0 = 8.
  EXPECT_EQ(box.SqrDistance({5, 3, 1}), 8.0f);
}

}  // namespace
}  // namespace engine
