/*
 * Checks colour blending inside and outside the 0 to 1 range, and byte conversion.
 */
#include "engine/math/color.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Color, LerpClampsButLerpUnclampedExtrapolates) {
  EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
  EXPECT_EQ(Color::Lerp(Color::Clear(), Color::Red(), 2.0f), Color::Red());
  EXPECT_EQ(Color::Lerp(Color::Clear(), Color::Red(), -1.0f), Color::Clear());
  EXPECT_EQ(Color::LerpUnclamped(Color::Clear(), Color(0.5f, 0, 0, 0.5f), 2.0f), Color::Red());
  // Out-of-range bytes clamp first: 300 counts as 255 and gives 1, -5 counts as 0.
  EXPECT_EQ(Color::FromBytes(255, 0, 300, -5), Color(1, 0, 1, 0));
  EXPECT_EQ(Color::White().WithAlpha(0.25f).a, 0.25f);
}

}  // namespace
}  // namespace engine
