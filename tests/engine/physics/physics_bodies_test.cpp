/*
 * Runs rigid bodies, constant forces and spring joints through a scene and compares the resulting
 * node positions with values worked out by hand. The tests create their objects inside Build,
 * advance with Steps at 0.02 s a step, then read transforms or cast a ray from above. Several of
 * them write a transform or switch a component between steps and expect colliders and joints to
 * follow.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/constant_force.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/spring_joint.h"
#include "tests/engine/physics/physics_scene_fixture.h"

namespace {

using namespace engine;
using namespace physicstest;

// A floor whose top face is at y = 0.
class PhysicsBodies : public PhysicsScene {
protected:
    SceneObject* Floor() { return Box("floor", {0, -0.5f, 0}, {40, 1, 40}); }

    // Gravity stays on unless the caller passes false. Returning the body lets a call site chain
    // one more setting, such as SetIsKinematic.
    static Rigidbody* AddBody(SceneObject* object, bool useGravity = true) {
        auto* body = object->AddComponent<Rigidbody>();
        body->SetUseGravity(useGravity);
        return body;
    }
};

TEST_F(PhysicsBodies, BoxFallsOntoTheFloorAndItsNodeFollows) {
    SceneObject* crate = nullptr;
    Build([&] {
        Floor();
        crate = Box("crate", {1, 3, 2}, {1, 1, 1});
        AddBody(crate);
    });
    // Ten steps are 0.2 s, a free fall of about 0.2 units from y = 3, so the crate is on its way
    // down but still far from the floor.
    Steps(10);
    const float early = crate->GetTransform().Position().y;
    EXPECT_LT(early, 2.9f);
    EXPECT_GT(early, 2.0f);
    // The 2.5 units down to rest take about 0.7 s. Another 100 steps add 2 s, enough to settle
    // with the half height of 0.5 above the floor top.
    Steps(100);
    const Vector3 rest = crate->GetTransform().Position();
    EXPECT_NEAR(rest.y, 0.5f, 0.03f);
    EXPECT_NEAR(rest.x, 1.0f, 0.01f);
    EXPECT_NEAR(rest.z, 2.0f, 0.01f);
    EXPECT_NEAR(crate->GetComponent<Rigidbody>()->Velocity().y, 0.0f, 0.05f);
    // Queries find it where and as large as the node says.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 5, 2}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->Owner(), crate);
    EXPECT_NEAR(hit.point.y, rest.y + 0.5f, 1e-3f);
    // No step runs before the next ray, so the query itself must take in the new scale: the half
    // height grows from 0.5 to 1.
    crate->GetTransform().SetLocalScale({2, 2, 2});
    ASSERT_TRUE(Physics::Raycast({1, 5, 2}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, rest.y + 1.0f, 1e-3f);
}

TEST_F(PhysicsBodies, KinematicAndForceBalancedBodiesHoldTheirHeight) {
    SceneObject* kinematic = nullptr;
    SceneObject* floating = nullptr;
    Build([&] {
        kinematic = Ball("kinematic", {0, 5, 0});
        AddBody(kinematic)->SetIsKinematic(true);
        floating = Ball("floating", {3, 5, 0});
        auto* body = AddBody(floating);
        body->SetMass(2.0f);
        // The force equals the weight, mass 2 times 9.81, so the net acceleration is zero until
        // the component is disabled below.
        floating->AddComponent<ConstantForce>()->SetForce({0, 2 * 9.81f, 0});
    });
    Steps(50);
    EXPECT_NEAR(kinematic->GetTransform().Position().y, 5.0f, 1e-5f);
    EXPECT_NEAR(floating->GetTransform().Position().y, 5.0f, 1e-3f);
    floating->GetComponent<ConstantForce>()->SetEnabled(false);
    Steps(10);
    EXPECT_LT(floating->GetTransform().Position().y, 4.9f);
}

TEST_F(PhysicsBodies, CollidersMoveWithTheNearestBodyWhileItIsThere) {
    SceneObject* ball = nullptr;
    Build([&] { ball = Ball("ball", {0, 10, 0}); });
    Collider* collider = ball->GetComponent<Collider>();
    EXPECT_EQ(collider->AttachedRigidbody(), nullptr);
    Steps(5);
    // Without a body nothing moves the ball, so the comparison is exact instead of within a
    // tolerance.
    EXPECT_EQ(ball->GetTransform().Position().y, 10.0f);

    Rigidbody* body = AddBody(ball);  // added at run time, after the collider
    EXPECT_EQ(collider->AttachedRigidbody(), body);
    // Twenty steps are 0.4 s, a fall of about 0.8 units, past the 0.5 that the next check asks
    // for.
    Steps(20);
    const float fallen = ball->GetTransform().Position().y;
    EXPECT_LT(fallen, 9.5f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 20, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, fallen + 0.5f, 1e-3f);

    body->SetEnabled(false);  // the collider stays where it is, without a body
    EXPECT_EQ(collider->AttachedRigidbody(), nullptr);
    Steps(5);
    EXPECT_EQ(ball->GetTransform().Position().y, fallen);
    ASSERT_TRUE(Physics::Raycast({0, 20, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, fallen + 0.5f, 1e-3f);
}

TEST_F(PhysicsBodies, KinematicBodyBelowAFallingBodyIsCarriedAlong) {
    SceneObject* crate = nullptr;
    SceneObject* lamp = nullptr;
    Build([&] {
        crate = Box("crate", {0, 10, 0}, {1, 1, 1});
        AddBody(crate);
        // The lamp is a child of the crate, 2 units above it. Being kinematic it does not fall by
        // itself, so keeping that distance shows that the parent's motion reaches it.
        lamp = Ball("lamp", {0, 12, 0}, 0.5f, crate);
        AddBody(lamp)->SetIsKinematic(true);
    });
    Steps(30);
    const float crateY = crate->GetTransform().Position().y;
    ASSERT_LT(crateY, 9.0f);
    EXPECT_NEAR(lamp->GetTransform().Position().y, crateY + 2.0f, 1e-4f);
    RaycastHit hit;
    // The ray meets the lamp before the crate, at the lamp's top: the offset of 2 plus the radius
    // of 0.5.
    ASSERT_TRUE(Physics::Raycast({0, 20, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->Owner(), lamp);
    EXPECT_NEAR(hit.point.y, crateY + 2.5f, 1e-3f);
}

TEST_F(PhysicsBodies, SpringJointPullsTowardItsWorldAnchor) {
    SceneObject* weight = nullptr;
    Build([&] {
        weight = Ball("weight", {3, 0, 0});
        AddBody(weight, false);
        auto* joint = weight->AddComponent<SpringJoint>();
        // With auto configuration off, the anchor set next is used as given. No body is connected,
        // so it is a world position, 3 units from the ball.
        joint->SetAutoConfigureConnectedAnchor(false);
        joint->SetConnectedAnchor({0, 0, 0});
        joint->SetSpring(40.0f);
        joint->SetDamper(8.0f);
    });
    Steps();
    // One step only settles the direction: the anchor lies towards -x.
    EXPECT_LT(weight->GetComponent<Rigidbody>()->Velocity().x, 0.0f);
    Steps(150);
    EXPECT_NEAR(weight->GetTransform().Position().x, 0.0f, 0.05f);
    EXPECT_TRUE(weight->GetComponent<SpringJoint>()->InWorld());
}

TEST_F(PhysicsBodies, AutoConfiguredSpringKeepsTheDistanceToItsConnectedBody) {
    SceneObject* anchor = nullptr;
    SceneObject* weight = nullptr;
    Build([&] {
        anchor = Ball("anchor", {0, 0, 0});
        AddBody(anchor)->SetIsKinematic(true);
        weight = Ball("weight", {2, 0, 0});
        AddBody(weight, false);
        auto* joint = weight->AddComponent<SpringJoint>();
        // Auto configuration is left on, so the anchor comes from where the two nodes stand, and
        // the spring starts with nothing to pull.
        joint->SetConnectedBody(anchor->GetComponent<Rigidbody>());
        joint->SetSpring(40.0f);
        joint->SetDamper(8.0f);
    });
    Steps(5);
    auto* joint = weight->GetComponent<SpringJoint>();
    EXPECT_NEAR(joint->ConnectedAnchor().x, 2.0f, 1e-4f);  // in the anchor's frame
    EXPECT_NEAR(weight->GetTransform().Position().x, 2.0f, 1e-4f);
    // The anchor offset of (2, 0, 0) travels with the connected body, so the weight's new resting
    // place is (2, 0, 4).
    anchor->GetTransform().SetPosition({0, 0, 4});
    Steps(200);
    const Vector3 at = weight->GetTransform().Position();
    EXPECT_NEAR(at.x, 2.0f, 0.05f);
    EXPECT_NEAR(at.z, 4.0f, 0.05f);

    anchor->GetComponent<Rigidbody>()->SetEnabled(false);  // the joint waits for its connected body
    // The joint drops out at once, before any step. After the body is enabled again, a step runs
    // before the joint is expected back.
    EXPECT_FALSE(joint->InWorld());
    Steps();
    EXPECT_FALSE(joint->InWorld());
    anchor->GetComponent<Rigidbody>()->SetEnabled(true);
    Steps();
    EXPECT_TRUE(joint->InWorld());
}

}  // namespace

TEST_F(PhysicsBodies, ARelativeConstantForcePushesAlongTheBodysOwnAxes) {
    SceneObject* turned = nullptr;
    Build([&] {
        turned = Ball("turned", {0, 5, 0});
        turned->GetTransform().SetRotation(Quaternion::Euler(0, 0, 90));  // its up axis points along -x
        AddBody(turned)->SetUseGravity(false);
        turned->AddComponent<ConstantForce>()->SetRelativeForce({0, 4, 0});
    });
    Steps(25);  // half a second at 4 units/s^2: about 0.5 units
    const Vector3 position = turned->GetTransform().Position();
    EXPECT_NEAR(position.x, -0.5f, 0.05f);
    // Gravity is off and the turned force has no part along world y, so the height must not
    // change.
    EXPECT_NEAR(position.y, 5.0f, 1e-3f);
}
