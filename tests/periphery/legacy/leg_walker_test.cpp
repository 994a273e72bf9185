/*
 * Walkers are driven over flat box floors, and their stepping is checked frame by frame.
 * BuildScene lays down the ground, camera and joystick before a test adds its walker through
 * AddWalker, which wires ray origins, feet, targets and sound. Moving the body shifts the ray
 * points, a foot too far from its point starts a step, and the feet in turn set the height of the
 * body target. The tests count frames exactly, so the order in which a frame moves the rays,
 * starts steps and ends them is part of what they pin down.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "periphery/legacy/robot_controller.h"
#include "periphery/legacy/spider_controller.h"
#include "core/player/leg_target2.h"
#include "core/world/layers.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "engine/log/log.h"
#include "engine/input/joystick.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "tests/support/game_fixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using gameplay::LegTarget2;
using gameplay::LegWalker;

// A walker at (0, 1, 0) over flat ground at y = 0, its four rays pointing down from the corners of a square of
// side 1 (in ring order), with a camera looking along +z. Frames of 0.025 s: a step of speed 10 takes four.
class LegWalkerScene : public testsupport::GameFixture {
protected:
    // Progress per frame is speed times frame length: 10 * 0.025 = 0.25.
    static constexpr double kFrame = 0.025;
    // Consecutive entries are neighbours and the last one closes the ring, so leg 3 lies between
    // legs 2 and 0. The stepping test relies on this order.
    static constexpr std::array<Vector3, 4> kCorners{{{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}}};

    LegWalkerScene() { Eng().AddSystem(std::make_unique<engine::PhysicsSystem>()); }

    // The height given is that of the surface, not of the centre. The box is 1 high, so top = 0
    // puts its centre at -0.5 and top = -1 puts it at -1.5.
    static SceneObject* Floor(const std::string& name, float top, int layer) {
        SceneObject* floor = SceneObject::Create(name);
        floor->SetLayer(layer);
        floor->GetTransform().SetPosition({0, top - 0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});
        return floor;
    }

    // Use it inside the callback given to BuildScene. The walker's fields are filled after
    // AddComponent, and the tests may still change them, such as the legs or the excluded layers,
    // before the build ends.
    template <typename Walker>
    Walker* AddWalker(const std::string& name = "Walker") {
        SceneObject* body = SceneObject::Create(name);
        body->GetTransform().SetPosition({0, 1, 0});
        auto* walker = body->AddComponent<Walker>();
        // The plane is a separate root object, not a child of the body, so moving the body alone
        // leaves the ray origins where they are until the walker brings the plane along.
        SceneObject* plane = SceneObject::Create(name + "Rays");
        plane->GetTransform().SetPosition({0, 1, 0});
        walker->RaycastsPlane = plane;
        for (int i = 0; i < 4; ++i) {
            SceneObject* origin = SceneObject::Create("Origin" + std::to_string(i), plane);
            origin->GetTransform().SetLocalPosition(kCorners[i]);
            // A pitch of 90 degrees turns the forward axis straight down, the direction in which
            // the ray is cast.
            origin->GetTransform().SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
            // Feet have no parent either. A planted foot must stay in the world while the body
            // moves, otherwise its distance to the ray point would never grow.
            auto* foot = SceneObject::Create("Foot" + std::to_string(i))->AddComponent<LegTarget2>();
            walker->legs.push_back({origin, foot, std::nullopt});
        }
        walker->MovementTarget = SceneObject::Create(name + "Target");
        walker->ForwardWorld = SceneObject::Create(name + "Forward");
        walker->initHeight = 0.75f;
        walker->legAudioclip = "Step";
        walker->audioS = body->AddComponent<engine::AudioSource>();
        return walker;
    }

    // The extra callback runs last, so it can look up the joystick made here. The test for an
    // empty one is needed because calling an empty std::function throws.
    void BuildScene(std::function<void()> extra = {}) {
        Build([this, extra] {
            Floor("Ground", 0, gameplay::Layers::Ground);
            SceneObject* camera = SceneObject::Create("Camera");
            camera->SetTag(std::string(engine::Camera::kMainCameraTag));
            camera->AddComponent<engine::Camera>();
            SceneObject::Create("Joystick")->AddComponent<engine::Joystick>();
            if (extra) extra();
        });
    }

    // Returns a copy, so a position taken before a step stays unchanged while the foot moves on.
    static Vector3 Foot(const LegWalker& walker, int i) { return walker.legs[i].target2->position; }
    static void ExpectNear(const Vector3& actual, const Vector3& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }
};

TEST_F(LegWalkerScene, StandingStillPlantsEveryFootAndHoldsTheBodyTargetAtItsHeightOverTheFeet) {
    gameplay::RobotController* walker = nullptr;
    BuildScene([&] { walker = AddWalker<gameplay::RobotController>(); });
    Frames(10, kFrame);

    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(walker->IsStepping(i)) << "leg " << i;
        // Each origin is at body height 1 plus its corner, and the ray falls by 1 to the ground,
        // so the foot ends at y = 0 under its corner.
        ExpectNear(Foot(*walker, i), Vector3(0, 1, 0) + kCorners[i] + Vector3(0, -1, 0));
    }
    // Planting the feet for the first time is not a step and makes no sound.
    EXPECT_EQ(walker->audioS->OneShotCount(), 0u);
    // The feet average y = 0, and initHeight adds 0.75.
    ExpectNear(walker->MovementTarget->GetTransform().Position(), {0, 0.75f, 0});
    EXPECT_FLOAT_EQ(walker->heightAboveGround, 0.75f);
}

TEST_F(LegWalkerScene, ALegFarFromItsRayPointStepsInATenthOfASecondUnlessBothNeighboursAreStepping) {
    gameplay::RobotController* walker = nullptr;
    BuildScene([&] { walker = AddWalker<gameplay::RobotController>(); });
    Frames(2, kFrame);

    // The rays plane follows the body at the end of each frame, so the legs see a move one frame later. Half a
    // unit is not too far.
    walker->GetTransform().SetPosition({0.5f, 1, 0});
    Frames(2, kFrame);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(walker->IsStepping(i)) << "leg " << i;

    // 0.6 is: legs 0, 1 and 2 start in ring order; leg 3 then has both neighbours lifted and waits.
    walker->GetTransform().SetPosition({0.6f, 1, 0});
    // Taken while the foot is still planted, as the start from which the arc is measured.
    const Vector3 from = Foot(*walker, 0);
    // The first frame brings the rays plane along; the second starts the steps and already takes
    // them to a progress of 0.25.
    Frames(2, kFrame);
    EXPECT_TRUE(walker->IsStepping(0));
    EXPECT_TRUE(walker->IsStepping(1));
    EXPECT_TRUE(walker->IsStepping(2));
    EXPECT_FALSE(walker->IsStepping(3));
    // One sound for each step started, so the waiting leg adds none.
    EXPECT_EQ(walker->audioS->OneShotCount(), 3u);
    EXPECT_FLOAT_EQ(walker->audioS->volume, 0.1f);

    Frames(1, kFrame);  // half-way: half the distance along, the full arc up
    // At a progress of 0.5 the foot has covered half of 0.6 and stands at the top of an arc 0.1
    // high.
    ExpectNear(Foot(*walker, 0), from + Vector3(0.3f, 0.1f, 0));
    Frames(2, kFrame);  // a tenth of a second in: landed on the new point
    ExpectNear(Foot(*walker, 0), from + Vector3(0.6f, 0, 0));

    Frames(1, kFrame);  // the steps end after this frame's handlers, so leg 3 still waits
    EXPECT_FALSE(walker->IsStepping(0));
    EXPECT_FALSE(walker->IsStepping(3));
    Frames(1, kFrame);
    EXPECT_TRUE(walker->IsStepping(3));
    // Leg 3 is at 0.25 here and needs three more frames to land and one to end its step, so six
    // leave room to spare.
    Frames(6, kFrame);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(walker->IsStepping(i)) << "leg " << i;
        ExpectNear(Foot(*walker, i), Vector3(0.6f, 0, 0) + kCorners[i]);
    }
}

TEST_F(LegWalkerScene, AStepWhoseLastFrameOvershootsLandsOnItsPointNotAboveIt) {
    gameplay::RobotController* walker = nullptr;
    BuildScene([&] { walker = AddWalker<gameplay::RobotController>(); });
    Frames(2, kFrame);
    walker->GetTransform().SetPosition({0.6f, 1, 0});
    Frames(2, kFrame);
    ASSERT_TRUE(walker->IsStepping(0));
    // The 0.25 comes from the starting frame of 0.025 s, and each longer frame adds 0.3. Without a
    // clamp, 1.15 would carry the foot 0.69 along instead of 0.6.
    Frames(4, 0.03);  // progress 0.25, 0.55, 0.85, 1.15
    ExpectNear(Foot(*walker, 0), Vector3(0.6f, 0, 0) + kCorners[0]);
}

TEST_F(LegWalkerScene, TheJoystickMovesTheBodyTargetAlongTheSteeringAxes) {
    gameplay::RobotController* walker = nullptr;
    engine::Joystick* stick = nullptr;
    BuildScene([&] {
        walker = AddWalker<gameplay::RobotController>();
        // The walker is given no joystick by the test; this lookup only fetches the one BuildScene
        // made, so that its axes can be set.
        stick = engine::FindObjectOfType<engine::Joystick>(true);
    });
    stick->SetAxes(0, 1);
    Frames(1, kFrame);
    EXPECT_EQ(walker->inputMovement, Vector3(0, 0, 1));
    // The camera looks along +z, so pushing the stick up adds one unit in z to the resting target.
    ExpectNear(walker->MovementTarget->GetTransform().Position(), {0, 0.75f, 1});
}

TEST_F(LegWalkerScene, ASecondRobotControllerRemovesItselfWhenItWakes) {
    gameplay::RobotController* first = nullptr;
    gameplay::RobotController* second = nullptr;
    BuildScene([&] {
        first = AddWalker<gameplay::RobotController>("First");
        second = AddWalker<gameplay::RobotController>("Second");
    });
    EXPECT_EQ(gameplay::RobotController::Instance(), first);
    // Checked straight after the build, before any frame, because the duplicate gives way on
    // waking and the first one stays the instance.
    EXPECT_TRUE(second->IsDestroyed());
}

TEST_F(LegWalkerScene, ASpiderControllerWalksFromItsStartAndItsRaysSkipTheExcludedLayers) {
    gameplay::SpiderController* walker = nullptr;
    BuildScene([&] {
        Floor("Below", -1, gameplay::Layers::Default);
        walker = AddWalker<gameplay::SpiderController>();
        // The upper floor is on an excluded layer, so the rays pass through it to the one at -1. A
        // layer name that does not exist is tolerated beside a valid one.
        walker->excludedLayerNames = {"Ground", "NoSuchLayer"};
    });
    EXPECT_EQ(gameplay::SpiderController::Instance(), walker);
    Frames(2, kFrame);
    EXPECT_TRUE(walker->enableMovement);
    EXPECT_FLOAT_EQ(Foot(*walker, 0).y, -1.0f);
    // The feet stand at -1 and initHeight is 0.75, which gives -0.25.
    ExpectNear(walker->MovementTarget->GetTransform().Position(), {0, -0.25f, 0});

    walker->enableMovement = false;
    // Three units are far beyond the distance that normally starts a step, so only the
    // switched-off movement can explain that nothing reacts.
    walker->GetTransform().SetPosition({3, 1, 0});
    Frames(2, kFrame);
    ExpectNear(walker->MovementTarget->GetTransform().Position(), {0, -0.25f, 0});
    EXPECT_FALSE(walker->IsStepping(0));
}

TEST_F(LegWalkerScene, AWalkerWithoutLegsReportsOnceAndStandsStill) {
    gameplay::RobotController* walker = nullptr;
    BuildScene([&] {
        walker = AddWalker<gameplay::RobotController>();
        walker->legs.clear();
    });
    // Capturing starts after the build, so the count covers just the three frames: one report, not
    // one per frame.
    engine::LogCapture capture;
    Frames(3, kFrame);
    EXPECT_EQ(capture->Messages(engine::LogLevel::Error).size(), 1u);
    // With no feet to average, the target is left at the origin, where it was created.
    ExpectNear(walker->MovementTarget->GetTransform().Position(), {0, 0, 0});
}

}  // namespace
