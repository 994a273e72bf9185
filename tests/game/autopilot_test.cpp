#include "game/autopilot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/player/catch_range.h"
#include "core/creatures/enemy_controller.h"
#include "core/player/player_states.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/input/joystick.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "tests/support/game_fixture.h"

using namespace gameplay;

namespace game {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

constexpr float kTolerance = 1e-4f;

// The spider turns the stick's axes by the camera's yaw into a world direction; AxesFor must undo exactly that.
TEST(AutopilotAxes, UndoTheCameraTurnTheSpiderApplies) {
    struct Case {
        Vector3 world;
        float yaw;
        float deflection;
        Vector2 axes;
    };
    const Case cases[] = {
        {{0, 0, 1}, 0, 1, {0, 1}},
        {{1, 0, 0}, 0, 1, {1, 0}},
        {{0, 0, 5}, 90, 1, {-1, 0}},  // camera facing +x: world +z is to its left
        {{0, 0, 1}, 180, 1, {0, -1}},
        {{3, 7, 0}, 0, 0.5f, {0.5f, 0}},  // height is ignored, the length is the deflection
        {{1, 0, 0}, 0, 2, {1, 0}},        // clamped to a full deflection
        {{0, 4, 0}, 30, 1, {0, 0}},       // straight up: no horizontal direction
    };
    for (const Case& c : cases) {
        const Vector2 axes = Autopilot::AxesFor(c.world, c.yaw, c.deflection);
        EXPECT_NEAR(axes.x, c.axes.x, kTolerance) << "yaw " << c.yaw;
        EXPECT_NEAR(axes.y, c.axes.y, kTolerance) << "yaw " << c.yaw;
    }
    for (const float yaw : {0.0f, 37.0f, 135.0f, 290.0f}) {
        const Vector3 want = Vector3(-2, 0, 1).Normalized();
        const Vector2 axes = Autopilot::AxesFor(want, yaw);
        const Vector3 got = engine::Quaternion::AngleAxis(yaw, Vector3::Up()) * Vector3(axes.x, 0, axes.y);
        EXPECT_NEAR(got.x, want.x, kTolerance) << yaw;
        EXPECT_NEAR(got.z, want.z, kTolerance) << yaw;
    }
}

// A spider that does not move by itself (no locomotion), a joystick and creatures placed by hand; the test
// moves the spider and reads what the autopilot did to the stick.
class AutopilotTest : public testsupport::GameFixture {
protected:
    AutopilotTest() {
        pilot_ = &Eng().AddSystem(std::make_unique<Autopilot>());
        pilot_->SetBase({0, 0, 0});
        Build([this] {
            stick_ = SceneObject::Create("Joystick")->AddComponent<engine::Joystick>();
            SceneObject* spider = SceneObject::Create("Spider");
            spider->SetTag("Player");
            spider_ = spider;
            states_ = spider->AddComponent<PlayerStates>();
            range_ = spider->AddComponent<CatchRange>();
            other_ = SceneObject::Create("MiniBot");
        });
        states_->maxCargo = 4;
        states_->currentHealth = 100;
        range_->SetEnabled(false);  // no scan: the tests say who is being caught
    }

    EnemyController* AddCreature(const std::string& name, const Vector3& at, int32_t weight) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform().SetPosition(at);
        auto* creature = object->AddComponent<EnemyController>();
        creature->canMove = false;
        creature->cargoWeight = weight;
        creature->currentHealth = 100;
        return creature;
    }
    void PlaceSpider(const Vector3& at) { spider_->GetTransform().SetPosition(at); }
    Vector2 Axes() const { return stick_->RawAxes(); }

    Autopilot* pilot_ = nullptr;
    engine::Joystick* stick_ = nullptr;
    SceneObject* spider_ = nullptr;
    SceneObject* other_ = nullptr;
    PlayerStates* states_ = nullptr;
    CatchRange* range_ = nullptr;
};

TEST_F(AutopilotTest, SteersAtTheNearestCreatureThatFitsTheFreeCargo) {
    states_->currentCargo = 2;
    AddCreature("Heavy", {2, 0, 0}, 3);  // nearest, but 3 do not fit in 2
    EnemyController* held = AddCreature("HeldByMiniBot", {0, 0, -1}, 1);
    held->isCatched = true;
    held->currentAttacker = other_;
    AddCreature("Hidden", {-1, 0, 0}, 1)->Owner()->SetActive(false);
    EnemyController* dead = AddCreature("Dead", {0, 0, 1}, 1);
    dead->isDead = true;
    EnemyController* light = AddCreature("Light", {0, 0, 6}, 1);
    Frames(1);
    EXPECT_EQ(pilot_->Target(), light);
    EXPECT_EQ(pilot_->CurrentPhase(), Autopilot::Phase::Hunting);
    EXPECT_NEAR(Axes().x, 0, kTolerance);
    EXPECT_NEAR(Axes().y, 1, kTolerance);
}

TEST_F(AutopilotTest, SteersThroughTheMainCamerasHeading) {
    SceneObject* camera = SceneObject::Create("Camera");
    camera->SetTag(std::string(engine::Camera::kMainCameraTag));
    camera->AddComponent<engine::Camera>();
    camera->GetTransform().SetRotation(engine::Quaternion::Euler(30, 90, 0));
    AddCreature("Ahead", {0, 0, 6}, 1);
    Frames(1);
    EXPECT_NEAR(Axes().x, -1, kTolerance);
    EXPECT_NEAR(Axes().y, 0, kTolerance);
}

TEST_F(AutopilotTest, EasesOffACreatureBeingCaughtAndLetsItBeRolled) {
    EnemyController* prey = AddCreature("Prey", {0, 0, 2}, 1);
    EnemyController* closer = AddCreature("Closer", {0, 0, -1.5f}, 1);
    range_->targets.push_back(prey->Owner());
    prey->isCatched = true;
    prey->currentAttacker = spider_;
    Frames(1);
    EXPECT_EQ(pilot_->Target(), prey) << "a creature being caught stays the target";
    EXPECT_NEAR(Axes().Magnitude(), (2.0f - 0.8f) / 3.0f, kTolerance);
    EXPECT_GT(Axes().y, 0);

    PlaceSpider({0, 0, 1.5f});
    Frames(1);
    EXPECT_EQ(Axes(), Vector2()) << "within the catch distance the stick lets go";

    PlaceSpider({0, 0, 0});
    prey->isRolling = true;  // close-rolled: it stays where it is
    Frames(1);
    EXPECT_EQ(Axes(), Vector2());
    EXPECT_NE(pilot_->Target(), closer);
}

TEST_F(AutopilotTest, GoesHomeWhenFullAndWaitsUntilTheDeliveryIsOver) {
    AddCreature("Prey", {12, 0, 0}, 1);
    PlaceSpider({10, 0, 0});
    states_->currentCargo = 4;
    Frames(1);
    EXPECT_EQ(pilot_->CurrentPhase(), Autopilot::Phase::Returning);
    EXPECT_EQ(pilot_->Target(), nullptr);
    EXPECT_NEAR(Axes().x, -1, kTolerance);

    // Room again on the way home: it still delivers first.
    states_->currentCargo = 3;
    Frames(1);
    EXPECT_EQ(pilot_->CurrentPhase(), Autopilot::Phase::Returning);

    PlaceSpider({1, 0, 0.5f});
    Frames(30);
    EXPECT_EQ(pilot_->CurrentPhase(), Autopilot::Phase::Delivering);
    EXPECT_EQ(Axes(), Vector2());
    EXPECT_EQ(pilot_->Deliveries(), 0u);

    states_->currentCargo = 0;
    Frames(1);
    EXPECT_EQ(pilot_->Deliveries(), 1u);
    EXPECT_EQ(pilot_->CurrentPhase(), Autopilot::Phase::Hunting);
    EXPECT_GT(Axes().x, 0.99f) << "off to the creature again";
}

// The base delivers on entry: a cargo filled inside the base zone needs the spider to step out and back in.
TEST_F(AutopilotTest, LeavesAndComesBackWhenTheBaseDoesNotDeliver) {
    PlaceSpider({1, 0, 0});
    states_->currentCargo = 4;
    Frames(30);
    EXPECT_EQ(pilot_->CurrentPhase(), Autopilot::Phase::Delivering);
    Frames(40);
    EXPECT_EQ(pilot_->CurrentPhase(), Autopilot::Phase::Leaving);
    EXPECT_NEAR(Axes().x, 1, kTolerance) << "away from the base";

    PlaceSpider({pilot_->settings.leaveDistance + 1, 0, 0});
    Frames(1);
    EXPECT_EQ(pilot_->CurrentPhase(), Autopilot::Phase::Returning);
    EXPECT_NEAR(Axes().x, -1, kTolerance);
}

TEST_F(AutopilotTest, NothingThatFitsSendsItHomeToIdle) {
    AddCreature("Heavy", {0, 0, 5}, 5);
    PlaceSpider({0, 0, -8});
    Frames(1);
    EXPECT_EQ(pilot_->CurrentPhase(), Autopilot::Phase::Returning);
    EXPECT_NEAR(Axes().y, 1, kTolerance);
    PlaceSpider({0, 0, 0});
    Frames(1);
    EXPECT_EQ(pilot_->CurrentPhase(), Autopilot::Phase::Idle);
    EXPECT_EQ(Axes(), Vector2());
}

TEST_F(AutopilotTest, GivesUpATargetItGetsNoCloserToAndTakesAnother) {
    EnemyController* near = AddCreature("Near", {0, 0, 3}, 1);
    EnemyController* far = AddCreature("Far", {-6, 0, 0}, 1);
    Frames(1);
    EXPECT_EQ(pilot_->Target(), near);
    Frames(static_cast<int>(pilot_->settings.stuckSeconds * 60) + 2);  // the spider never moves
    EXPECT_EQ(pilot_->Target(), far);
    EXPECT_NEAR(Axes().x, -1, kTolerance);
}

TEST_F(AutopilotTest, ADeliveryThatNeverEndsIsGivenUpWithAWarning) {
    pilot_->settings.deliveryTimeout = 1;
    AddCreature("Prey", {0, 0, 5}, 1);
    states_->currentCargo = 4;
    engine::LogCapture capture;
    Frames(2);
    EXPECT_EQ(pilot_->CurrentPhase(), Autopilot::Phase::Delivering);
    states_->currentCargo = 2;  // half delivered, then stuck
    Frames(70);
    EXPECT_TRUE(capture->Contains(
        "Autopilot: the delivery at the base is not over after 1 s; it goes on with what is still carried"));
    EXPECT_EQ(pilot_->CurrentPhase(), Autopilot::Phase::Hunting);
    EXPECT_GT(Axes().y, 0.99f);
}

TEST_F(AutopilotTest, ReleasesTheStickWhileTheSpiderIsDead) {
    AddCreature("Prey", {0, 0, 5}, 1);
    Frames(1);
    ASSERT_GT(Axes().Magnitude(), 0.99f);
    states_->dead = true;
    Frames(1);
    EXPECT_EQ(Axes(), Vector2());
    EXPECT_EQ(pilot_->CurrentPhase(), Autopilot::Phase::Idle);
}

}  // namespace
}  // namespace game
