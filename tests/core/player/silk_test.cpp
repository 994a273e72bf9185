/*
 * Checks the shape, growth and wobble of a thread that Silk draws through a LineRenderer between
 * two scene objects. The fixture gives each min/max pair of settings the same value, so whatever
 * Silk picks between them is known in advance, and calls Initialize once the scene is built. Tests
 * then read the control points and samples directly, or advance frames and compare the line's
 * positions with the curve at the current progression.
 */
#include "core/player/silk.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/render/line_renderer.h"
#include "tests/support/game_fixture.h"

using namespace gameplay;

using engine::SceneObject;
using engine::Vector3;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A thread from the origin to (10, 0, 0): start lift 1, arc height 2, no wobble offsets.
class SilkTest : public testsupport::GameFixture {
protected:
    // The settings go in while the scene is being built and Initialize follows, so the control
    // points are worked out from these values. The wobble test passes a second scene number
    // because it builds twice.
    void BuildThread(Vector3 endAt = {10, 0, 0}, bool animate = false, float offsetRadius = 0, int scene = 0) {
        Build([&] {
            start = SceneObject::Create("Spinneret");
            end = SceneObject::Create("Prey");
            end->GetTransform().SetPosition(endAt);
            SceneObject* thread = SceneObject::Create("Thread");
            line = thread->AddComponent<engine::LineRenderer>();
            silk = thread->AddComponent<Silk>();
            silk->silkStartHeight = 1;
            silk->silkMinHeight = silk->silkMaxHeight = 2;
            silk->silkOffsetMinRadius = silk->silkOffsetMaxRadius = offsetRadius;
            silk->minRotSpeed = silk->maxRotSpeed = 90;
            silk->enableAnimation = animate;
        }, scene);
        // The 40 sets the sampling step to 1/40. The 10 is a rate per second: a frame of 0.05 s
        // closes 10 × 0.05 = half of the gap between progression and growTarget.
        silk->Initialize(40, 10, &start->GetTransform(), &end->GetTransform());
    }

    SceneObject* start = nullptr;
    SceneObject* end = nullptr;
    engine::LineRenderer* line = nullptr;
    Silk* silk = nullptr;
};

TEST_F(SilkTest, ControlPointsArcOverTheHighPointAndTheCurveFollowsThem) {
    BuildThread();
    // The thread rises by the start lift to (0, 1, 0), then goes to the high point (4, 2, 0). The
    // next three points are the quarters of the straight way from there to the end, the first
    // being 4 + 6/4 = 5.5 and 2 - 2/4 = 1.5. The end stands twice.
    const Vector3 expected[] = {{0, 0, 0},     {0, 1, 0}, {4, 2, 0},    {5.5f, 1.5f, 0},
                                {7, 1, 0},     {8.5f, 0.5f, 0}, {10, 0, 0}, {10, 0, 0}};
    ASSERT_EQ(silk->silks.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        ExpectNear(silk->silks[i], expected[i]);
    }
    // Eight control points make a Bézier curve of degree 7. At 0.5 the weights are 1, 7, 21, 35,
    // 35, 21, 7, 1 over 128, which gives x = 780/128 and y = 147/128.
    ExpectNear(silk->GetPointOnCurve(0.5f), {6.09375f, 1.1484375f, 0});
    ExpectNear(silk->GetPointOnCurve(0), {0, 0, 0});
    ExpectNear(silk->GetPointOnCurve(2), {10, 0, 0});  // clamped
    ExpectNear(silk->GetPointOnCurve(-1), {0, 0, 0});
    // Sampling works on a copy.
    ExpectNear(silk->silks[3], {5.5f, 1.5f, 0});
}

TEST_F(SilkTest, SamplesCountWithSinglePrecisionSteps) {
    BuildThread();
    const auto full = silk->GetSamplePoints(40, 1);
    // 1/40 has no exact float value, so rounding decides whether the last step still falls within
    // the progress. Counting steps with integers could change this size.
    ASSERT_EQ(full.size(), 42u);  // 41 steps below 1, then the point at the progress
    ExpectNear(full.front(), {0, 0, 0});
    ExpectNear(full.back(), {10, 0, 0});
    const auto none = silk->GetSamplePoints(40, 0);
    ASSERT_EQ(none.size(), 2u);
    ExpectNear(none[0], {0, 0, 0});
    ExpectNear(none[1], {0, 0, 0});
    // A step of 0.25 is exact and the bound is inclusive, so 0.5 is sampled once by the loop and
    // once more as the closing point.
    EXPECT_EQ(silk->GetSamplePoints(4, 0.5f).size(), 4u);  // 0, 0.25, 0.5, then 0.5
}

TEST_F(SilkTest, GrowsTowardTheTargetAndHidesWhenWithdrawn) {
    BuildThread();
    Frames(1, 0.05);  // 10 × 0.05: half the way
    EXPECT_FLOAT_EQ(silk->progression, 0.5f);
    EXPECT_EQ(line->PositionCount(), 21);  // s = 0 .. just below 0.5 by 1/40, then 0.5
    ExpectNear(line->Positions().back(), silk->GetPointOnCurve(0.5f));

    SceneObject* tip = SceneObject::Create("Tip");
    tip->GetTransform().SetPosition({1, 3, 2});
    silk->SilkEnd = tip;
    silk->growTarget = 0;
    Frames(1, 0.05);  // 0.25: still drawn, the tip at the last sample
    EXPECT_FLOAT_EQ(silk->progression, 0.25f);
    ExpectNear(tip->GetTransform().Position(), line->Positions().back());
    // Each frame halves the rest: 0.125, 0.0625, 0.03125, 0.015625. The thread is thus hidden
    // before progression reaches 0.
    Frames(4, 0.05);  // below 0.05
    EXPECT_LT(silk->progression, Silk::kHiddenProgression);
    EXPECT_EQ(line->PositionCount(), 0);
    EXPECT_FLOAT_EQ(tip->GetTransform().Position().y, 0);
    Frames(3, 0.05);
    EXPECT_EQ(line->PositionCount(), 0);

    // A pooled thread starts afresh.
    silk->Initialize(40, 10, &start->GetTransform(), &end->GetTransform());
    EXPECT_EQ(silk->progression, 0);
    EXPECT_EQ(silk->growTarget, 1);
    EXPECT_FALSE(silk->SilkEnd);
}

TEST_F(SilkTest, WobbleTurnsOffsetsOnlyWhenAnimated) {
    for (bool animate : {false, true}) {
        SCOPED_TRACE(animate);
        BuildThread({10, 0, 0}, animate, 0.5f, animate ? 1 : 0);
        EXPECT_EQ(silk->silkOffsets[0], Vector3::Zero());
        const auto before = silk->silkOffsets;
        Frames(3, 0.1);
        for (int i = 1; i < Silk::kOffsetCount; ++i) {
            // Turning must keep the length of an offset. The tolerance leaves room for rounding
            // over three frames.
            EXPECT_NEAR(silk->silkOffsets[i].Magnitude(), 0.5f, 1e-4f);
            if (i <= 4) {
                EXPECT_EQ(silk->silkOffsets[i] != before[i], animate) << i;
            }
        }
        EXPECT_EQ(silk->silkOffsets[5], before[5]);  // o5 is never used
    }
}

// With no distance between its ends the thread has no direction of its own, yet it must still
// rise. The heights of the first test would put the middle at 147/128, about 1.15, well inside
// both bounds.
TEST_F(SilkTest, ThreadToItsOwnStartBulgesUpward) {
    BuildThread({0, 0, 0});
    Frames(10, 0.1);
    const Vector3 middle = silk->GetPointOnCurve(0.5f);
    EXPECT_GT(middle.y, 0.5f);
    EXPECT_LT(middle.y, 2.0f);
    ExpectNear(line->Positions().front(), {0, 0, 0});
}

}  // namespace
