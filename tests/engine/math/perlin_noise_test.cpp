/*
 * Samples the noise along a slanted line to check its range, smoothness and variation, plus the
 * fixed value 0.5 on whole points.
 */
#include "engine/math/perlin_noise.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::mathf::PerlinNoise;

TEST(PerlinNoise, IsHalfOnWholePointsSmoothInBetweenAndVaries) {
    EXPECT_FLOAT_EQ(PerlinNoise(0, 0), 0.5f);
    EXPECT_FLOAT_EQ(PerlinNoise(3, -7), 0.5f);
    float low = 1, high = 0;
    for (int i = 0; i < 400; ++i) {
        const float x = static_cast<float>(i) * 0.173f - 20.0f;
        const float y = static_cast<float>(i) * 0.091f + 3.0f;
        const float n = PerlinNoise(x, y);
        ASSERT_GE(n, 0.0f);
        ASSERT_LE(n, 1.0f);
        EXPECT_LT(std::fabs(PerlinNoise(x + 0.001f, y) - n), 0.01f);
        // The pattern repeats after 256 units; the tolerance covers precision lost in the larger
        // coordinate.
        EXPECT_NEAR(PerlinNoise(x + 256.0f, y), n, 1e-3f);
        low = std::min(low, n);
        high = std::max(high, n);
    }
    EXPECT_GT(high - low, 0.3f);
}
