/*
 * Drives the scale bounce of HalvexTools one step at a time and compares the scale after each
 * step. The call itself writes the first value, and every later value needs a Step() of the
 * fixture. The expected numbers fit a step of 0.02 s, so a 0.05 s leg stands at 0.4, 0.8 and then
 * 1 of its way. Bounces that overlap on one node share its rest scale, which stays fixed until
 * none of them owns the node.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene_object.h"
#include "library/halvex_tools.h"
#include "library/routine_host.h"
#include "tests/library/tween_fixture.h"

using namespace studio;

using engine::Vector3;

namespace {

using Bounces = testsupport::TweenFixture;

TEST_F(Bounces, AButtonPressTakesSevenStepsAndNeverShowsValue1ForAWholeFrame) {
    int completedAt = 0;
    int step = 1;
    HalvexTools::Bounce(Node(), Vector3(0.9f, 0.9f, 0.9f), 0.05f, 0.05f, 0, {}, [&] { completedAt = step; });
    std::vector<float> xs{Node().LocalScale().x};
    for (step = 2; step <= 8; ++step) {
        Step();
        xs.push_back(Node().LocalScale().x);
    }
    // Leg 1 runs from 1 to 0.9 at fractions 0.4, 0.8 and 1, and leg 2 climbs back the same way.
    // The last value lands in step 6, so completion comes one step later.
    const std::vector<float> expected{0.96f, 0.92f, 0.9f, 0.94f, 0.98f, 1.0f, 1.0f, 1.0f};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-6f) << "step " << i + 1;
    EXPECT_EQ(Node().LocalScale(), Vector3::One());
    EXPECT_EQ(completedAt, 7);
}

TEST_F(Bounces, AZeroFirstLegWritesValue1AtOnceAndStartsLeg2InTheNextStep) {
    HalvexTools::Bounce(Node(), Vector3(1.2f, 1.2f, 1.2f), 0, 0.05f);
    EXPECT_EQ(Node().LocalScale().x, 1.2f);
    Step();
    EXPECT_NEAR(Node().LocalScale().x, 1.12f, 1e-6f);
}

TEST_F(Bounces, OverlappingBouncesAllReturnToTheRestScaleAndEachCompletes) {
    engine::SceneObject* counter = engine::SceneObject::Create("counter");
    engine::Transform& gauge = counter->GetTransform();
    std::vector<const char*> completions;
    // The name is captured by value because the parameter is gone by the time the inner lambda
    // runs.
    auto done = [&](const char* name) { return [&completions, name] { completions.push_back(name); }; };

    // A second press while the first one has the button squeezed, computed from the squeezed scale.
    HalvexTools::Bounce(Node(), Node().LocalScale() * 0.9f, 0.05f, 0.05f, 0, {}, done("press 1"));
    // A counter pulse while an earlier pulse has it stretched.
    HalvexTools::Bounce(gauge, Vector3(1.2f, 1.2f, 1.2f), 0, 0.05f, 0, {}, done("pulse 1"));
    Step(2);
    ASSERT_LT(Node().LocalScale().x, 1.0f);
    ASSERT_GT(gauge.LocalScale().x, 1.0f);
    HalvexTools::Bounce(Node(), Node().LocalScale() * 0.9f, 0.05f, 0.05f, 0, {}, done("press 2"));
    HalvexTools::Bounce(gauge, Vector3(1.2f, 1.2f, 1.2f), 0, 0.05f, 0, {}, done("pulse 2"));
    EXPECT_EQ(HalvexTools::RestScale(Node()), Vector3::One());
    Step(10);
    EXPECT_EQ(Node().LocalScale(), Vector3::One());
    EXPECT_EQ(gauge.LocalScale(), Vector3::One());
    // Counting the first calls as step 1, pulse 1 completes in step 5, press 1 and pulse 2 both in
    // step 7 in the order they were started, and press 2 in step 9.
    EXPECT_EQ(completions, (std::vector<const char*>{"pulse 1", "press 1", "pulse 2", "press 2"}));

    // Once no bounce owns the node, its own scale is the rest scale again.
    Node().SetLocalScale(Vector3(2, 2, 2));
    EXPECT_EQ(HalvexTools::RestScale(Node()), Vector3(2, 2, 2));
    HalvexTools::BounceMultiply(Node(), 1.1f, 0.02f, 0.02f);
    Step(3);
    EXPECT_EQ(Node().LocalScale(), Vector3(2, 2, 2));
}

TEST_F(Bounces, AStoppedBounceReleasesItsNode) {
    const engine::RoutineHandle handle = HalvexTools::Bounce(Node(), Vector3(0.5f, 0.5f, 0.5f), 0.1f, 0.1f);
    Step();
    RoutineHost::StopOne(handle);
    Step();
    // The scale stays where the stop left it, and that value, not the former 1, now counts as the
    // rest scale.
    const Vector3 squeezed = Node().LocalScale();
    EXPECT_EQ(HalvexTools::RestScale(Node()), squeezed);
}

TEST_F(Bounces, OnlyBounceFrom0ActivatesAnInactiveObject) {
    engine::SceneObject* other = engine::SceneObject::Create("other");
    NodeObject().SetActive(false);
    other->SetActive(false);
    HalvexTools::BounceFrom0(Node(), Vector3(1.2f, 1.2f, 1.2f), 0.04f, 0.04f);
    HalvexTools::BounceMultiplyFrom0(other->GetTransform(), 1.2f, 0.04f, 0.04f);
    EXPECT_TRUE(NodeObject().ActiveSelf());
    EXPECT_FALSE(other->ActiveSelf());
    // Half of the 0.04 s leg is done in the first step, so the scale is half of 1.2.
    EXPECT_NEAR(Node().LocalScale().x, 0.6f, 1e-6f);  // grows from zero
    EXPECT_NEAR(other->GetTransform().LocalScale().x, 0.6f, 1e-6f);
    Step(4);
    EXPECT_EQ(Node().LocalScale(), Vector3::One());
    EXPECT_EQ(other->GetTransform().LocalScale(), Vector3::One());
}

}  // namespace
