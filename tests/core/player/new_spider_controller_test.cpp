/*
 * Checks the spider's walking on floors, ramps and walls, from the angle and smoothing functions
 * and cast directions up to whole walks, falls and jumps. BuildSpider sets up a scene with a game
 * manager, the ground a test asks for and then the spider; keys or a joystick steer it, and Steps
 * advances it by 0.02 s at a time. In a step the casts around the body yield hits, their normals
 * are gathered into a surface normal, and the body turns and moves by it, or falls when nothing is
 * hit. Tests of the casts read the controller's fields directly, while the walking tests mostly
 * compare positions and directions.
 */
#include "core/player/new_spider_controller.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/leg_animator.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "tests/support/spider_fixture.h"

using namespace studio;
using namespace gameplay;

using engine::SceneObject;
using engine::Vector3;
namespace mathf = engine::mathf;

namespace {

// Enough for float rounding over a few steps. Checks that follow a smoothed value over many steps
// pass a wider tolerance of their own.
constexpr float kTolerance = 1e-4f;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

class SpiderControllerTest : public spidertest::SpiderFixture {
protected:
    // The spider at `position` beside a game manager; `layout` adds the ground.
    NewSpiderController* BuildSpider(const Vector3& position, const std::function<void()>& layout) {
        // Filled in by the callback, which Build has run by the time it returns. A further call
        // builds a new scene, so loops take a fresh pointer each time round.
        NewSpiderController* controller = nullptr;
        Build([&] {
            AddGameManager();
            layout();
            controller = AddSpider(position);
        });
        return controller;
    }
};

// Needs no scene, hence TEST without the fixture.
TEST(SpiderLocomotionMaths, DeltaAngleSmoothDampAndCastDirections) {
    struct AngleCase {
        float from, to, expected;
    };
    // The result is the shortest signed turn, wrapped into -180 to 180 with -180 itself excluded:
    // 350 to 10 is -340, which becomes 20, while a turn of -180 or 540 comes out as +180. Whole
    // turns drop out, so -720 to 45 is 45.
    for (const AngleCase& c : {AngleCase{350, 10, 20}, AngleCase{10, 350, -20}, AngleCase{0, 180, 180},
                               AngleCase{0, 540, 180}, AngleCase{0, -180, 180}, AngleCase{90, -270, 0},
                               AngleCase{-720, 45, 45}})
        EXPECT_NEAR(mathf::DeltaAngle(c.from, c.to), c.expected, kTolerance) << c.from << " -> " << c.to;

    // Acceleration towards 1 with the controller's smoothing, one 0.02 s step from rest, and a step that would
    // overshoot lands on the target.
    float velocity = 0;
    // SmoothDamp keeps its speed in velocity, passed by reference, so the variable is set back to
    // 0 before each of the later calls; otherwise one check would start with the speed of the
    // last.
    const float first = mathf::SmoothDamp(0.0f, 1.0f, velocity, 0.1f, 10000.0f, 0.02f);
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 0.1f);
    EXPECT_GT(velocity, 0.0f);
    velocity = 0;
    EXPECT_FLOAT_EQ(mathf::SmoothDamp(0.99999f, 1.0f, velocity, 0.04f, 10000.0f, 5.0f), 1.0f);
    // The heading's maximum speed caps a long turn.
    velocity = 0;
    // At 10 degrees per second, a step of 0.02 s covers at most 0.2 degrees, which fits within the
    // 0.3 allowed.
    EXPECT_NEAR(mathf::SmoothDamp(0.0f, 180.0f, velocity, 0.6f, 10.0f, 0.02f), 0.0f, 0.3f);

    const float s = std::sqrt(0.5f);
    // Half of the 45 degrees passed in below. The side casters' second direction leans by this
    // much from straight down as long as collapse is 0.
    const float s22 = std::sin(22.5f * mathf::Deg2Rad);
    const float c22 = std::cos(22.5f * mathf::Deg2Rad);
    struct DirectionCase {
        int k;
        float collapse;
        Vector3 first, second;
    };
    // Casters 1 and 2 look forward and back, 3 and 4 to the right and left, each pair mirrored.
    // For the side pair, collapse 1 lowers the first direction from level to 45 degrees down and
    // spreads the second from 22.5 to 45 degrees. Index 0 gives straight down for both, and 5,
    // past the last caster, gives zero vectors.
    for (const DirectionCase& c : {
             DirectionCase{1, 0, {0, -s, s}, {0, -s, -s}},
             DirectionCase{2, 0, {0, -s, -s}, {0, -s, s}},
             DirectionCase{3, 0, {1, 0, 0}, {-s22, -c22, 0}},
             DirectionCase{4, 0, {-1, 0, 0}, {s22, -c22, 0}},
             DirectionCase{3, 1, {s, -s, 0}, {-s, -s, 0}},
             DirectionCase{4, 1, {-s, -s, 0}, {s, -s, 0}},
             DirectionCase{0, 0, {0, -1, 0}, {0, -1, 0}},
             DirectionCase{5, 0, {0, 0, 0}, {0, 0, 0}},
         }) {
        SCOPED_TRACE("caster " + std::to_string(c.k) + ", collapse " + std::to_string(c.collapse));
        ExpectNear(NewSpiderController::SpiderRaycaster::GetRaycastDir1(c.k, 45, c.collapse), c.first);
        ExpectNear(NewSpiderController::SpiderRaycaster::GetRaycastDir2(c.k, 45, c.collapse), c.second);
    }
}

TEST_F(SpiderControllerTest, OnAFlatFloorOnlyTheFrontAndBackSecondCastsHit) {
    NewSpiderController* spider = BuildSpider({0, 0, 0}, [] { AddFloor(); });
    Steps(1);

    // The array counts from 0 while GetRaycastDir1 and GetRaycastDir2 number the casters from 1,
    // so casters[0] is caster 1, the front one.
    const auto& casters = spider->spiderCasters;
    for (int k : {0, 1}) {
        SCOPED_TRACE("caster " + std::to_string(k + 1));
        EXPECT_TRUE(casters[k].anyHit);
        // A distance of 0 marks a cast that hit nothing, so anyHit is true here through the second
        // cast alone.
        EXPECT_EQ(casters[k].firstHit.distance, 0.0f);
        EXPECT_GT(casters[k].secondaryHit.distance, 0.0f);
        ExpectNear(casters[k].secondaryHit.normal, Vector3::Up());
    }
    // The second casts start 0.75 along the first ones and cross the floor just in front of and behind the body.
    const float reach = 1.5f * std::sqrt(0.5f) - 1.0f;
    ExpectNear(casters[0].secondaryHit.point, {0, 0, reach});
    ExpectNear(casters[1].secondaryHit.point, {0, 0, -reach});
    EXPECT_FALSE(casters[2].anyHit);
    EXPECT_FALSE(casters[3].anyHit);

    EXPECT_TRUE(spider->isGrounded);
    // Four casters with two casts each give at most eight different normals, so the list has room
    // for all of them. How many entries count in a step is told by currentNormalIDs, not by the
    // size.
    ASSERT_EQ(spider->raycastCounters.size(), 8u);
    EXPECT_EQ(spider->currentNormalIDs, 1);
    // Front and back hits share the same normal, so they go into one entry counted twice instead
    // of two entries.
    EXPECT_EQ(spider->raycastCounters[0].count, 2);
    ExpectNear(spider->surfaceNormal, Vector3::Up());
    ExpectNear(spider->GetTransform().Position(), {0, 0, 0});

    // A counter left over from an earlier step never enters the normal.
    spider->raycastCounters[1] = {Vector3::Right(), 5};
    Steps(1);
    EXPECT_EQ(spider->currentNormalIDs, 1);
    ExpectNear(spider->surfaceNormal, Vector3::Up());
    ExpectNear(spider->GetTransform().Position(), {0, 0, 0});
    ExpectNear(spider->GetTransform().Up(), Vector3::Up());
}

TEST_F(SpiderControllerTest, SingleHitAboveTheOriginMovesNothing) {
    // A small step that only the front second cast reaches, 0.2 above the body's origin.
    NewSpiderController* spider =
        BuildSpider({0, 0, 0}, [] { AddGround("Step", {0, 0.175f, 0.26f}, {0.2f, 0.05f, 0.2f}); });
    // The front second cast meets the floor at z = 0.061, and coming down at 45 degrees it is at
    // 0.061 + 0.2 = 0.261 when 0.2 high. That is the middle of the step, whose top is at 0.175 +
    // 0.025 = 0.2.
    Steps(1);
    EXPECT_EQ(spider->currentNormalIDs, 1);
    EXPECT_NEAR(spider->lowestLocal.y, 0.2f, 1e-3f);
    // A huge negative number is still there because the one hit went into lowestLocal alone. Code
    // that uses both ends has to allow for this, or the body would be thrown far off.
    EXPECT_LT(spider->highestLocal.y, -1e30f);
    EXPECT_TRUE(spider->isGrounded);
    ExpectNear(spider->GetTransform().Position(), {0, 0, 0});
}

TEST_F(SpiderControllerTest, KeyboardTurnsInPlaceUnlessShiftIsHeld) {
    NewSpiderController* spider = BuildSpider({0, 0, 0}, [] { AddFloor(); });
    Keys().PressKey(engine::KeyCode::D);
    Steps(100);
    EXPECT_NEAR(spider->UpAxisAngle, 90.0f, 1.0f);
    // Acceleration builds up fully even while turning on the spot, so it cannot be taken as a sign
    // that the spider moves; holding Shift is what adds the walking.
    EXPECT_NEAR(spider->acceleration, 1.0f, 1e-3f);
    ExpectNear(spider->GetTransform().Position(), {0, 0, 0});
    ExpectNear(spider->GetTransform().Forward(), Vector3::Right(), 0.02f);

    Keys().PressKey(engine::KeyCode::LeftShift);
    Steps(50);  // one second at SpeedOnShift (3) along the heading
    const Vector3 p = spider->GetTransform().Position();
    EXPECT_NEAR(p.x, 3.0f, 0.05f);
    EXPECT_NEAR(p.y, 0.0f, 1e-3f);
    EXPECT_NEAR(p.z, 0.0f, 0.02f);

    // Released: the spider slows to rest where it is and its heading stays.
    Keys().ReleaseKey(engine::KeyCode::D);
    Keys().ReleaseKey(engine::KeyCode::LeftShift);
    Steps(50);
    EXPECT_NEAR(spider->acceleration, 0.0f, 1e-3f);
    // Taken after the slowdown, so the ten further steps check for drift at rest and not for the
    // braking distance.
    const Vector3 rest = spider->GetTransform().Position();
    Steps(10);
    ExpectNear(spider->GetTransform().Position(), rest);
    EXPECT_NEAR(spider->UpAxisAngle, 90.0f, 1.0f);
}

TEST_F(SpiderControllerTest, JoystickSteersRelativeToTheCameraAtHalfTheSpeedTimesDeflection) {
    struct Case {
        float cameraHeading;
        Vector3 direction;
    };
    // The same stick input is tried under two camera headings, so the walking direction must come
    // from the camera and not from the world axes.
    for (const Case& c : {Case{0, Vector3::Forward()}, Case{90, Vector3::Right()}}) {
        SCOPED_TRACE(c.cameraHeading);
        engine::Joystick* stick = nullptr;
        NewSpiderController* spider = BuildSpider({0, 0, 0}, [&] {
            AddFloor();
            stick = AddJoystick();
            SceneObject* camera = SceneObject::Create("Camera");
            camera->SetTag("MainCamera");
            // The camera also looks down by 30 degrees. The expected direction is level, so only
            // its heading may count, not its pitch.
            camera->GetTransform().SetEulerAngles({30, c.cameraHeading, 0});
            camera->AddComponent<engine::Camera>();
        });
        stick->SetAxes(0, 0.5f);
        // Lets the heading and the acceleration settle, as the distance below is only right at
        // full speed.
        Steps(50);
        // 4 x 0.5 + 8 + 0 from the upgrades, loaded at start.
        EXPECT_FLOAT_EQ(spider->MovementSpeed, 10.0f);
        // Compared through DeltaAngle so that a heading of 359.999 or 360 counts as equal to 0.
        EXPECT_NEAR(mathf::DeltaAngle(spider->UpAxisAngle, c.cameraHeading), 0.0f, 0.01f);
        const Vector3 p0 = spider->GetTransform().Position();
        Steps(50);  // at full acceleration: 10 x 0.5 x 0.5 = 2.5 per second
        ExpectNear(spider->GetTransform().Position() - p0, c.direction * 2.5f, 0.02f);
    }
}

TEST_F(SpiderControllerTest, WalksFromTheFloorUpASlopeOntoAWall) {
    // Floor up to z = 2, a 45 degree ramp up to (z 4, y 2), then a wall facing -z.
    engine::Joystick* stick = nullptr;
    NewSpiderController* spider = BuildSpider({0, 0, 0}, [&] {
        AddFloor(-10, 2);
        // At 45 degrees a length of 2 x sqrt(2) covers 2 in z and 2 in y, so the ramp joins the
        // floor at z = 2 and ends at y = 2. The wall, 8 long and centred at y = 6, starts at that
        // same height, leaving no gap to fall through.
        AddPlane("Ramp", {0, 1, 3}, 20, 2 * std::sqrt(2.0f), engine::Quaternion::AngleAxis(-45, Vector3::Right()));
        AddPlane("Wall", {0, 6, 4}, 20, 8, engine::Quaternion::AngleAxis(-90, Vector3::Right()));
        stick = AddJoystick();
    });
    stick->SetAxes(0, 1);
    const Vector3 slopeNormal = Vector3(0, 1, -1).Normalized();
    bool followedSlope = false;
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        const Vector3 up = spider->GetTransform().Up();
        // Looked at after every step, because the ramp is only passed on the way and the final
        // state shows the wall. The body's up and the surface normal must both match the ramp in
        // the same step, grounded.
        followedSlope = followedSlope || (spider->isGrounded && Vector3::Angle(up, slopeNormal) < 1.0f &&
                                          Vector3::Angle(spider->surfaceNormal, slopeNormal) < 0.01f);
    }
    EXPECT_TRUE(followedSlope);
    EXPECT_TRUE(spider->isGrounded);
    ExpectNear(spider->surfaceNormal, Vector3::Back());
    EXPECT_LT(Vector3::Angle(spider->GetTransform().Up(), Vector3::Back()), 0.5f);
    // On the wall, climbing: forward is now world up.
    const Vector3 p = spider->GetTransform().Position();
    EXPECT_NEAR(p.z, 4.0f, 0.05f);
    EXPECT_GT(p.y, 4.0f);
    EXPECT_GT(Vector3::Dot(spider->GetTransform().Forward(), Vector3::Up()), 0.99f);
    const float y = p.y;
    Steps(10);
    // Full deflection gives 10 x 1 x 0.5 = 5 per second, so 0.2 s should climb about 1.0, and 0.9
    // leaves some room.
    EXPECT_GT(spider->GetTransform().Position().y, y + 0.9f);
}

TEST_F(SpiderControllerTest, WalkingOffALedgeFalls) {
    NewSpiderController* spider = BuildSpider({0, 0, 0}, [] { AddFloor(-10, 1); });
    // W alone would only turn the spider in place, so Shift is held too; otherwise it would not
    // get to the edge at z = 1.
    Keys().PressKey(engine::KeyCode::W);
    Keys().PressKey(engine::KeyCode::LeftShift);
    float lowest = 0;
    int airborneSteps = 0;
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        lowest = std::min(lowest, spider->GetTransform().Position().y);
        airborneSteps += spider->isGrounded ? 0 : 1;
    }
    EXPECT_GT(airborneSteps, 50);
    EXPECT_FALSE(spider->isGrounded);
    EXPECT_LT(lowest, -3.0f);
    // Airborne, the up axis turns back towards world up.
    EXPECT_GT(Vector3::Dot(spider->GetTransform().Up(), Vector3::Up()), 0.999f);
}

TEST_F(SpiderControllerTest, AirborneGravityAndSidewaysDecay) {
    NewSpiderController* spider = BuildSpider({0, 5, 0}, [] {});
    spider->GravityPower = 2;
    Steps(1);  // nothing below: airborne from the first step
    // Set after the first step, which has already worked on the velocity. With y back at 0, one
    // step's gravity is all that y holds afterwards.
    spider->gravityVelo = {1, 0, -1};
    spider->rotationNormal = Vector3(1, 1, 0).Normalized();
    const Vector3 before = spider->GetTransform().Position();
    Steps(1);
    const float dt = 0.02f;
    const float decayed = 1.0f - dt * 2.2f;
    // Sideways speed shrinks by the factor 1 - 0.02 x 2.2 = 0.956, while y gains gravity in full.
    // The position then moves by the updated velocity, not the earlier one, times dt and
    // GravityPower.
    ExpectNear(spider->gravityVelo, {decayed, dt * engine::Physics::Gravity().y, -decayed});
    ExpectNear(spider->GetTransform().Position() - before, spider->gravityVelo * (dt * 2.0f));
    // Half rate: (4 + 20 x 0.8) x dt x 0.5 = 0.2 of the 45 degrees back to up.
    EXPECT_NEAR(Vector3::Angle(spider->rotationNormal, Vector3::Up()), 45.0f * 0.8f, 0.05f);
}

TEST_F(SpiderControllerTest, JumpWaitsForTheLegsWhenALegAnimatorIsAssigned) {
    struct Case {
        bool legs;
        int stepsUntilLift;
    };
    // With legs the lift comes 10 steps, or 0.2 s, after the key; without them it comes at once.
    for (const Case& c : {Case{false, 0}, Case{true, 10}}) {
        SCOPED_TRACE(c.legs ? "with legs" : "without legs");
        NewSpiderController* spider = BuildSpider({0, 0, 0}, [] { AddFloor(); });
        engine::LegAnimator* legs = nullptr;
        if (c.legs) {
            legs = spider->Owner()->AddComponent<engine::LegAnimator>();
            // Adding the component is not enough: the jump waits only for the leg animator
            // assigned here, before the first step.
            spider->ToAssignHelperVars = legs;
        }
        Steps(1);
        Keys().PressKey(engine::KeyCode::Space);
        Steps(1);
        if (legs) {
            // The pelvis impulse goes out in the step of the key press, ahead of the lift.
            ASSERT_EQ(legs->PelvisImpulses().size(), 1u);
        }
        int waited = 0;
        // An upward gravityVelo marks the lift. The limit of 20 ends the loop if no jump comes,
        // and the comparison below then fails.
        while (spider->gravityVelo.y <= 0.0f && waited < 20) {
            Steps(1);
            ++waited;
        }
        // The lift lands within one step of its due time (the countdown runs on float steps).
        EXPECT_NEAR(waited, c.stepsUntilLift, 1);
        EXPECT_FALSE(spider->isGrounded);
        // Read in the step of the lift, so it still has its full starting value.
        EXPECT_NEAR(spider->jumpCulldown, 0.6f, 1e-4f);

        // Held down, the key does not jump again; the body rises and comes back to the floor.
        float highest = 0;
        // These 100 steps are 2 s, well over the 0.6 s of jumpCulldown, so it is the held key and
        // not the countdown that prevents a second jump.
        for (int i = 0; i < 100; ++i) {
            Steps(1);
            highest = std::max(highest, spider->GetTransform().Position().y);
        }
        EXPECT_GT(highest, 0.1f);
        EXPECT_TRUE(spider->isGrounded);
        EXPECT_NEAR(spider->GetTransform().Position().y, 0.0f, 0.02f);
        if (legs) {
            EXPECT_EQ(legs->PelvisImpulses().size(), 1u);
        }
        // The next case needs a new key press, since a key that stays down does not jump; the step
        // after lets the release take effect.
        Keys().ReleaseKey(engine::KeyCode::Space);
        Steps(1);
    }
}

}  // namespace
