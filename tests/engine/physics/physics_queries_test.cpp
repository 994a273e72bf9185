/*
 * Tests the static Physics queries against colliders that live on scene objects, from the ray or
 * sphere down to the names of the objects found. Build creates the objects, Steps runs fixed
 * steps, and the queries run in between to show which changes they see at once and which are
 * tested after a step. Results are turned into object names, so a failure prints readable text. A
 * second fixture without a PhysicsSystem covers the error path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "tests/engine/physics/physics_scene_fixture.h"

namespace {

using namespace engine;
using namespace physicstest;

constexpr float kTolerance = 1e-4f;

// A RaycastHit without a collider gives "none", the same word FirstAlongX returns for a miss.
std::string NameOf(const RaycastHit& hit) { return hit.collider ? hit.collider->Owner()->Name() : "none"; }

std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits) names.push_back(NameOf(hit));
    return names;
}

std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* collider : colliders) names.push_back(collider->Owner()->Name());
    return names;
}

// The first collider a ray from x = -10 along +x meets.
std::string FirstAlongX(std::uint32_t mask = Physics::kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    RaycastHit hit;
    return Physics::Raycast({-10, 0, 0}, {1, 0, 0}, hit, Physics::kInfinity, mask, triggers) ? NameOf(hit) : "none";
}

// Adds nothing to PhysicsScene; it gives these tests their own suite name.
class PhysicsQueries : public PhysicsScene {};

// After the first Steps call no further step runs, so every later result depends on the query
// picking up transform writes by itself.
TEST_F(PhysicsQueries, SeeNodesWrittenSinceTheLastStep) {
    SceneObject* holder = nullptr;
    SceneObject* ball = nullptr;
    SceneObject* rig = nullptr;
    Build([&] {
        holder = SceneObject::Create("holder");
        // At y = 20 the ball is far above the ray along x, so the first query must miss.
        ball = Ball("ball", {0, 20, 0}, 0.5f, holder);
        rig = SceneObject::Create("rig");
        rig->GetTransform().SetPosition({0, 0, 50});
    });
    Steps();
    EXPECT_EQ(FirstAlongX(), "none");

    // The holder was never moved, so local zero puts the ball at the origin: 10 to its centre less
    // the radius 0.5 gives 9.5.
    ball->GetTransform().SetLocalPosition({0, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-10, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(NameOf(hit), "ball");
    EXPECT_NEAR(hit.distance, 9.5f, kTolerance);

    holder->GetTransform().SetPosition({4, 0, 0});  // moves the ball through its parent
    ASSERT_TRUE(Physics::Raycast({-10, 0, 0}, {1, 0, 0}, hit));
    // The centre is now at x = 4, so the distance is 14 - 0.5 = 13.5.
    EXPECT_NEAR(hit.distance, 13.5f, kTolerance);

    // With false the local position is kept instead of the world position, so the ball jumps to
    // the rig at z = 50.
    ball->GetTransform().SetParent(&rig->GetTransform(), false);  // now at local (0, 0, 0) of the rig
    EXPECT_EQ(FirstAlongX(), "none");
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 50}, 0.1f)), std::vector<std::string>{"ball"});
    rig->GetTransform().SetPosition({0, 0, 60});     // the new parent carries it
    // The old parent moves to the very spot the ball has left. If the ball still followed it, the
    // last query would find it at z = 50.
    holder->GetTransform().SetPosition({0, 0, 50});  // the old one no longer does
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 60}, 0.1f)), std::vector<std::string>{"ball"});
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 50}, 0.1f)), std::vector<std::string>{});
}

TEST_F(PhysicsQueries, FilterByLayerMaskAndTriggerRule) {
    // Along x: a trigger spanning -6..-4, a wall on layer 2 at -3..-1, a block at 1..3 and a ball on layer 3 at 5..7.
    Build([&] {
        Box("trigger", {-5, 0, 0}, {2, 2, 2}, true);
        Box("wall", {-2, 0, 0}, {2, 2, 2})->SetLayer(Physics::kIgnoreRaycastLayer);
        Box("block", {2, 0, 0}, {2, 2, 2});
        Ball("ball", {6, 0, 0}, 1.0f)->SetLayer(3);
    });
    struct Case {
        const char* name;
        std::uint32_t mask;
        QueryTriggerInteraction triggers;
        bool globalHitsTriggers;
        const char* expected;
    };
    using Q = QueryTriggerInteraction;
    // The ray runs from the trigger towards the ball, so the expected name is the nearest object
    // that passes both filters. In "all layers" the trigger is ignored and the wall on layer 2
    // comes next; with the default mask the wall is skipped too and the block is hit.
    const Case cases[] = {
        {"default mask passes by layer 2", Physics::kDefaultRaycastLayers, Q::UseGlobal, true, "trigger"},
        {"global rule off ignores triggers", Physics::kDefaultRaycastLayers, Q::UseGlobal, false, "block"},
        {"ignore", Physics::kDefaultRaycastLayers, Q::Ignore, true, "block"},
        {"collide overrides the global rule", Physics::kDefaultRaycastLayers, Q::Collide, false, "trigger"},
        {"all layers", kAllLayers, Q::Ignore, true, "wall"},
        {"only layer 3", 1u << 3, Q::UseGlobal, true, "ball"},
        {"empty mask", 0, Q::Collide, true, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
        // The left side is a std::string, so this compares the text and not the pointers.
        EXPECT_EQ(FirstAlongX(c.mask, c.triggers), c.expected);
    }
    // The queries below use the global rule by default, so they need it on whatever the last case
    // left behind.
    Physics::SetQueriesHitTriggers(true);
    // The wall is absent because the default ray mask leaves out layer 2; the others come nearest
    // first.
    EXPECT_EQ(Names(Physics::RaycastAll({-10, 0, 0}, {1, 0, 0})),
              (std::vector<std::string>{"trigger", "block", "ball"}));
    // Without a mask argument the overlap does include the wall, unlike the ray above.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 10.0f)),
              (std::vector<std::string>{"trigger", "wall", "block", "ball"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 10.0f, 1u << 3)), std::vector<std::string>{"ball"});
    RaycastHit hit;
    // The mask leaves layer 2 alone, so the trigger in front of the wall is passed by.
    EXPECT_TRUE(Physics::Linecast({-10, 0, 0}, {0, 0, 0}, hit, 1u << 2));
    EXPECT_EQ(NameOf(hit), "wall");
    // The line ends at x = -7, one unit before the trigger's near face at -6.
    EXPECT_FALSE(Physics::Linecast({-10, 0, 0}, {-7, 0, 0}));
}

TEST_F(PhysicsQueries, HitNamesTheColliderItsBodyAndTheBodysNode) {
    SceneObject* body = nullptr;
    Build([&] {
        Box("block", {0, 0, 5}, {2, 2, 2});
        body = SceneObject::Create("body");
        body->GetTransform().SetPosition({0, 10, 0});
        // A kinematic body is not pulled down by gravity, so the hand stays at y = 10.
        body->AddComponent<Rigidbody>()->SetIsKinematic(true);
        Ball("hand", {0, 10, 0}, 1.0f, body);
    });
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(NameOf(hit), "block");
    // A collider with no body above it reports a null rigidbody and its own transform.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.transform, &hit.collider->GetTransform());
    // The block is 2 deep around z = 5, so its near face is at z = 4 and its normal points back to
    // the origin.
    EXPECT_NEAR(hit.distance, 4.0f, kTolerance);
    EXPECT_NEAR(hit.point.z, 4.0f, kTolerance);
    EXPECT_NEAR(hit.normal.z, -1.0f, kTolerance);

    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 1, 0}, hit));
    EXPECT_EQ(NameOf(hit), "hand");
    EXPECT_EQ(hit.rigidbody, body->GetComponent<Rigidbody>());
    // For a collider on a body the transform is that of the body's node, not of the child that
    // holds the collider.
    EXPECT_EQ(hit.transform, &body->GetTransform());
    // The centre travels 10 less the ball's radius 1 and the cast radius 0.5, which is 8.5.
    EXPECT_NEAR(hit.distance, 8.5f, 1e-3f);
}

TEST_F(PhysicsQueries, NeverSeeDisabledInactiveOrDestroyedColliders) {
    SceneObject* disabled = nullptr;
    SceneObject* inactive = nullptr;
    SceneObject* destroyed = nullptr;
    SceneObject* stripped = nullptr;
    Build([&] {
        disabled = Ball("disabled", {-6, 0, 0});
        inactive = Ball("inactive", {-4, 0, 0});
        destroyed = Ball("destroyed", {-2, 0, 0});
        stripped = Ball("stripped", {-1, 0, 0});
        Ball("kept", {0, 0, 0});
    });
    disabled->GetComponent<Collider>()->SetEnabled(false);
    inactive->SetActive(false);
    SceneObject::Destroy(destroyed);  // freed only at the end of the frame
    // Destroys the component alone; its object stays in the scene without a collider.
    SceneObject::Destroy(stripped->GetComponent<Collider>());
    // Asked before any frame has run since the changes, so the query itself must leave these
    // colliders out.
    EXPECT_EQ(Names(Physics::RaycastAll({-10, 0, 0}, {1, 0, 0})), std::vector<std::string>{"kept"});
    // The sphere reaches from x = -7 to 1 and would touch all five balls.
    EXPECT_EQ(Names(Physics::OverlapSphere({-3, 0, 0}, 4.0f)), std::vector<std::string>{"kept"});
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({-10, 0, 0}, 0.25f, {1, 0, 0}, hit));
    EXPECT_EQ(NameOf(hit), "kept");
    // The step lets the pending destruction finish, and the result must stay the same.
    Steps();
    EXPECT_EQ(FirstAlongX(), "kept");
}

TEST_F(PhysicsQueries, LayerWrittenOnTheObjectCountsFromTheNextStep) {
    SceneObject* ball = nullptr;
    Build([&] { ball = Ball("ball", {0, 0, 0}); });
    ball->SetLayer(4);
    // Unlike the transform writes tested above, a layer change is checked after a step has run.
    Steps();
    EXPECT_EQ(FirstAlongX(1u << 4), "ball");
    EXPECT_EQ(FirstAlongX(1u << 0), "none");
}

// Derives from EngineFixture directly, because PhysicsScene would add the PhysicsSystem in its
// constructor.
class PhysicsWithoutSystem : public testsupport::EngineFixture {};

TEST_F(PhysicsWithoutSystem, QueriesReportTheMissingSystemAndFindNothing) {
    Build([] { SceneObject::Create("ball")->AddComponent<SphereCollider>(); });
    LogCapture capture;
    EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1.0f).empty());
    // Frames must also run with a collider in the scene and no system to serve it.
    Frames(2);
    EXPECT_TRUE(capture->Contains(
        "Physics.Raycast: the engine has no PhysicsSystem; add one with Engine::AddSystem before querying"));
}

}  // namespace
