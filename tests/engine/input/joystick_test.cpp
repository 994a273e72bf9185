/*
 * Checks how a joystick turns raw axes into the values that a game reads: small values drop to
 * zero, long vectors are scaled to length 1, and a reset centres the stick. The table sets a
 * threshold and a raw pair for each case and compares both axes. No frame is run, so the results
 * follow directly from the calls.
 */
#include "engine/input/joystick.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"

namespace {

struct AxesCase {
    const char* name;
    float threshold;
    // The raw input, followed by the axes expected from it.
    float x, y;
    float horizontal, vertical;
};
// ctest lists a case by its name.
void PrintTo(const AxesCase& c, std::ostream* os) { *os << c.name; }

class JoystickAxes : public ::testing::TestWithParam<AxesCase> {};

TEST_P(JoystickAxes, ReadsTheRawAxesWithTheThresholdAndTheUnitCircle) {
    const AxesCase& c = GetParam();
    engine::Engine engine;
    auto* joystick = engine::SceneObject::Create("Joystick")->AddComponent<engine::Joystick>();
    joystick->MoveThreshold = c.threshold;
    joystick->SetAxes(c.x, c.y);
    EXPECT_FLOAT_EQ(joystick->Horizontal(), c.horizontal);
    EXPECT_FLOAT_EQ(joystick->Vertical(), c.vertical);
    EXPECT_EQ(joystick->Direction(), engine::Vector2(joystick->Horizontal(), joystick->Vertical()));
}

// Paired with a valid y of 1 in the table, where both axes must read 0 and not just the bad one.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The threshold works on each axis alone: with 0.1, the pair (0.05, 0.5) becomes (0, 0.5), and a
// value of exactly 0.1 passes. The pair (3, -4) has length 5, so it is divided by 5 to give (0.6,
// -0.8).
INSTANTIATE_TEST_SUITE_P(
    Joystick, JoystickAxes,
    ::testing::Values(AxesCase{"BelowThresholdReadsZero", 0.1f, 0.05f, 0.5f, 0.0f, 0.5f},
                      AxesCase{"AtThresholdCounts", 0.1f, 0.1f, -0.1f, 0.1f, -0.1f},
                      AxesCase{"BothBelowThreshold", 0.1f, 0.09f, -0.09f, 0.0f, 0.0f},
                      AxesCase{"ZeroThresholdPassesEverything", 0.0f, 0.01f, -0.001f, 0.01f, -0.001f},
                      AxesCase{"LongVectorIsScaledOntoTheCircle", 0.1f, 3.0f, -4.0f, 0.6f, -0.8f},
                      AxesCase{"NotANumberReadsTheCentre", 0.1f, kNaN, 1.0f, 0.0f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Joystick, ResetPointerCentresTheAxesAndIsCounted) {
    engine::Engine engine;
    auto* joystick = engine::SceneObject::Create("Joystick")->AddComponent<engine::Joystick>();
    EXPECT_FLOAT_EQ(joystick->MoveThreshold, 0.1f);
    // Both values lie above the threshold, so the zeros below can only come from the reset.
    joystick->SetAxes(0.7f, 0.7f);
    joystick->ResetPointer();
    EXPECT_EQ(joystick->Direction(), engine::Vector2::Zero());
    EXPECT_EQ(joystick->RawAxes(), engine::Vector2::Zero());
    EXPECT_EQ(joystick->PointerResets(), 1u);
}

}  // namespace
