/*
 * Checks which trigger calls objects receive, and in what order, as a ball and a trigger zone
 * meet, part, are switched off or are destroyed. SetUp builds both with recorders that append to
 * the shared lines. A test then moves or switches something, runs steps and compares the lines
 * they added. Overlaps are judged at each step, so a change to a node shows up in the lines of the
 * next one. The order of lines matters in almost every comparison.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "tests/engine/physics/physics_scene_fixture.h"

namespace {

using namespace engine;
using namespace physicstest;

// A trigger zone spanning -1..1 on every axis and a ball of radius 0.5 well outside it, both recording.
class PhysicsTriggers : public PhysicsScene {
protected:
    void SetUp() override {
        Build([this] {
            zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
            Record(zone);
            ball = Ball("ball", {5, 0, 0});
            Record(ball);
        });
    }

    void MoveBall(Vector3 position) { ball->GetTransform().SetPosition(position); }

    // Both sides of one event, the zone first because its collider was added to the world before
    // the ball's.
    static TriggerLines Both(const std::string& phase) {
        return {"zone " + phase + " ball", "ball " + phase + " zone"};
    }

    // A test that builds its own scene points these at its new objects.
    SceneObject* zone = nullptr;
    SceneObject* ball = nullptr;
};

TEST_F(PhysicsTriggers, EntersOncePerPairStaysEachStepAndExitsOnLeaving) {
    EXPECT_TRUE(Steps().empty());
    // The ball's near side is at 1.2 - 0.5 = 0.7, inside the zone's face at 1. At 1.7 it is at
    // 1.2, outside again.
    MoveBall({1.2f, 0, 0});
    EXPECT_EQ(Steps(), Both("enter"));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Steps(), Both("stay"));
    MoveBall({1.7f, 0, 0});
    EXPECT_EQ(Steps(), Both("exit"));
    EXPECT_TRUE(Steps().empty());
}

TEST_F(PhysicsTriggers, TeleportingOutExitsAndTeleportingAcrossSendsNothing) {
    MoveBall({0, 0, 0});
    EXPECT_EQ(Steps(), Both("enter"));
    MoveBall({0, 100, 0});
    EXPECT_EQ(Steps(), Both("exit"));
    // Written across the zone between two steps: it never overlapped at a step.
    MoveBall({-5, 0, 0});
    EXPECT_TRUE(Steps().empty());
}

TEST_F(PhysicsTriggers, SeveralStepsInOneFrameEachSendTheirEvents) {
    MoveBall({0, 0, 0});
    // Frames is called directly here, so the clearing that Steps does has to be done by hand.
    lines.clear();
    // One frame of 0.06 s holds three fixed steps: the first sends the enter, the other two a stay
    // each.
    Frames(1, 3 * kStep);
    EXPECT_EQ(lines, (TriggerLines{"zone enter ball", "ball enter zone", "zone stay ball", "ball stay zone",
                                   "zone stay ball", "ball stay zone"}));
}

// One way of taking a collider out of the world and putting it back. The functions are plain
// pointers, so the lambdas given for them cannot capture and receive both objects as arguments.
struct TakeOut {
    const char* name;
    void (*out)(SceneObject* zone, SceneObject* ball);
    void (*in)(SceneObject* zone, SceneObject* ball);
    // A collider joins the world again as its newest member, so a zone put back is told after the ball.
    bool zoneRejoins = false;
};
// ctest lists a case by its name.
void PrintTo(const TakeOut& c, std::ostream* os) { *os << c.name; }

class PhysicsTriggersTakenOut : public PhysicsTriggers, public ::testing::WithParamInterface<TakeOut> {};

TEST_P(PhysicsTriggersTakenOut, NoExitWhenTakenOutAndEnterAgainWhenBackInside) {
    MoveBall({0, 0, 0});
    EXPECT_EQ(Steps(), Both("enter"));
    GetParam().out(zone, ball);
    EXPECT_TRUE(Steps().empty());
    // A second empty step makes sure that the exit is not merely sent late.
    EXPECT_TRUE(Steps().empty());
    GetParam().in(zone, ball);
    // A ball that rejoins was already the newer of the two, so its cases keep the usual order.
    // Only the zone's return swaps the lines.
    const TriggerLines enter =
        GetParam().zoneRejoins ? TriggerLines{"ball enter zone", "zone enter ball"} : Both("enter");
    EXPECT_EQ(Steps(), enter);
    // Counts the lines only: one for each side, whatever their order.
    EXPECT_EQ(Steps().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PhysicsTriggersTakenOut,
    ::testing::Values(
        TakeOut{"BallColliderDisabled",
                [](SceneObject*, SceneObject* ball) { ball->GetComponent<Collider>()->SetEnabled(false); },
                [](SceneObject*, SceneObject* ball) { ball->GetComponent<Collider>()->SetEnabled(true); }},
        TakeOut{"BallDeactivated", [](SceneObject*, SceneObject* ball) { ball->SetActive(false); },
                [](SceneObject*, SceneObject* ball) { ball->SetActive(true); }},
        TakeOut{"ZoneColliderDisabled",
                [](SceneObject* zone, SceneObject*) { zone->GetComponent<Collider>()->SetEnabled(false); },
                [](SceneObject* zone, SceneObject*) { zone->GetComponent<Collider>()->SetEnabled(true); }, true}),
    [](const ::testing::TestParamInfo<TakeOut>& info) { return std::string(info.param.name); });

TEST_F(PhysicsTriggers, ChildColliderReportsToItsObjectAndToItsBody) {
    SceneObject* body = nullptr;
    SceneObject* hand = nullptr;
    Build(
        [&] {
            // SetUp has already built a scene, so this one uses index 1 and replaces the zone
            // pointer.
            zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
            Record(zone);
            body = SceneObject::Create("body");
            body->GetTransform().SetPosition({5, 0, 0});
            body->AddComponent<Rigidbody>()->SetIsKinematic(true);
            Record(body);
            // The position is in world space, so the hand hangs 2 units from its body towards the
            // zone.
            hand = Ball("hand", {3, 0, 0}, 0.5f, body);
            Record(hand);
        },
        1);
    EXPECT_EQ(hand->GetComponent<Collider>()->AttachedRigidbody(), body->GetComponent<Rigidbody>());
    EXPECT_TRUE(Steps().empty());
    body->GetTransform().SetPosition({3, 0, 0});  // the hand reaches x = 1
    // The body has no collider of its own, yet it is told after the hand because the hand's
    // collider is attached to it. The zone hears once, and the name it gets is the hand's.
    EXPECT_EQ(Steps(), (TriggerLines{"zone enter hand", "hand enter zone", "body enter zone"}));
}

// Destroys the objects named "victim" that enter its zone.
class VictimDestroyer : public Component {
protected:
    void OnTriggerEnter(Collider& other) override {
        // Matches by name, so the ordinary ball in the same zone is left alone.
        if (other.Owner()->Name() == "victim") SceneObject::Destroy(other.Owner());
    }
};

TEST_F(PhysicsTriggers, ColliderDestroyedInAHandlerGetsAndCausesNothingMore) {
    SceneObject* victim = nullptr;
    Build(
        [&] {
            zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
            // Added before the recorder, so the victim is already marked for destruction when the
            // zone's recorder would be told. That is why not even "zone enter victim" is expected.
            zone->AddComponent<VictimDestroyer>();
            Record(zone);
            victim = Ball("victim", {0, 0.5f, 0});
            Record(victim);
            ball = Ball("ball", {0, -0.5f, 0});
            Record(ball);
        },
        1);
    // Unlike the raw pointer, the reference can still be tested once the object is gone, and then
    // reads as false.
    const Ref<SceneObject> victimRef(victim);
    lines.clear();
    Frames(1, 2 * kStep);  // the victim is freed only at the end of this frame, after both steps
    EXPECT_EQ(lines, (TriggerLines{"zone enter ball", "ball enter zone", "zone stay ball", "ball stay zone"}));
    EXPECT_FALSE(victimRef);
    EXPECT_EQ(Steps(), Both("stay"));
}

// Disables the ball's collider from the zone's enter handler, before the ball's own side is told.
class ColliderSwitch : public Component {
public:
    // Set by the test after the component is added; the handler does nothing if the collider no
    // longer exists.
    Ref<Collider> target;

protected:
    void OnTriggerEnter(Collider&) override {
        if (Collider* collider = target.Get()) collider->SetEnabled(false);
    }
};

TEST_F(PhysicsTriggers, ColliderDisabledInAHandlerGetsNothingMoreFromThatStep) {
    auto* toggle = zone->AddComponent<ColliderSwitch>();
    toggle->target = ball->GetComponent<Collider>();
    // Added after the recorder, so the zone records first.
    MoveBall({0, 0, 0});
    // The ball overlaps the zone, but its collider is off by the time its own side would be told.
    // The pair is then gone, so the next step sends neither a stay nor an exit.
    EXPECT_EQ(Steps(), (TriggerLines{"zone enter ball"}));
    EXPECT_TRUE(Steps().empty());
}

}  // namespace
