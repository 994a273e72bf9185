/*
 * Checks the trigger events that PhysicsWorld::Step returns as colliders start, keep and stop
 * overlapping. The fixture holds one trigger box and one ball; a test typically changes the scene,
 * steps once and compares the whole event list of that step, so missing, extra and misordered
 * events fail. The world remembers the pairs of the previous step, which makes results depend on
 * the sequence of calls. Moving apart gives an Exit, while disabling or removing a collider, or
 * clearing its trigger flag, ends the pair with no event.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/physics_world.h"
#include "tests/engine/physics/physics_test_helpers.h"

namespace {

using namespace engine;
using namespace physicstest;

constexpr TriggerPhase kEnter = TriggerPhase::Enter;
constexpr TriggerPhase kStay = TriggerPhase::Stay;
constexpr TriggerPhase kExit = TriggerPhase::Exit;

// An event reduced to its phase and ids, without the user data; the defaulted operator== lets
// whole vectors be compared.
struct Seen {
    TriggerPhase phase;
    ColliderId first;
    ColliderId second;
    bool operator==(const Seen&) const = default;
};

std::vector<Seen> Summary(const std::vector<TriggerEvent>& events) {
    std::vector<Seen> seen;
    for (const TriggerEvent& event : events) seen.push_back({event.phase, event.first, event.second});
    return seen;
}

// A static trigger box spanning -1..1 on every axis and a ball of radius 0.5 moved by pose writes.
class PhysicsWorldTriggers : public ::testing::Test {
protected:
    PhysicsWorldTriggers() {
        ColliderSettings zone = TriggerBoxAt({0, 0, 0});
        zone.userData = 100;
        // The trigger is added first and so gets the lower id. Pair relies on this, because events
        // name the lower id first.
        trigger = world.AddCollider(zone);
        ColliderSettings ball = SphereAt({5, 0, 0});
        ball.userData = 200;
        mover = world.AddCollider(ball);
    }

    void MoveTo(Vector3 position) { world.SetColliderPose(mover, position, Quaternion::Identity(), {1, 1, 1}); }
    // Advances the world by one step per call, so two calls in a row can give different phases,
    // such as Enter and then Stay.
    std::vector<Seen> StepEvents() { return Summary(world.Step(kStep)); }
    Seen Pair(TriggerPhase phase) const { return {phase, trigger, mover}; }

    PhysicsWorld world;
    ColliderId trigger{};
    ColliderId mover{};
};

TEST_F(PhysicsWorldTriggers, EntersOnceStaysEachStepAndExitsOnLeaving) {
    EXPECT_TRUE(StepEvents().empty());

    // The ball's edge is at 1.2 - 0.5 = 0.7, inside the box face at 1.
    MoveTo({1.2f, 0, 0});
    const std::vector<TriggerEvent>& entered = world.Step(kStep);
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0], (TriggerEvent{kEnter, trigger, mover, 100, 200}));
    EXPECT_EQ(world.TriggerEvents(), entered);

    for (int i = 0; i < 3; ++i) EXPECT_EQ(StepEvents(), std::vector<Seen>{Pair(kStay)});
    MoveTo({0.2f, 0.3f, 0});
    EXPECT_EQ(StepEvents(), std::vector<Seen>{Pair(kStay)});

    MoveTo({1.6f, 0, 0});  // a gap of 0.1
    EXPECT_EQ(StepEvents(), std::vector<Seen>{Pair(kExit)});
    EXPECT_TRUE(StepEvents().empty());
}

TEST_F(PhysicsWorldTriggers, TouchingCountsAsOverlapping) {
    // 1.5 - 0.5 = 1 lies exactly on the box face, with no depth.
    MoveTo({1.5f, 0, 0});
    EXPECT_EQ(StepEvents(), std::vector<Seen>{Pair(kEnter)});
}

TEST_F(PhysicsWorldTriggers, TeleportingAwayExits) {
    MoveTo({0, 0, 0});
    EXPECT_EQ(StepEvents(), std::vector<Seen>{Pair(kEnter)});
    MoveTo({100, 0, 0});
    EXPECT_EQ(StepEvents(), std::vector<Seen>{Pair(kExit)});
}

TEST_F(PhysicsWorldTriggers, TeleportedBodyExits) {
    const BodyId body = AddBodyAt(world, {0, 0.5f, 0}, false);
    const ColliderId ball = world.AddCollider(OnBody(SphereAt({0, 0.5f, 0}, 0.25f), body));
    EXPECT_EQ(StepEvents(), (std::vector<Seen>{{kEnter, trigger, ball}}));
    // The ball is moved through its body here, not by its own pose; the Exit must come all the
    // same.
    world.SetBodyPose(body, {0, 50, 0}, Quaternion::Identity());
    EXPECT_EQ(StepEvents(), (std::vector<Seen>{{kExit, trigger, ball}}));
}

TEST_F(PhysicsWorldTriggers, DisablingDropsPairsSilentlyAndEnablingEntersAgain) {
    // Both rounds use the same world. The move to 5 at the end clears the pair, so the second
    // round can expect Enter again.
    for (const bool disableTheTrigger : {false, true}) {
        SCOPED_TRACE(disableTheTrigger);
        const ColliderId switched = disableTheTrigger ? trigger : mover;
        MoveTo({0, 0, 0});
        EXPECT_EQ(StepEvents(), std::vector<Seen>{Pair(kEnter)});

        world.SetColliderEnabled(switched, false);
        EXPECT_TRUE(StepEvents().empty());
        EXPECT_TRUE(StepEvents().empty());

        world.SetColliderEnabled(switched, true);
        // The pair was forgotten while disabled, so this is a new Enter and not a Stay.
        EXPECT_EQ(StepEvents(), std::vector<Seen>{Pair(kEnter)});
        EXPECT_EQ(StepEvents(), std::vector<Seen>{Pair(kStay)});

        MoveTo({5, 0, 0});
        EXPECT_EQ(StepEvents(), std::vector<Seen>{Pair(kExit)});
    }
}

TEST_F(PhysicsWorldTriggers, RemovingDropsPairsSilently) {
    MoveTo({0, 0, 0});
    EXPECT_EQ(StepEvents(), std::vector<Seen>{Pair(kEnter)});
    world.RemoveCollider(mover);
    EXPECT_TRUE(StepEvents().empty());
}

TEST_F(PhysicsWorldTriggers, APairThatStopsCountingIsDroppedSilently) {
    MoveTo({0, 0, 0});
    EXPECT_EQ(StepEvents(), std::vector<Seen>{Pair(kEnter)});
    world.SetColliderTrigger(trigger, false);  // two solids: no pair any more
    EXPECT_TRUE(StepEvents().empty());
    world.SetColliderTrigger(trigger, true);
    EXPECT_EQ(StepEvents(), std::vector<Seen>{Pair(kEnter)});
}

TEST_F(PhysicsWorldTriggers, PairsNeedATriggerAndDifferentBodies) {
    // Two overlapping solids make no pair, two overlapping triggers make one.
    const ColliderId solid = world.AddCollider(SphereAt({5.5f, 0, 0}));
    const ColliderId otherTrigger = world.AddCollider(TriggerBoxAt({0.5f, 0, 0}));
    EXPECT_EQ(StepEvents(), (std::vector<Seen>{{kEnter, trigger, otherTrigger}}));

    // A body's own trigger does not report its own solid collider.
    const BodyId body = AddBodyAt(world, {0, 10, 0}, false);
    world.AddCollider(OnBody(SphereAt({0, 10, 0}), body));
    world.AddCollider(OnBody(TriggerBoxAt({0, 10, 0}), body));
    EXPECT_EQ(StepEvents(), (std::vector<Seen>{{kStay, trigger, otherTrigger}}));
    (void)solid;
}

TEST_F(PhysicsWorldTriggers, EventsComeInPairOrder) {
    const ColliderId second = world.AddCollider(SphereAt({0, 0.5f, 0}, 0.2f));
    const ColliderId otherTrigger = world.AddCollider(TriggerBoxAt({5, 0, 0}));  // around the mover
    MoveTo({0.9f, 0, 0});                                                         // inside the first trigger only
    EXPECT_EQ(StepEvents(), (std::vector<Seen>{{kEnter, trigger, mover}, {kEnter, trigger, second}}));

    MoveTo({5, 0, 0});
    world.SetColliderPose(second, {4.5f, 0, 0}, Quaternion::Identity(), {1, 1, 1});
    // Sorted by first id, then by second. Numbered 1 to 4 in creation order, the pairs are 1-2,
    // 1-3, 2-4 and 3-4; otherTrigger is named second because its id is the highest.
    EXPECT_EQ(StepEvents(), (std::vector<Seen>{{kExit, trigger, mover},
                                               {kExit, trigger, second},
                                               {kEnter, mover, otherTrigger},
                                               {kEnter, second, otherTrigger}}));
}

TEST(PhysicsWorldTriggerBodies, FallingBodyEntersStaysAndExits) {
    PhysicsWorld world;
    AddGround(world);
    const ColliderId zone = world.AddCollider(TriggerBoxAt({0, 2.5f, 0}, {1, 0.5f, 1}));
    const BodyId body = AddBodyAt(world, {0, 5, 0});
    const ColliderId ball = world.AddCollider(OnBody(SphereAt({0, 5, 0}, 0.25f), body));

    std::vector<TriggerPhase> phases;
    // 150 steps of 0.02 s are 3 s. The ball touches the zone while its centre is between 3.25 and
    // 1.75, and needs about 1 s to reach the ground.
    for (int i = 0; i < 150; ++i) {
        for (const TriggerEvent& event : world.Step(kStep)) {
            EXPECT_EQ(event.first, zone);
            EXPECT_EQ(event.second, ball);
            // Runs of one phase are folded into a single entry, because the number of Stay steps
            // depends on the falling speed.
            if (phases.empty() || phases.back() != event.phase) phases.push_back(event.phase);
        }
    }
    EXPECT_EQ(phases, (std::vector<TriggerPhase>{kEnter, kStay, kExit}));
    EXPECT_NEAR(world.GetBodyPose(body).position.y, 0.25f, 0.02f);
}

}  // namespace
