/*
 * Pins down the timing of tweens step by step at 0.02 s a frame. A tween makes its first step
 * inside the call that starts it, its progress is capped at the end value, and its completion
 * comes one frame after the end is reached. The tests read the node or the reported values after
 * each step and record when the completion ran. They also cover delays, a frozen clock, stopping
 * and a destroyed target.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "library/halvex_tools.h"
#include "library/routine_host.h"
#include "tests/library/tween_fixture.h"

using namespace studio;

using engine::Vector3;

namespace {

using TweenSteps = testsupport::TweenFixture;

// x of the node after each step, the first one inside the call; `completeAt` is the step whose frame ran the
// completion (1 = inside the call).
struct ProtocolCase {
    const char* name;
    float duration;
    float timeScale;
    // Its length also sets how many steps are recorded.
    std::vector<float> xs;
    int completeAt;
};

TEST_F(TweenSteps, FirstStepRunsInTheCallAndTheExactEndWithItsCompletionOneFrameAfterTheLastProgress) {
    const std::vector<ProtocolCase> cases = {
        {"0.05 s at 50 fps", 0.05f, 1, {4, 8, 10, 10}, 4},
        {"duration 0", 0, 1, {10, 10}, 2},
        {"negative duration", -1, 1, {10, 10}, 2},
        // No 0 / 0 when a zero duration meets a frozen clock: the end is written, not a NaN.
        {"duration 0, time frozen", 0, 0, {10, 10}, 2},
    };
    for (const ProtocolCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node().SetLocalPosition(Vector3::Zero());
        engine::Time::SetTimeScale(c.timeScale);
        // Lets one frame pass under the new time scale, since the first step inside the call reads
        // the delta of the frame before it.
        Step();
        int completedAt = 0;
        int step = 1;
        HalvexTools::LocalPosition(Node(), Vector3(10, 0, 0), c.duration, 0, std::nullopt, {},
                                   [&] { completedAt = step; });
        std::vector<float> xs{Node().LocalPosition().x};
        // Runs two steps beyond the recorded ones: a second completion would overwrite completedAt
        // with a later step and fail the check.
        for (step = 2; step <= static_cast<int>(c.xs.size()) + 2; ++step) {
            Step();
            if (step <= static_cast<int>(c.xs.size())) xs.push_back(Node().LocalPosition().x);
        }
        ASSERT_EQ(xs.size(), c.xs.size());
        for (size_t i = 0; i < xs.size(); ++i) EXPECT_FLOAT_EQ(xs[i], c.xs[i]) << "step " << i + 1;
        EXPECT_EQ(Node().LocalPosition(), Vector3(10, 0, 0));  // exactly
        EXPECT_EQ(completedAt, c.completeAt);
        EXPECT_EQ(Eng().Routines().Count(), 0u);
        // The last case runs with a frozen clock, which must not carry over.
        engine::Time::SetTimeScale(1);
    }
}

TEST_F(TweenSteps, ADelayWaitsScaledTimeSoAFrozenClockNeverStartsTheTween) {
    bool completed = false;
    HalvexTools::Scale(Node(), Vector3(2, 2, 2), 0.1f, 1.0f, {}, [&] { completed = true; });
    engine::Time::SetTimeScale(0);
    // Far more frames than the delay needs, but they add no scaled time.
    Step(200);
    EXPECT_EQ(Node().LocalScale(), Vector3::One());
    EXPECT_FALSE(completed);

    engine::Time::SetTimeScale(1);
    Step(60);  // 1 s of delay, then 0.1 s of tween
    EXPECT_TRUE(completed);
    EXPECT_EQ(Node().LocalScale(), Vector3(2, 2, 2));
}

TEST_F(TweenSteps, StoppedOrOrphanedTweensStayWhereTheyWereWithoutCompletion) {
    engine::SceneObject* other = engine::SceneObject::Create("other");
    engine::SceneObject* doomed = engine::SceneObject::Create("doomed");
    std::vector<const char*> completions;
    const engine::RoutineHandle stopped = HalvexTools::LocalPosition(
        Node(), Vector3(10, 0, 0), 0.1f, 0, std::nullopt, {}, [&] { completions.push_back("stopped"); });
    HalvexTools::LocalPosition(other->GetTransform(), Vector3(10, 0, 0), 0.1f, 0, std::nullopt, {},
                               [&] { completions.push_back("other"); });
    HalvexTools::LocalPosition(doomed->GetTransform(), Vector3(10, 0, 0), 0.1f, 0, std::nullopt, {},
                               [&] { completions.push_back("doomed"); });
    // The call moved each node to 2 and this step moves it to 4, which is where the stopped one
    // has to stay.
    Step();
    RoutineHost::StopOne(stopped);
    RoutineHost::StopOne(stopped);  // harmless once stopped
    RoutineHost::StopOne({});
    engine::SceneObject::Destroy(doomed);
    Step(10);
    EXPECT_FLOAT_EQ(Node().LocalPosition().x, 4);
    EXPECT_EQ(completions, std::vector<const char*>{"other"});
    EXPECT_EQ(other->GetTransform().LocalPosition(), Vector3(10, 0, 0));

    HalvexTools::LocalPosition(Node(), Vector3(0, 0, 0), 0.1f, 0, std::nullopt, {},
                               [&] { completions.push_back("all"); });
    HalvexTools::LocalPosition(other->GetTransform(), Vector3(0, 0, 0), 0.1f, 0, std::nullopt, {},
                               [&] { completions.push_back("all"); });
    RoutineHost::StopAll();
    Step(10);
    EXPECT_EQ(completions.size(), 1u);
    // The new tween starts from 4 and its first step, a fifth of the way to 0, ran inside the call
    // before StopAll: 4 - 0.8 = 3.2.
    EXPECT_FLOAT_EQ(Node().LocalPosition().x, 4 - 0.8f);
}

TEST_F(TweenSteps, InterpReportsFallingValuesToExactlyTheEndThenCompletesWithoutAFurtherReport) {
    std::vector<float> values;
    // Starts at -1, so that a completion before any report, which would give 0, can be told from
    // none at all.
    int completedAfter = -1;
    HalvexTools::Interp([&](float v) { values.push_back(v); }, 1, 0, 0.05f, 0, {},
                        [&] { completedAfter = static_cast<int>(values.size()); });
    Step(4);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_FLOAT_EQ(values[0], 0.6f);
    EXPECT_FLOAT_EQ(values[1], 0.2f);
    EXPECT_EQ(values[2], 0.0f);
    EXPECT_EQ(completedAfter, 3);
}

}  // namespace
