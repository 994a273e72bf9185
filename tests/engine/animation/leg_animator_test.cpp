/*
 * Drives a LegAnimator on a scene object through its setters and checks both what its getters hand
 * back and the text record it keeps of the calls. The last test takes the bounded log by itself.
 * Each LegAnimator test keeps an Engine on the stack for as long as the component is in use.
 */
#include "engine/animation/leg_animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"

namespace {

using engine::LegAnimator;
using engine::Vector3;
using Lines = std::vector<std::string>;

TEST(LegAnimator, KeepsAndRecordsWhatTheLocomotionAsks) {
    engine::Engine engine;
    auto* legs = engine::SceneObject::Create("Spider")->AddComponent<LegAnimator>(4);
    EXPECT_EQ(legs->LegCount(), 4);
    legs->SetGrounded(false);
    legs->SetMoving(true);
    legs->SetDesiredDirection({0, 0, 1});
    legs->AddPelvisImpulse({0, 2, 0});
    legs->AddPelvisImpulse(engine::PelvisImpulseSettings{{0, 1, 0}, 0.25f}, 1.0f, 2.0f);
    EXPECT_FALSE(legs->IsGrounded());
    EXPECT_TRUE(legs->IsMoving());
    EXPECT_EQ(legs->DesiredDirection(), Vector3(0, 0, 1));
    using Impulse = LegAnimator::Impulse;
    // The one-argument overload fills in 0.5, 1 and 1, while the other takes 0.25 from its
    // settings and 1 and 2 from its arguments.
    EXPECT_EQ(legs->PelvisImpulses(),
              (std::vector<Impulse>{{{0, 2, 0}, 0.5f, 1.0f, 1.0f}, {{0, 1, 0}, 0.25f, 1.0f, 2.0f}}));
    // Lines hold the arguments as the caller passed them, so the first impulse shows no filled-in
    // values.
    EXPECT_EQ(legs->Calls(), (Lines{"SetGrounded(false)", "SetMoving(true)", "SetDesiredDirection((0, 0, 1))",
                                    "AddPelvisImpulse((0, 2, 0))", "AddPelvisImpulse((0, 1, 0), 0.25, 1, 2)"}));
}

TEST(LegAnimator, LegsAreTakenOverAndGivenBack) {
    engine::Engine engine;
    auto* legs = engine::SceneObject::Create("Spider")->AddComponent<LegAnimator>();
    EXPECT_EQ(legs->LegCount(), 8);
    legs->MoveLeg(1, {1, 0, 0});
    legs->MoveLeg(2, {0, 0, 2});
    // A second move of the same leg replaces its target.
    legs->MoveLeg(1, {1, 1, 0});
    EXPECT_TRUE(legs->IsLegOverridden(1));
    EXPECT_EQ(legs->LegTarget(1), Vector3(1, 1, 0));
    legs->RestoreLeg(1);
    EXPECT_FALSE(legs->IsLegOverridden(1));
    EXPECT_EQ(legs->LegTarget(1), Vector3::Zero());
    EXPECT_TRUE(legs->IsLegOverridden(2));
    legs->GiveLegsBack();
    for (int i = 0; i < legs->LegCount(); ++i) EXPECT_FALSE(legs->IsLegOverridden(i)) << i;

    engine::LogCapture capture;
    legs->MoveLeg(8, {0, 0, 0});
    // The repeated call adds no second message: three bad calls give two messages.
    legs->MoveLeg(8, {0, 0, 0});
    legs->RestoreLeg(-1);
    EXPECT_EQ(capture->Messages(),
              (Lines{"LegAnimator on \"Spider\": MoveLeg of leg 8, which is not in 0..7; ignored",
                     "LegAnimator on \"Spider\": RestoreLeg of leg -1, which is not in 0..7; ignored"}));
    EXPECT_EQ(legs->CallRecord().Count("MoveLeg(8, (0, 0, 0))"), 2u);
    // Ignored calls are recorded too, getters are not: three moves, one restore, GiveLegsBack and
    // the three out-of-range calls make 8.
    EXPECT_EQ(legs->CallRecord().Total(), 8u);
}

TEST(CallLog, DropsTheOldestLinesPastItsCapacity) {
    engine::CallLog log(2);
    log.Add("a");
    log.Add("b");
    log.Add("c");
    EXPECT_EQ(log.Lines(), (Lines{"b", "c"}));
    // Total counts the dropped line as well.
    EXPECT_EQ(log.Total(), 3u);
}

}  // namespace
