/*
 * Steps a PhysicsWorld and checks what bodies, spring joints and bad input do. A test builds its
 * own world, adds bodies, attaches colliders or joints to them, advances time and then reads
 * poses, velocities or ray hits. Colliders are given in world coordinates even when they belong to
 * a body, and follow the body from there, which is why a body and its collider are often created
 * at the same position. The error tests start a log capture before the calls they provoke and
 * check both the message and the state left behind.
 */
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "tests/engine/physics/physics_test_helpers.h"

namespace {

using namespace engine;
using namespace physicstest;

TEST(PhysicsWorldBodies, BoxSettlesOnTheGroundUnderGravity) {
    PhysicsWorld world;
    AddGround(world);
    const BodyId box = AddBodyAt(world, {0, 2, 0});
    world.AddCollider(OnBody(BoxAt({0, 2, 0}), box));

    StepFor(world, 3.0f);

    // The box has a half height of 0.5, so its centre rests 0.5 above a ground at 0. The fall of
    // 1.5 takes about 0.55 s, which leaves the rest of the 3 s for the contacts to calm down.
    const BodyPose pose = world.GetBodyPose(box);
    EXPECT_NEAR(pose.position.y, 0.5f, 0.02f);
    EXPECT_NEAR(pose.position.x, 0.0f, 1e-3f);
    EXPECT_NEAR(pose.position.z, 0.0f, 1e-3f);
    EXPECT_LT(Quaternion::Angle(pose.rotation, Quaternion::Identity()), 0.5f);
    EXPECT_LT(world.LinearVelocity(box).Magnitude(), 0.05f);
}

TEST(PhysicsWorldBodies, SameInputsGiveTheSameResultsBitForBit) {
    // Builds and runs the same scene from scratch. The noise blocks live until the lambda returns,
    // so the world is allocated and stepped with them in place; anything ordered by address rather
    // than by id could then differ between the runs.
    auto run = [](int padding) {
        std::vector<std::unique_ptr<int[]>> noise;  // shifts the heap so that addresses differ between runs
        for (int i = 0; i < padding; ++i) noise.push_back(std::make_unique<int[]>(97));
        auto world = std::make_unique<PhysicsWorld>();
        AddGround(*world);
        std::vector<BodyId> bodies;
        for (int i = 0; i < 12; ++i) {
            // Bodies start 1.1 apart in height, so shapes of size 1 do not overlap at first, and
            // the x offsets of 0, 0.3 and 0.6 make them land off centre on one another.
            const Vector3 position{0.3f * static_cast<float>(i % 3), 1.0f + 1.1f * static_cast<float>(i), 0.2f};
            bodies.push_back(AddBodyAt(*world, position));
            world->AddCollider(OnBody(i % 2 ? BoxAt(position) : SphereAt(position), bodies.back()));
        }
        StepFor(*world, 2.0f);
        std::vector<BodyPose> poses;
        for (BodyId body : bodies) poses.push_back(world->GetBodyPose(body));
        return poses;
    };
    const std::vector<BodyPose> first = run(0);
    const std::vector<BodyPose> second = run(333);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].position, second[i].position) << i;
        EXPECT_EQ(first[i].rotation, second[i].rotation) << i;
    }
}

TEST(PhysicsWorldBodies, FallsFreelyWithTheWorldGravity) {
    PhysicsWorld world;
    world.SetGravity({0, -10, 0});
    const BodyId body = AddBodyAt(world, {0, 100, 0});
    world.Step(0.5f);
    // Semi-implicit Euler: the velocity is updated first, then the position.
    EXPECT_NEAR(world.LinearVelocity(body).y, -5.0f, 1e-4f);
    // One step of 0.5 s gives a velocity of -10 * 0.5 = -5 and a height of 100 - 5 * 0.5 = 97.5.
    // Moving the position first would leave it at 100, and splitting the step into smaller ones
    // would end nearer the exact 98.75.
    EXPECT_NEAR(world.GetBodyPose(body).position.y, 97.5f, 1e-3f);

    // Switching gravity off stops further acceleration but keeps the speed already gained.
    world.SetUseGravity(body, false);
    world.Step(0.5f);
    EXPECT_NEAR(world.LinearVelocity(body).y, -5.0f, 1e-4f);
}

TEST(PhysicsWorldBodies, ForceModesChangeTheVelocityByTheirRules) {
    struct Case {
        ForceMode mode;
        float expected;  // velocity after one 0.02 s step of (4, 0, 0) on a 2 kg body
    };
    // With a step of 0.02 these are 0.04, 0.08, 2 and 4. Force and Impulse are divided by the
    // mass; Force and Acceleration are multiplied by the step length.
    const Case cases[] = {
        {ForceMode::Force, 4.0f / 2.0f * kStep},
        {ForceMode::Acceleration, 4.0f * kStep},
        {ForceMode::Impulse, 4.0f / 2.0f},
        {ForceMode::VelocityChange, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        PhysicsWorld world;
        RigidBodySettings settings;
        settings.mass = 2.0f;
        settings.useGravity = false;
        const BodyId body = world.AddBody(settings);
        world.AddForce(body, {4, 0, 0}, c.mode);
        world.Step(kStep);
        EXPECT_NEAR(world.LinearVelocity(body).x, c.expected, 1e-5f);
        world.Step(kStep);  // nothing carries over into the next step
        EXPECT_NEAR(world.LinearVelocity(body).x, c.expected, 1e-5f);
    }
}

TEST(PhysicsWorldBodies, ConstantForceActsInEveryStepUntilChanged) {
    PhysicsWorld world;
    RigidBodySettings settings;
    settings.mass = 3.0f;
    settings.position = {0, 10, 0};
    const BodyId body = world.AddBody(settings);
    world.SetConstantForce(body, {0, 3.0f * 9.81f, 0});  // holds the body against gravity

    StepFor(world, 1.0f);
    EXPECT_NEAR(world.GetBodyPose(body).position.y, 10.0f, 1e-3f);

    world.SetConstantForce(body, {0, 0, 0});
    // In 0.2 s the body drops about 0.2, enough to pass 9.9, so a zero force does end the earlier
    // one.
    StepFor(world, 0.2f);
    EXPECT_LT(world.GetBodyPose(body).position.y, 9.9f);
}

TEST(PhysicsWorldBodies, DragScalesTheVelocityEachStep) {
    PhysicsWorld world;
    RigidBodySettings settings;
    settings.useGravity = false;
    settings.drag = 5.0f;
    const BodyId body = world.AddBody(settings);
    world.SetLinearVelocity(body, {10, 0, 0});

    world.Step(kStep);
    // The factor is 1 / (1 + drag * step) = 1 / (1 + 5 * 0.02), giving about 9.091 and then 8.264.
    // A plain 1 - drag * step would give 9.0, well outside the tolerance.
    EXPECT_NEAR(world.LinearVelocity(body).x, 10.0f / 1.1f, 1e-3f);
    world.Step(kStep);
    EXPECT_NEAR(world.LinearVelocity(body).x, 10.0f / (1.1f * 1.1f), 1e-3f);
}

TEST(PhysicsWorldBodies, KinematicBodyMovesOnlyByPoseWritesAndPushesDynamicBodies) {
    PhysicsWorld world;
    RigidBodySettings pusherSettings;
    pusherSettings.isKinematic = true;
    const BodyId pusher = world.AddBody(pusherSettings);
    world.AddCollider(OnBody(BoxAt({0, 0, 0}), pusher));
    const BodyId ball = AddBodyAt(world, {1.2f, 0, 0}, false);
    world.AddCollider(OnBody(SphereAt({1.2f, 0, 0}), ball));

    // A kinematic body ignores forces; otherwise this would lift it during the step and the y
    // check below would fail.
    world.AddForce(pusher, {0, 100, 0}, ForceMode::VelocityChange);
    for (int i = 1; i <= 20; ++i) {
        // Computed from i rather than added up, so the last pose is 0.05 * 20 = 1. Moving 0.05 per
        // 0.02 s is a speed of 2.5, and the contact has to pass on enough of it for the ball to
        // exceed 1.
        world.SetBodyPose(pusher, {0.05f * static_cast<float>(i), 0, 0}, Quaternion::Identity());
        world.Step(kStep);
    }

    const BodyPose pusherPose = world.GetBodyPose(pusher);
    EXPECT_FLOAT_EQ(pusherPose.position.x, 1.0f);
    EXPECT_FLOAT_EQ(pusherPose.position.y, 0.0f);  // no gravity, no force
    // The pusher's face ends at 1.5, so a ball of radius 0.5 pushed ahead of it is near 2 or
    // beyond; 1.9 leaves room for slight penetration.
    EXPECT_GT(world.GetBodyPose(ball).position.x, 1.9f);
    EXPECT_GT(world.LinearVelocity(ball).x, 1.0f);
}

TEST(PhysicsWorldBodies, FrozenRotationKeepsATiltedBoxFromTipping) {
    // The unfrozen run is the control: it shows that this drop does tip the box, so the frozen
    // result really comes from the freeze.
    for (const bool frozen : {false, true}) {
        SCOPED_TRACE(frozen);
        PhysicsWorld world;
        AddGround(world);
        RigidBodySettings settings;
        settings.position = {0, 1.5f, 0};
        settings.rotation = Quaternion::AngleAxis(30.0f, {0, 0, 1});
        if (frozen) settings.freezeRotation = {true, true, true};
        const BodyId box = world.AddBody(settings);
        ColliderSettings collider = OnBody(BoxAt(settings.position), box);
        // The collider's rotation is in world space too. Left at identity, the shape would sit
        // upright on a tilted body and have nothing to fall flat from.
        collider.rotation = settings.rotation;
        world.AddCollider(collider);

        StepFor(world, 3.0f);

        const float turned = Quaternion::Angle(world.GetBodyPose(box).rotation, settings.rotation);
        if (frozen) {
            EXPECT_LT(turned, 0.01f);
        } else {
            EXPECT_GT(turned, 20.0f);  // it fell flat on a face
        }
    }
}

TEST(PhysicsWorldBodies, CollidersOfABodyFollowItsPoseAndMotion) {
    PhysicsWorld world;
    const BodyId body = AddBodyAt(world, {0, 0, 0}, false);
    const ColliderId right = world.AddCollider(OnBody(BoxAt({1, 0, 0}, {0.25f, 0.25f, 0.25f}), body));
    const ColliderId left = world.AddCollider(OnBody(BoxAt({-1, 0, 0}, {0.25f, 0.25f, 0.25f}), body));

    // A quarter turn about up takes the body's +x onto world -z.
    world.SetBodyPose(body, {5, 0, 0}, Quaternion::AngleAxis(90.0f, {0, 1, 0}));
    auto hitBelow = [&](Vector3 point) {
        const auto hit = world.Raycast(point + Vector3{0, 5, 0}, {0, -1, 0}, 10.0f);
        return hit ? hit->collider : ColliderId::None;
    };
    EXPECT_EQ(hitBelow({5, 0, -1}), right);
    EXPECT_EQ(hitBelow({5, 0, 1}), left);

    world.SetLinearVelocity(body, {2, 0, 0});
    // 2 * 0.5 moves the body by 1 to x = 6. The boxes reach only 0.25 to each side, so their old
    // places are empty afterwards.
    world.Step(0.5f);
    EXPECT_EQ(hitBelow({6, 0, -1}), right);
    EXPECT_EQ(hitBelow({6, 0, 1}), left);
    EXPECT_EQ(hitBelow({5, 0, 1}), ColliderId::None);
}

TEST(PhysicsWorldBodies, RemovingABodyLeavesItsCollidersInPlaceAsStaticOnes) {
    PhysicsWorld world;
    const BodyId body = AddBodyAt(world, {0, 0, 0}, false);
    const ColliderId platform = world.AddCollider(OnBody(BoxAt({0, 0, 0}, {2, 0.5f, 2}), body));
    world.SetBodyPose(body, {0, 3, 0}, Quaternion::Identity());

    // The body was moved to y = 3 first, so the collider has to keep the pose it followed to, not
    // the one it was added with. Its top is then at 3 + 0.5 = 3.5.
    world.RemoveBody(body);
    EXPECT_FALSE(world.HasBody(body));
    EXPECT_EQ(world.ColliderBody(platform), BodyId::None);

    const BodyId box = AddBodyAt(world, {0, 5, 0});
    world.AddCollider(OnBody(BoxAt({0, 5, 0}), box));
    StepFor(world, 2.0f);
    EXPECT_NEAR(world.GetBodyPose(box).position.y, 4.0f, 0.02f);  // resting on the platform top at 3.5
}

TEST(PhysicsWorldBodies, ColliderMovedOntoABodyKeepsItsWorldPose) {
    PhysicsWorld world;
    const ColliderId box = world.AddCollider(BoxAt({3, 0, 0}));
    const BodyId body = AddBodyAt(world, {1, 0, 0}, false);
    // Attaching fixes the offset from the poses at this moment, 3 - 1 = 2 along x. Moving the body
    // to z = 4 then puts the box at (3, 0, 4).
    world.SetColliderBody(box, body);
    EXPECT_EQ(world.ColliderBody(box), body);
    ASSERT_TRUE(world.Raycast({3, 5, 0}, {0, -1, 0}, 10.0f).has_value());

    world.SetBodyPose(body, {1, 0, 4}, Quaternion::Identity());
    const auto hit = world.Raycast({3, 5, 4}, {0, -1, 0}, 10.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, box);
}

TEST(PhysicsWorldSpringJoint, PullsABodyBackToItsAnchorInTheWorld) {
    PhysicsWorld world;
    const BodyId body = AddBodyAt(world, {0, 0, 0}, false);
    world.AddCollider(OnBody(SphereAt({0, 0, 0}), body));
    SpringJointSettings settings;
    settings.body = body;
    settings.spring = 50.0f;
    settings.damper = 5.0f;
    // No connectedBody is set, so the other end is a point in the world. It is derived from the
    // body's pose during this call, so the body must already stand at its rest position.
    const SpringJointId joint = world.AddSpringJoint(settings);
    ASSERT_NE(joint, SpringJointId::None);
    EXPECT_EQ(world.GetSpringJoint(joint)->connectedAnchor, Vector3(0, 0, 0));  // from the pose on creation

    world.SetBodyPose(body, {2, 0, 0}, Quaternion::Identity());
    world.Step(kStep);
    EXPECT_LT(world.LinearVelocity(body).x, 0.0f);  // pulled towards the anchor at once
    StepFor(world, 5.0f);
    EXPECT_NEAR(world.GetBodyPose(body).position.x, 0.0f, 0.05f);
    EXPECT_LT(world.LinearVelocity(body).Magnitude(), 0.1f);
}

TEST(PhysicsWorldSpringJoint, BetweenTwoBodiesActsOnlyOutsideItsDistanceRange) {
    struct Case {
        float startDistance;
        float initialSpeedSign;  // of the second body: -1 pulled in, +1 pushed out, 0 left alone
    };
    const Case cases[] = {{3.0f, -1.0f}, {0.5f, 1.0f}, {1.5f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startDistance);
        PhysicsWorld world;
        const BodyId a = AddBodyAt(world, {0, 0, 0}, false);
        const BodyId b = AddBodyAt(world, {c.startDistance, 0, 0}, false);
        SpringJointSettings settings;
        settings.body = a;
        settings.connectedBody = b;
        // Left on, this would derive the connected anchor from the starting poses, as the next
        // test shows, and the two ends would begin together whatever startDistance is.
        settings.autoConfigureConnectedAnchor = false;
        settings.spring = 100.0f;
        settings.damper = 10.0f;
        settings.minDistance = 1.0f;
        settings.maxDistance = 2.0f;
        world.AddSpringJoint(settings);

        world.Step(kStep);
        const float speed = world.LinearVelocity(b).x;
        // Reduces the speed to its sign. The 1.5 case demands exactly 0, so a joint inside its
        // range must not add even a tiny force.
        EXPECT_EQ(speed > 0.0f ? 1.0f : (speed < 0.0f ? -1.0f : 0.0f), c.initialSpeedSign);
        EXPECT_FLOAT_EQ(world.LinearVelocity(a).x, -speed);  // equal and opposite forces
        StepFor(world, 5.0f);

        // Inside the range nothing acts, so the bodies may drift anywhere between the limits.
        const float ax = world.GetBodyPose(a).position.x;
        const float bx = world.GetBodyPose(b).position.x;
        EXPECT_GE(bx - ax, 0.95f);
        EXPECT_LE(bx - ax, 2.05f);
        // Equal masses and opposite forces keep the midpoint still: from 0 and 3 it stays at 1.5.
        EXPECT_NEAR((ax + bx) / 2.0f, c.startDistance / 2.0f, 1e-3f);
    }
}

TEST(PhysicsWorldSpringJoint, GoesWithEitherOfItsBodies) {
    PhysicsWorld world;
    const BodyId a = AddBodyAt(world, {0, 0, 0});
    const BodyId b = AddBodyAt(world, {1, 0, 0});
    SpringJointSettings settings;
    settings.body = a;
    settings.connectedBody = b;
    const SpringJointId joint = world.AddSpringJoint(settings);
    // The connected anchor is in b's own space: a's position 0 seen from b at 1 is -1.
    EXPECT_EQ(world.GetSpringJoint(joint)->connectedAnchor, Vector3(-1, 0, 0));

    // Removing the connected body must take the joint along, so no joint is left holding the id of
    // a removed body.
    world.RemoveBody(b);
    EXPECT_FALSE(world.HasSpringJoint(joint));
    world.Step(kStep);  // and the step does not reach for it
}

TEST(PhysicsWorldErrors, MisuseIsLoggedAndIgnored) {
    LogCapture capture;
    PhysicsWorld world;
    const ColliderId box = world.AddCollider(BoxAt({0, 0, 0}));

    world.SetColliderPose(ColliderId{99}, {1, 0, 0}, Quaternion::Identity(), {1, 1, 1});
    EXPECT_TRUE(capture->Contains("PhysicsWorld: SetColliderPose on unknown collider 99"));
    world.RemoveCollider(box);
    // The second removal is the misuse. The id in the message shows that the first collider of a
    // world gets 1, and a removed id reads as disabled.
    world.RemoveCollider(box);
    EXPECT_TRUE(capture->Contains("PhysicsWorld: RemoveCollider on unknown collider 1"));
    EXPECT_FALSE(world.IsColliderEnabled(box));

    EXPECT_TRUE(world.Step(0.0f).empty());
    EXPECT_TRUE(capture->Contains("PhysicsWorld: Step needs a positive time step, got 0"));

    RigidBodySettings weightless;
    weightless.mass = -1.0f;
    // A bad mass is replaced, not refused: the body is created with mass 1. The non-finite pose
    // below is dropped whole instead, and the old pose stays.
    const BodyId body = world.AddBody(weightless);
    EXPECT_TRUE(capture->Contains("PhysicsWorld: AddBody: mass must be a finite number > 0, got -1; using 1"));
    EXPECT_EQ(world.Mass(body), 1.0f);

    world.SetBodyPose(body, {std::nanf(""), 0, 0}, Quaternion::Identity());
    EXPECT_TRUE(capture->Contains("PhysicsWorld: SetBodyPose ignored: the pose must be finite"));
    EXPECT_EQ(world.GetBodyPose(body).position, Vector3(0, 0, 0));

    ColliderSettings badLayer = BoxAt({0, 0, 0});
    // Layers select bits of a 32-bit mask, so 31 is the highest, and 40 is clamped to it.
    badLayer.layer = 40;
    EXPECT_EQ(world.ColliderLayer(world.AddCollider(badLayer)), 31);
    EXPECT_TRUE(capture->Contains("PhysicsWorld: AddCollider: layer 40 is outside 0..31; using 31"));

    SpringJointSettings selfJoint;
    selfJoint.body = body;
    selfJoint.connectedBody = body;
    EXPECT_EQ(world.AddSpringJoint(selfJoint), SpringJointId::None);
    EXPECT_TRUE(capture->Contains("PhysicsWorld: AddSpringJoint: a spring joint needs two different bodies"));
}

TEST(PhysicsWorldErrors, BrokenMeshTrianglesAreLeftOutAndTheRestStillWorks) {
    LogCapture capture;
    PhysicsWorld world;
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->vertices = {{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}};
    // Seven indices make two full triangles with one index over. The second triangle names vertex
    // 7 in a mesh of three vertices, so only 0, 2, 1 is left, and the ray at x = z = 0 falls
    // inside it.
    mesh->indices = {0, 2, 1, 0, 7, 1, 2};  // one good triangle, one with a missing vertex, one incomplete
    ColliderSettings settings;
    settings.shape = MeshShape{mesh};
    const ColliderId floor = world.AddCollider(settings);

    EXPECT_TRUE(capture->Contains("PhysicsWorld: mesh index count 7 is not a multiple of 3; the incomplete triangle is left out"));
    EXPECT_TRUE(capture->Contains("PhysicsWorld: 1 mesh triangles refer to missing or non-finite vertices and are left out"));
    const auto hit = world.Raycast({0, 1, 0}, {0, -1, 0}, 5.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, floor);

    ColliderSettings empty;
    empty.shape = MeshShape{};
    const ColliderId nothing = world.AddCollider(empty);
    EXPECT_TRUE(capture->Contains("PhysicsWorld: mesh collider without mesh data; it touches nothing"));
    // A mesh collider without data still gets a valid id, and the step after it has to cope with
    // the empty shape.
    EXPECT_TRUE(world.HasCollider(nothing));
    world.Step(kStep);
}

}  // namespace
