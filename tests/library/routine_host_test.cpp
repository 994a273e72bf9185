/*
 * Checks the lifetime of the object that runs tweens. Stopping must not bring a host into being,
 * starting a tween must put one in the scene of the animated node, and a scene load must take the
 * host away together with its tweens. The tests look at the host through InstanceOrNull, which
 * gives null when there is none.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "library/halvex_tools.h"
#include "library/routine_host.h"
#include "tests/library/tween_fixture.h"

using namespace studio;

using engine::SceneObject;
using engine::Vector3;

namespace {

using RoutineHosting = testsupport::TweenFixture;

TEST_F(RoutineHosting, StopsNeverCreateAHost) {
    // The handle belongs to no tween, and both stops have to cope with there being no host at all.
    RoutineHost::StopOne(engine::RoutineHandle{42});
    RoutineHost::StopAll();
    EXPECT_EQ(RoutineHost::InstanceOrNull(), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<RoutineHost>(), nullptr);
}

// Stops a tween from its destroy hook, as a pick-up does with its own tweens.
class TweenOwner : public engine::Component {
public:
    engine::RoutineHandle handle;

protected:
    void OnDestroy() override { RoutineHost::StopOne(handle); }
};

TEST_F(RoutineHosting, ASceneLoadEndsEveryTweenWithoutCompletionAndTheNextTweenRunsOnANewHost) {
    TweenOwner* owner = NodeObject().AddComponent<TweenOwner>();
    int completions = 0;
    owner->handle = HalvexTools::Scale(Node(), Vector3(2, 2, 2), 0.1f, 0, {}, [&] { ++completions; });
    RoutineHost* first = RoutineHost::InstanceOrNull();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Owner()->GetScene(), NodeObject().GetScene());

    SceneObject* next = nullptr;
    Eng().Scenes().Register(1, "Next", [&] { next = SceneObject::Create("next"); });
    Eng().Scenes().LoadScene(1);
    Step();  // the load takes effect at the end of this frame
    EXPECT_EQ(RoutineHost::InstanceOrNull(), nullptr);  // the teardown's StopOne made none
    EXPECT_EQ(Eng().Routines().Count(), 0u);
    EXPECT_EQ(completions, 0);

    HalvexTools::Scale(next->GetTransform(), Vector3(3, 3, 3), 0.04f, 0, {}, [&] { ++completions; });
    ASSERT_NE(RoutineHost::InstanceOrNull(), nullptr);
    EXPECT_EQ(RoutineHost::InstanceOrNull()->Owner()->GetScene(), next->GetScene());
    // With 0.02 s a step, the call itself covers half of the 0.04 s, the first step reaches the
    // end and the second runs the completion.
    Step(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(next->GetTransform().LocalScale(), Vector3(3, 3, 3));
}

}  // namespace
