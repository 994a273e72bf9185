/*
 * Places one mover at a time in a small scene, feeds it key, stick or target input, and compares
 * where it ends up with a hand-worked result. Steps advances 0.02 s each, so 50 steps make one
 * second and a speed can be read straight off the distance. Input stays in force until it is
 * released or set again, so tests with several phases change it between runs. Log captures are
 * mostly opened just before the calls under test, which keeps set-up messages out of the
 * comparison.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "periphery/movers/character_movement.h"
#include "periphery/movers/minion.h"
#include "periphery/movers/movement_controller.h"
#include "periphery/movers/runner_movement.h"
#include "periphery/movers/runner_path_limiter.h"
#include "periphery/movers/simply_controls.h"
#include "periphery/movers/transform_follower.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/navigation/spline_path.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "tests/support/spider_fixture.h"

namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

// Each mover placed on its own in a small scene, run through the engine's frames (one physics step each).
class TemplateMovers : public spidertest::SpiderFixture {
protected:
    static void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }
    static Vector3 At(const engine::Component* c) { return c->GetTransform().Position(); }
};

TEST_F(TemplateMovers, MovementControllerDrivesItsBodyAtTheUpgradeSpeedTimesItsFactorTwice) {
    playerData->playerData.moveSpeed->initialValue = 5;
    bmData->bmUpgradeData.turboSpeed->initialValue = 1;
    gameplay::MovementController* mover = nullptr;
    gameplay::MovementController* duplicate = nullptr;
    engine::Joystick* stick = nullptr;
    SceneObject* rotator = nullptr;
    Build([&] {
        AddGameManager();
        stick = AddJoystick();
        SceneObject* body = SceneObject::Create("Mover");
        body->AddComponent<engine::SphereCollider>();
        // Without this the body would fall, and the y part of the distance check would fail.
        body->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        mover = body->AddComponent<gameplay::MovementController>();
        mover->speedCoeff = 2;
        rotator = SceneObject::Create("Rotator", body);
        mover->m_Rotator = rotator;
        // A second controller in the scene gives way: it destroys itself and Instance stays with
        // the first.
        duplicate = SceneObject::Create("Second")->AddComponent<gameplay::MovementController>();
    });
    EXPECT_EQ(gameplay::MovementController::Instance(), mover);
    EXPECT_TRUE(duplicate->IsDestroyed());

    stick->SetAxes(1, 0);
    Steps(1);
    // (5 + 1) x 2 = 12: both upgrade values are added before the factor is applied.
    EXPECT_FLOAT_EQ(mover->maxSpeed, 12.0f);
    EXPECT_TRUE(mover->IsMoving());
    // Measured after the first step, so start-up does not count towards the distance.
    const Vector3 start = At(mover);
    Steps(50);
    // The factor is applied a second time when the body is driven: 12 x 2 = 24 units in one
    // second.
    ExpectNear(At(mover) - start, {24, 0, 0}, 0.05f);
    // The rotator turns gradually, so only a clear lean towards the stick is required, not an
    // exact heading.
    EXPECT_GT(rotator->GetTransform().Forward().x, 0.5f);  // turning towards +x

    mover->EnableMovement(false);
    stick->SetAxes(0, 0);
    Steps(1);
    EXPECT_FALSE(mover->IsMoving());
}

TEST_F(TemplateMovers, CharacterMovementFollowsTheAxesAlongThePathAndRefusesAMoveOutOfItsBand) {
    gameplay::CharacterMovement* runner = nullptr;
    Build([&] {
        SceneObject* path = SceneObject::Create("Path");
        runner = SceneObject::Create("Runner")->AddComponent<gameplay::CharacterMovement>();
        runner->pathMinionPlayer = path;
        runner->limitXMin = -3;
        runner->limitXMax = 3;
        runner->joysticSensitivityX = 15;
        runner->GetTransform().SetPosition({2.9f, 0, 0});
    });
    Keys().PressKey(KeyCode::D);
    Steps(1);  // 15 x 0.02 to the right would reach 3.2
    // 2.9 + 0.3 = 3.2 lies beyond the limit of 3. The move is dropped whole rather than cut off at
    // 3, and the reported speed is 0.
    ExpectNear(At(runner), {2.9f, 0, 0});
    EXPECT_FLOAT_EQ(runner->GetSpeedCharacter(), 0.0f);

    Keys().ReleaseKey(KeyCode::D);
    Keys().PressKey(KeyCode::W);
    Steps(1);
    ExpectNear(At(runner), {2.9f, 0, 0.1f});
    // The speed is the distance covered in this step, 0.1, not a rate per second.
    EXPECT_NEAR(runner->GetSpeedCharacter(), 0.1f, 1e-5f);
    ExpectNear(runner->GetTransform().Forward(), Vector3::Forward());
}

TEST_F(TemplateMovers, MinionKeepsToThePathBesideItsTargetFacingAlongIt) {
    gameplay::Minion* minion = nullptr;
    SceneObject* target = nullptr;
    Build([&] {
        auto* path = SceneObject::Create("Road")->AddComponent<engine::SplinePath>();
        // Two straight legs with a right-angled corner at (0, 0, 20): first along +z, then along
        // +x.
        path->points = {{0, 0, 0}, {0, 0, 20}, {20, 0, 20}};
        target = SceneObject::Create("Leader");
        target->GetTransform().SetPosition({4, 0, 7});
        minion = SceneObject::Create("Minion")->AddComponent<gameplay::Minion>();
        minion->path = path;
        minion->target = target;
    });
    Steps(1);
    // The nearest point on the first leg is 4 away; the second leg is 13 away. The minion is put
    // there within one step.
    ExpectNear(At(minion), {0, 0, 7});
    ExpectNear(minion->GetTransform().Forward(), Vector3::Forward());

    target->GetTransform().SetPosition({12, 0, 25});
    Steps(1);
    // Now the second leg is nearest, at distance 5, so the facing switches to +x with it.
    ExpectNear(At(minion), {12, 0, 20});
    ExpectNear(minion->GetTransform().Forward(), Vector3::Right());
    // This point is 10 from the road and counts as off it, while the target, 5 away, does not. The
    // limit lies between the two.
    EXPECT_TRUE(minion->ItsOutOfTheRoad(Vector3{12, 0, 30}));
    EXPECT_FALSE(minion->ItsOutOfTheRoad(target->GetTransform()));
}

TEST_F(TemplateMovers, TransformFollowerKeepsItsOffsetInEitherSpaceAndOnlyWarnsWithoutATarget) {
    gameplay::TransformFollower* follower = nullptr;
    SceneObject* target = nullptr;
    Build([&] {
        target = SceneObject::Create("Target");
        target->GetTransform().SetPosition({1, 2, 3});
        // A yaw of 90 degrees points the target's own +z along world +x, which makes the two
        // offset spaces give different results.
        target->GetTransform().SetEulerAngles({0, 90, 0});
        SceneObject* looked = SceneObject::Create("Looked");
        looked->GetTransform().SetPosition({3, 2, 10});
        follower = SceneObject::Create("Follower")->AddComponent<gameplay::TransformFollower>();
        follower->target = target;
        follower->targetLookAt = looked;
        follower->offsetPosition = {0, 0, 2};
    });
    Steps(1);
    // In the target's space the offset (0, 0, 2) becomes (2, 0, 0) in the world, so (1, 2, 3)
    // turns into (3, 2, 3). The looked-at object then lies straight ahead along +z.
    ExpectNear(At(follower), {3, 2, 3});
    ExpectNear(follower->GetTransform().Forward(), Vector3::Forward());

    follower->offsetPositionSpace = gameplay::TransformFollower::Space::World;
    follower->lookAt = false;
    Steps(1);
    // In world space the offset is added unrotated: 3 + 2 = 5 on z. With lookAt off, the follower
    // takes over the target's facing, +x.
    ExpectNear(At(follower), {1, 2, 5});
    ExpectNear(follower->GetTransform().Forward(), Vector3::Right());

    follower->target.Reset();
    engine::LogCapture capture;
    Steps(3);
    // The warning repeats in each of the three steps, and the follower stays where it was.
    EXPECT_EQ(capture->Messages(engine::LogLevel::Warning), (std::vector<std::string>(3, "Missing target ref !")));
    ExpectNear(At(follower), {1, 2, 5});
}

TEST_F(TemplateMovers, RunnerMovementSteersAlongThePathAndGoesOnlyForwardWhenItMayNotTurnBack) {
    gameplay::RunnerMovement* runner = nullptr;
    engine::Joystick* stick = nullptr;
    Build([&] {
        stick = AddJoystick();
        runner = SceneObject::Create("Runner")->AddComponent<gameplay::RunnerMovement>();
        runner->m_Tpath = SceneObject::Create("Path");
        runner->joystick = stick;
    });
    stick->SetAxes(1, 0);
    Steps(10);
    // 10 steps are 0.2 s, which at 5 units per second gives 1 unit. The logged directions below
    // are velocities, so they show the 5.
    ExpectNear(At(runner), {1, 0, 0});
    ExpectNear(runner->GetTransform().Forward(), Vector3::Right());
    engine::LogCapture capture;
    runner->DebugMovementInformations();
    EXPECT_EQ(capture->Messages(), (std::vector<std::string>{
                                       "Forward Direction = (0.00, 0.00, 0.00), Right Direction = (5.00, 0.00, 0.00)",
                                       "Next Direction = (5.00, 0.00, 0.00)"}));

    runner->canGoBackward = false;
    runner->lookAtDirection = false;
    // Straight back along the path. With canGoBackward off this input is discarded, so the
    // position must not change.
    stick->SetAxes(0, -1);
    Steps(10);
    ExpectNear(At(runner), {1, 0, 0});
}

TEST_F(TemplateMovers, SimplyControlsWalksFacesItsWayAndJumpsOffTheGround) {
    gameplay::SimplyControls* character = nullptr;
    Build([&] {
        // The box is 1 high and centred at -0.5, which puts its top at y 0, the height the
        // character must come back to.
        AddGround("Floor", {0, -0.5f, 0}, {40, 1, 40});
        character = SceneObject::Create("Character")->AddComponent<gameplay::SimplyControls>();
    });
    // The test adds no controller, so the component has to provide its own.
    ASSERT_TRUE(character->controller);
    Steps(2);
    EXPECT_TRUE(character->groundedPlayer);

    Keys().PressKey(KeyCode::D);
    Steps(50);
    EXPECT_NEAR(At(character).x, 2.0f, 0.05f);
    ExpectNear(character->GetTransform().Forward(), Vector3::Right());
    Keys().ReleaseKey(KeyCode::D);

    Keys().PressKey(KeyCode::Space);
    Steps(1);
    // Take-off speed is the root of 3 x 9.81, about 5.42, less one step of gravity, 0.196, leaving
    // about 5.23. One step at that speed lifts the character by about 0.105, hence the 0.1 below.
    EXPECT_NEAR(character->playerVelocity.y, std::sqrt(29.43f) - 9.81f * 0.02f, 1e-4f);
    EXPECT_GT(At(character).y, 0.1f);
    Keys().ReleaseKey(KeyCode::Space);
    // The flight lasts about 2 x 5.42 / 9.81 = 1.1 s, so two seconds are enough to land.
    Steps(100);
    EXPECT_TRUE(character->groundedPlayer);
    EXPECT_NEAR(At(character).y, 0.0f, 1e-4f);

    // Turning the sign of gravity round would put a negative number under the root. JumpSpeed
    // returns 0 instead and logs the error once for the two calls.
    character->gravityValue = 9.81f;
    engine::LogCapture capture;
    EXPECT_EQ(character->JumpSpeed(), 0.0f);
    EXPECT_EQ(character->JumpSpeed(), 0.0f);
    EXPECT_EQ(capture->Messages(engine::LogLevel::Error).size(), 1u);
}

TEST_F(TemplateMovers, RunnerPathLimiterLogsWhereItStandsInThePathsSpace) {
    engine::LogCapture capture;
    Build([&] {
        SceneObject* path = SceneObject::Create("Path");
        path->GetTransform().SetPosition({1, 0, 1});
        auto* probe = SceneObject::Create("Probe")->AddComponent<gameplay::RunnerPathLimiter>();
        probe->path = path;
        probe->GetTransform().SetPosition({3.5f, 1, 0});
    });
    Steps(1);
    // Probe minus path origin: (3.5 - 1, 1 - 0, 0 - 1).
    EXPECT_TRUE(capture->Contains("(2.50, 1.00, -1.00)"));
}

}  // namespace
