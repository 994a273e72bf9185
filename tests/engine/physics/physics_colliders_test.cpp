/*
 * Checks that each collider shape has the place and size its settings and its node's transform
 * give it, and that later setting changes are seen by queries. The first test walks a table of
 * shapes, building one scene per row and comparing a downward ray and the collider's bounds with
 * the row's numbers. The second changes a live sphere and casts again with no step in between.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "tests/engine/physics/physics_scene_fixture.h"

namespace {

using namespace engine;
using namespace physicstest;

class PhysicsColliders : public PhysicsScene {};

// One collider on a node at (0, 0, 0), probed by a ray straight down onto it and by its bounds.
TEST_F(PhysicsColliders, EachShapeIsWhereAndAsLargeAsItsSettingsSay) {
    struct Case {
        const char* name;
        std::function<void(SceneObject*)> make;
        float top;          // where a ray from above meets it
        Vector3 boundsMin;  // of GetBounds()
        Vector3 boundsMax;
    };
    const Case cases[] = {
        {"box", [](SceneObject* o) { o->AddComponent<BoxCollider>()->SetSize({2, 4, 6}); }, 2, {-1, -2, -3}, {1, 2, 3}},
        {"box off centre",
         [](SceneObject* o) { o->AddComponent<BoxCollider>()->SetCenter({0, 1, 0}); },
         1.5f, {-0.5f, 0.5f, -0.5f}, {0.5f, 1.5f, 0.5f}},
        {"sphere", [](SceneObject* o) { o->AddComponent<SphereCollider>()->SetRadius(1.5f); }, 1.5f,
         {-1.5f, -1.5f, -1.5f}, {1.5f, 1.5f, 1.5f}},
        {"sphere on a stretched node",
         [](SceneObject* o) {
             // A sphere stays round: the largest scale, 3, applies on every axis to its default
             // radius of 0.5, giving 1.5.
             o->GetTransform().SetLocalScale({1, 3, 1});
             o->AddComponent<SphereCollider>();
         },
         1.5f, {-1.5f, -1.5f, -1.5f}, {1.5f, 1.5f, 1.5f}},
        {"capsule upright",
         [](SceneObject* o) { o->AddComponent<CapsuleCollider>()->SetHeight(3); },
         1.5f, {-0.5f, -1.5f, -0.5f}, {0.5f, 1.5f, 0.5f}},
        {"capsule along x",
         [](SceneObject* o) {
             auto* capsule = o->AddComponent<CapsuleCollider>();
             // The height of 3 includes the round ends, so the capsule reaches 1.5 either way
             // along its axis. Laid along x, it shows the ray only its radius of 0.5.
             capsule->SetHeight(3);
             capsule->SetDirection(CapsuleAxis::X);
         },
         0.5f, {-1.5f, -0.5f, -0.5f}, {1.5f, 0.5f, 0.5f}},
        {"box turned a quarter about z",
         [](SceneObject* o) {
             // The quarter turn swaps x and y: the half size of 2 along local x becomes the world
             // height.
             o->GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
             o->AddComponent<BoxCollider>()->SetSize({4, 2, 2});
         },
         2, {-1, -2, -1}, {1, 2, 1}},
        {"mesh quad",
         [](SceneObject* o) {
             // Both triangles are wound so that the cross product of their edges points up,
             // towards the ray. The mesh is flat, so its bounds have the same y, 0.25, as minimum
             // and maximum.
             o->AddComponent<MeshCollider>()->SetMesh({{-1, 0.25f, -1}, {1, 0.25f, -1}, {1, 0.25f, 1}, {-1, 0.25f, 1}},
                                                      {0, 2, 1, 0, 3, 2});
         },
         0.25f, {-1, 0.25f, -1}, {1, 0.25f, 1}},
    };
    int index = 0;
    // Each case builds with its own index. A later case passes only if the earlier shape is gone:
    // the first box reaches y = 2 and would hide the next one, whose top is 1.5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* object = nullptr;
        Build([&] {
            object = SceneObject::Create("shape");
            c.make(object);
        }, ++index);
        RaycastHit hit;
        // The small z offset keeps the ray off the diagonal edge that the quad's two triangles
        // share. On the round shapes it lowers the hit by far less than the tolerance.
        ASSERT_TRUE(Physics::Raycast({0, 10, 0.01f}, {0, -1, 0}, hit));
        EXPECT_NEAR(hit.point.y, c.top, 1e-3f);
        const Bounds bounds = object->GetComponent<Collider>()->GetBounds();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(bounds.Min()[axis], c.boundsMin[axis], 1e-4f) << "axis " << axis;
            EXPECT_NEAR(bounds.Max()[axis], c.boundsMax[axis], 1e-4f) << "axis " << axis;
        }
    }
}

TEST_F(PhysicsColliders, ShapeChangesReachTheWorldAtOnce) {
    SceneObject* ball = nullptr;
    Build([&] { ball = Ball("ball", {0, 0, 0}); });
    auto* sphere = ball->GetComponent<SphereCollider>();
    // Each setter is followed by a ray with no step between: radius 2 puts the top at 2, and
    // raising the centre by 1 puts it at 3.
    sphere->SetRadius(2);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
    sphere->SetCenter({0, 1, 0});
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 3.0f, 1e-3f);
    sphere->SetTrigger(true);
    // The sphere is still there, but as a trigger it is skipped under the Ignore rule.
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, Physics::kInfinity, Physics::kDefaultRaycastLayers,
                                  QueryTriggerInteraction::Ignore));
}

}  // namespace
