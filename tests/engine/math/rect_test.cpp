/*
 * Checks that a rectangle owns its low edges but not its high ones, so adjoining rectangles do not
 * both claim a shared edge.
 */
#include "engine/math/rect.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Rect, ContainsLowEdgesButNotHighEdges) {
  const Rect rect(10, 20, 100, 50);
  EXPECT_EQ(rect.Center(), Vector2(60, 45));
  EXPECT_EQ(rect.Min(), Vector2(10, 20));
  EXPECT_EQ(rect.Max(), Vector2(110, 70));
  EXPECT_TRUE(rect.Contains({10, 20}));
  EXPECT_TRUE(rect.Contains({109.99f, 69.99f}));
  EXPECT_FALSE(rect.Contains({110, 30}));
  EXPECT_FALSE(rect.Contains({50, 70}));
  EXPECT_FALSE(rect.Contains({9.99f, 30}));

  // Negative sizes run backwards: x covers 110 - 100 = 10 up to 110.
  const Rect flipped(110, 70, -100, -50);  // the same area described from the other corner
  EXPECT_TRUE(flipped.Contains({60, 45}));
  EXPECT_FALSE(flipped.Contains({5, 45}));
}

}  // namespace
}  // namespace engine
