/*
 * Checks the easing functions from one table: each must give 0 at 0, 1 at 1 and its own listed
 * value at one half. The midpoint tells the curves apart, since the two ends are the same for all
 * of them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "library/easing.h"

using namespace studio;

namespace {

// One row of the table. A plain function pointer is enough because the easing functions carry no
// state.
struct EaseCase {
    const char* name;
    float (*ease)(float);
    float half;  // value at x = 0.5
};

TEST(Easing, EveryFunctionRunsFromZeroToOneThroughItsKnownMidpoint) {
    // In and Out forms mirror each other, so their midpoints add up to 1, for example 0.125 and
    // 0.875 for the cubic. By the same symmetry every InOut form passes through 0.5. Back and
    // Elastic leave the range from 0 to 1, which is why callers can't rely on a clamped result.
    const std::vector<EaseCase> cases = {
        {"Linear", &Easing::EaseLinear, 0.5f},
        {"InSine", &Easing::EaseInSine, 0.29289322f},
        {"OutSine", &Easing::EaseOutSine, 0.70710678f},
        {"InOutSine", &Easing::EaseInOutSine, 0.5f},
        {"InQuad", &Easing::EaseInQuad, 0.25f},
        {"OutQuad", &Easing::EaseOutQuad, 0.75f},
        {"InOutQuad", &Easing::EaseInOutQuad, 0.5f},
        {"InCubic", &Easing::EaseInCubic, 0.125f},
        {"OutCubic", &Easing::EaseOutCubic, 0.875f},
        {"InOutCubic", &Easing::EaseInOutCubic, 0.5f},
        {"InQuart", &Easing::EaseInQuart, 0.0625f},
        {"OutQuart", &Easing::EaseOutQuart, 0.9375f},
        {"InOutQuart", &Easing::EaseInOutQuart, 0.5f},
        {"InQuint", &Easing::EaseInQuint, 0.03125f},
        {"OutQuint", &Easing::EaseOutQuint, 0.96875f},
        {"InOutQuint", &Easing::EaseInOutQuint, 0.5f},
        {"InExpo", &Easing::EaseInExpo, 0.03125f},
        {"OutExpo", &Easing::EaseOutExpo, 0.96875f},
        {"InOutExpo", &Easing::EaseInOutExpo, 0.5f},
        {"InCirc", &Easing::EaseInCirc, 0.13397460f},
        {"OutCirc", &Easing::EaseOutCirc, 0.86602540f},
        {"InOutCirc", &Easing::EaseInOutCirc, 0.5f},
        {"InBack", &Easing::EaseInBack, -0.0876975f},
        {"OutBack", &Easing::EaseOutBack, 1.0876975f},
        {"InOutBack", &Easing::EaseInOutBack, 0.5f},
        {"InElastic", &Easing::EaseInElastic, -0.015625f},
        {"OutElastic", &Easing::EaseOutElastic, 1.015625f},
        {"InOutElastic", &Easing::EaseInOutElastic, 0.5f},
        {"InBounce", &Easing::EaseInBounce, 0.234375f},
        {"OutBounce", &Easing::EaseOutBounce, 0.765625f},
        {"InOutBounce", &Easing::EaseInOutBounce, 0.5f},
    };
    // Linear plus ten families with three forms each makes 31; a row added or dropped must change
    // this number.
    ASSERT_EQ(cases.size(), 31u);
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.ease(0), 0.0f, 1e-6f);
        EXPECT_NEAR(c.ease(0.5f), c.half, 1e-5f);
        EXPECT_NEAR(c.ease(1), 1.0f, 1e-6f);
    }
    // The guarded ends are exact.
    EXPECT_EQ(Easing::EaseInExpo(0), 0.0f);
    EXPECT_EQ(Easing::EaseOutExpo(1), 1.0f);
    EXPECT_EQ(Easing::EaseInOutElastic(1), 1.0f);
}

}  // namespace
