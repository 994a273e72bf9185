/*
 * Tests an autopilot that plays by moving a joystick, by setting up a world by hand, running
 * frames and reading the stick, target and phase it chose. The axis tests are pure calculations;
 * the fixture tests share a spider that does not walk, so a test moves it and changes cargo,
 * health and creatures between frames. A table of transitions arranges a world, checks the
 * starting phase, applies one change and checks the next phase. The single tests after it look
 * closer at steering, choice of target, timeouts and chores.
 */
#include "game/autopilot.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>
#include <string>

#include "core/player/catch_range.h"
#include "core/creatures/enemy_controller.h"
#include "core/player/player_states.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "engine/core/transform.h"
#include "engine/input/joystick.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "tests/support/game_fixture.h"

using namespace gameplay;

namespace game {

// Phases by name in failure messages.
static std::ostream& operator<<(std::ostream& out, Autopilot::Phase phase) {
    // Indexed by the enum's number, so the names must stand in the order of Autopilot::Phase, with
    // one for each phase; a missing one would read past the array.
    constexpr const char* kNames[] = {"Idle", "Hunting", "Catching", "Returning", "Delivering", "Leaving", "Chores"};
    return out << kNames[static_cast<int>(phase)];
}

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Leaves room for the rounding of sines and cosines, which do not give exact zeros at 90 or 180
// degrees.
constexpr float kTolerance = 1e-4f;

// The spider turns the stick's axes by the camera's yaw into a world direction; AxesFor must undo exactly that.
TEST(AutopilotAxes, UndoTheCameraTurnTheSpiderApplies) {
    // A wanted world direction, the camera's yaw in degrees and a deflection, with the stick axes
    // that should result.
    struct Case {
        Vector3 world;
        float yaw;
        float deflection;
        Vector2 axes;
    };
    // A world direction is turned back by the yaw and scaled to the deflection. For (0, 0, 5) at
    // yaw 90 the length 5 drops out and the result is full left, (-1, 0); (3, 7, 0) with 0.5 loses
    // its height and becomes (0.5, 0).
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
    // Round trip at angles that are not tidy: the axes are turned forward by the same yaw and must
    // give the wanted direction again. This catches a turn in the wrong sense, which yaw 0 or 180
    // alone would not show.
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
    // The autopilot and its base at the origin are set up before the scene is built. The spider's
    // values are filled in afterwards, because states_ and range_ are null until the builder has
    // run.
    AutopilotTest() {
        pilot_ = &Eng().AddSystem(std::make_unique<Autopilot>());
        pilot_->SetBase({0, 0, 0});
        Build([this] {
            stick_ = SceneObject::Create("Joystick")->AddComponent<engine::Joystick>();
            SceneObject* spider = SceneObject::Create("Spider");
            // The joystick, the tagged spider and its two components are what the scene offers the
            // autopilot; it is handed no pointers here.
            spider->SetTag("Player");
            spider_ = spider;
            states_ = spider->AddComponent<PlayerStates>();
            range_ = spider->AddComponent<CatchRange>();
            // Another object that can hold a creature, for the case where the attacker is not the
            // spider.
            other_ = SceneObject::Create("MiniBot");
        });
        // With this capacity of 4, a cargo of 4 means full throughout the tests, unless one
        // changes maxCargo itself.
        states_->maxCargo = 4;
        states_->currentHealth = 100;
        range_->SetEnabled(false);  // no scan: the tests say who is being caught
    }

    // Puts a creature at a fixed place: canMove is off, so the distances a test computes stay true
    // over many frames. `weight` is the cargo space it needs; attack damage stays at its default
    // unless the test sets it.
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

// A chore that is over once `done` is set; it counts its steps and reads the stick it was handed.
class ChoreGoal final : public AutopilotGoal {
public:
    std::string_view Name() const override { return "chore"; }
    // Returns true when the goal is over, after counting the step and recording the stick. The
    // stick is read inside the step, so it shows what the autopilot had done before handing over
    // control.
    bool Step(const Hands& hands) override {
        ++steps;
        stickAtStep = hands.Stick().RawAxes();
        return done;
    }
    bool done = false;
    int steps = 0;
    // Starts at a value a stick cannot have, so a step that never ran is not mistaken for a
    // released stick at (0, 0).
    Vector2 stickAtStep{9, 9};
};

// One row of the autopilot's transitions: a world that brings it to `from`, a change in what the world shows,
// and the phase one frame later.
struct Transition {
    // Also serves as the test's name, so it must be unique in the table and made of letters and
    // digits.
    const char* name;
    // The fixture class is declared within the type here because it is defined further down and
    // itself needs Transition as its parameter.
    std::function<void(class AutopilotPhases&)> arrange;
    Autopilot::Phase from;
    std::function<void(class AutopilotPhases&)> change;
    Autopilot::Phase to;
};

// GoogleTest finds this by name when it prints a parameter; without it a failure would show the
// raw bytes of the struct.
void PrintTo(const Transition& row, std::ostream* out) { *out << row.name; }

// Creatures added by a change are seen in the very next frame.
class AutopilotPhases : public AutopilotTest, public ::testing::WithParamInterface<Transition> {
public:
    // With no wait between scans, one frame is enough for a new creature to count; otherwise the
    // single frame after a change might pass before the next scan.
    AutopilotPhases() { pilot_->settings.rescanSeconds = 0; }

    using AutopilotTest::AddCreature;
    using AutopilotTest::Frames;
    using AutopilotTest::PlaceSpider;
    using AutopilotTest::other_;
    using AutopilotTest::pilot_;
    using AutopilotTest::range_;
    using AutopilotTest::spider_;
    using AutopilotTest::states_;

    // A creature the spider is catching.
    EnemyController* Prey(const Vector3& at) {
        // The catch is recorded on both sides, in the range's target list and in the creature's
        // flag and attacker. The range component is disabled in this fixture, so nothing else
        // would fill them in.
        EnemyController* prey = AddCreature("Prey", at, 1);
        range_->targets.push_back(prey->Owner());
        prey->isCatched = true;
        prey->currentAttacker = spider_;
        return prey;
    }
    // The spider at `at` with a full cargo.
    void Loaded(const Vector3& at) {
        PlaceSpider(at);
        states_->currentCargo = 4;
    }
    // A chore queued before the cargo is brought home.
    void QueueChore() {
        // The autopilot's list takes over the goal, and the raw pointer is kept so a row can end
        // it. It must not be used once the goal is over and the list has let go of it.
        auto goal = std::make_unique<ChoreGoal>();
        chore = goal.get();
        pilot_->Goals().Add(std::move(goal));
    }
    // Delivering at the base with a chore queued, then the cargo gone.
    void DeliveredWithAChore() {
        // Leaves the world one frame short of the chores: the spider is delivering, the cargo has
        // just become 0, and the test's own next frame makes the change of phase.
        Loaded({1, 0, 0});
        QueueChore();
        Frames(2);
        states_->currentCargo = 0;
    }
    ChoreGoal* chore = nullptr;
};

using Phase = Autopilot::Phase;
// At 60 frames a second this is about 1.17 seconds. A test below shows the pilot still delivering
// after 30 frames and leaving after 70.
constexpr int kDeliveryStartFrames = 70;  // past deliveryStartSeconds

// Each row gives a name, a setup, the phase expected after one frame, a change, and the phase
// expected one frame after that. The base is at the origin, so a spider at (1, 0, 0) is inside it
// and one at (10, 0, 0) is on its way. Some rows keep the phase on purpose, to show that a change
// is ignored.
const Transition kTransitions[] = {
    {"IdleSeesACreatureThatFits", [](AutopilotPhases&) {}, Phase::Idle,
     [](AutopilotPhases& t) { t.AddCreature("Free", {0, 0, 6}, 1); }, Phase::Hunting},
    {"ReturningEmptySeesOnlyCreaturesTooHeavy", [](AutopilotPhases& t) { t.PlaceSpider({0, 0, -8}); }, Phase::Returning,
     [](AutopilotPhases& t) { t.AddCreature("Heavy", {0, 0, 6}, 5); }, Phase::Returning},
    {"HuntingSeesItsPreyCaught", [](AutopilotPhases& t) { t.AddCreature("Free", {0, 0, 6}, 1); }, Phase::Hunting,
     [](AutopilotPhases& t) { t.Prey({0, 0, 2}); }, Phase::Catching},
    {"HuntingFillsTheCargo",
     [](AutopilotPhases& t) {
         // The creature is 2 away while the base is 10 away, so the full cargo and not distance
         // sends the spider home. Being outside the base also makes the next phase Returning and
         // not Delivering.
         t.AddCreature("Free", {12, 0, 0}, 1);
         t.PlaceSpider({10, 0, 0});
     },
     Phase::Hunting, [](AutopilotPhases& t) { t.states_->currentCargo = 4; }, Phase::Returning},
    {"CatchingLosesItsPreyAwayFromTheBase",
     [](AutopilotPhases& t) {
         t.PlaceSpider({10, 0, 0});
         t.Prey({10, 0, 3});
     },
     Phase::Catching,
     [](AutopilotPhases& t) {
         // Both are needed: clearing the targets ends the catch, and marking the creatures dead
         // leaves nothing to hunt. Away from the base, that leads to Returning.
         t.range_->targets.clear();
         for (auto* creature : engine::FindObjectsOfType<EnemyController>()) creature->isDead = true;
     },
     Phase::Returning},
    {"CatchingSeesThePreyRolled", [](AutopilotPhases& t) { t.Prey({0, 0, 2}); }, Phase::Catching,
     [](AutopilotPhases&) { engine::FindObjectsOfType<EnemyController>()[0]->isRolling = true; }, Phase::Catching},
    {"ReturningWithCargoReachesTheBase",
     [](AutopilotPhases& t) { t.Loaded({10, 0, 0}); }, Phase::Returning,
     [](AutopilotPhases& t) { t.PlaceSpider({1, 0, 0.5f}); }, Phase::Delivering},
    {"ReturningWithCargoPassesACreature",
     [](AutopilotPhases& t) {
         // A capacity of 3 makes a cargo of 3 full, which starts the way home. Raising it to 4
         // then frees room for the creature nearby, and the row shows that a loaded spider still
         // goes home first.
         t.PlaceSpider({10, 0, 0});
         t.states_->currentCargo = 3;
         t.states_->maxCargo = 3;
     },
     Phase::Returning,
     [](AutopilotPhases& t) {
         t.states_->maxCargo = 4;
         t.AddCreature("Free", {8, 0, 0}, 1);
     },
     Phase::Returning},
    {"ReturningEmptySeesACreatureThatFits", [](AutopilotPhases& t) { t.PlaceSpider({0, 0, -8}); },
     Phase::Returning, [](AutopilotPhases& t) { t.AddCreature("Free", {0, 0, -12}, 1); }, Phase::Hunting},
    {"ReturningSeesTheCargoDeliveredOnTheWayIn", [](AutopilotPhases& t) { t.Loaded({10, 0, 0}); }, Phase::Returning,
     [](AutopilotPhases& t) {
         // With the cargo gone there is nothing left to bring home, so the creature 2 away is
         // hunted at once and the base need not be reached.
         t.states_->currentCargo = 0;
         t.AddCreature("Free", {12, 0, 0}, 1);
     },
     Phase::Hunting},
    {"DeliveringSeesTheCargoGone",
     [](AutopilotPhases& t) {
         t.Loaded({1, 0, 0});
         t.Frames(1);
     },
     Phase::Delivering, [](AutopilotPhases& t) { t.states_->currentCargo = 0; }, Phase::Idle},
    {"DeliveringSeesTheCargoGoneWithAChoreQueued",
     [](AutopilotPhases& t) {
         t.Loaded({1, 0, 0});
         t.QueueChore();
         t.Frames(1);
     },
     Phase::Delivering, [](AutopilotPhases& t) { t.states_->currentCargo = 0; }, Phase::Chores},
    {"DeliveringSeesNothingHappenInsideTheBase", [](AutopilotPhases& t) { t.Loaded({1, 0, 0}); }, Phase::Delivering,
     [](AutopilotPhases& t) { t.Frames(kDeliveryStartFrames); }, Phase::Leaving},
    {"DeliveringSeesACatchEndInsideTheBase",
     [](AutopilotPhases& t) {
         // Room for 6 keeps the cargo from being full at 4 or 5, so the phases cannot be explained
         // by a full load.
         t.states_->maxCargo = 6;
         t.Loaded({1, 0, 0});
         t.Frames(1);
     },
     Phase::Delivering,
     [](AutopilotPhases& t) {
         t.states_->currentCargo = 5;  // a creature caught after the entry: the base never takes it
         // Runs inside the change, so the wait has already passed when the test runs its final
         // frame.
         t.Frames(kDeliveryStartFrames);
     },
     Phase::Leaving},
    {"DeliveringIsDraggedOutOfTheBase",
     [](AutopilotPhases& t) {
         // The new place lies one unit beyond leaveDistance, and the cargo is still aboard, so the
         // spider has to come home again.
         t.Loaded({1, 0, 0});
         t.Frames(1);
     },
     Phase::Delivering, [](AutopilotPhases& t) { t.PlaceSpider({t.pilot_->settings.leaveDistance + 1, 0, 0}); },
     Phase::Returning},
    {"LeavingIsOutOfTheBase",
     [](AutopilotPhases& t) {
         t.Loaded({1, 0, 0});
         t.Frames(kDeliveryStartFrames);
     },
     Phase::Leaving, [](AutopilotPhases& t) { t.PlaceSpider({t.pilot_->settings.leaveDistance + 1, 0, 0}); },
     Phase::Returning},
    {"ChoresGoOnUntilTheGoalIsOver", [](AutopilotPhases& t) { t.DeliveredWithAChore(); }, Phase::Chores,
     [](AutopilotPhases& t) { t.AddCreature("Free", {0, 0, 6}, 1); }, Phase::Chores},
    {"ChoresOverGoBackToTheHunt", [](AutopilotPhases& t) { t.DeliveredWithAChore(); }, Phase::Chores,
     [](AutopilotPhases& t) {
         // The creature is added in the same step, so the frame that ends the chore must also find
         // the next target for the phase to be Hunting.
         t.chore->done = true;
         t.AddCreature("Free", {0, 0, 6}, 1);
     },
     Phase::Hunting},
    {"HuntingSeesTheSpiderDie", [](AutopilotPhases& t) { t.AddCreature("Free", {0, 0, 6}, 1); }, Phase::Hunting,
     [](AutopilotPhases& t) { t.states_->dead = true; }, Phase::Idle},
};

TEST_P(AutopilotPhases, MovesToTheNextPhaseOnWhatTheWorldShows) {
    const Transition& row = GetParam();
    row.arrange(*this);
    Frames(1);
    // Stops here if the setup failed, since the phase after the change would then say nothing
    // about this transition.
    ASSERT_EQ(pilot_->CurrentPhase(), row.from) << "the arranged world does not lead to the starting phase";
    row.change(*this);
    Frames(1);
    EXPECT_EQ(pilot_->CurrentPhase(), row.to);
}

// Names each test after its row and not by its index, so a failure or a filter points to the
// transition itself.
INSTANTIATE_TEST_SUITE_P(Autopilot, AutopilotPhases, ::testing::ValuesIn(kTransitions),
                         [](const ::testing::TestParamInfo<Transition>& info) { return std::string(info.param.name); });

TEST_F(AutopilotTest, ChoresAfterADeliveryHaveTheStickReleasedAndRunOnlyThen) {
    auto goal = std::make_unique<ChoreGoal>();
    ChoreGoal* chore = goal.get();
    pilot_->Goals().Add(std::move(goal));
    AddCreature("Free", {0, 0, 6}, 1);
    // Ten frames with a creature in reach and no delivery: the queued goal must not get a single
    // step.
    Frames(10);
    EXPECT_EQ(chore->steps, 0) << "goals wait for a delivery";

    PlaceSpider({1, 0, 0});
    states_->currentCargo = 4;
    Frames(2);
    ASSERT_EQ(pilot_->CurrentPhase(), Autopilot::Phase::Delivering);
    states_->currentCargo = 0;
    // Three frames give three steps, so the first step falls in the very frame that finds the
    // cargo gone.
    Frames(3);
    EXPECT_EQ(pilot_->Deliveries(), 1u);
    EXPECT_EQ(chore->steps, 3);
    EXPECT_EQ(chore->stickAtStep, Vector2());
    chore->done = true;
    // The frame that sees the goal finished also drops it from the list, which ends the life of
    // `chore`; it is not read after this.
    Frames(1);
    EXPECT_TRUE(pilot_->Goals().Empty());
    EXPECT_EQ(pilot_->CurrentPhase(), Autopilot::Phase::Hunting);
    EXPECT_GT(Axes().Magnitude(), 0.99f) << "off to the creature again in the same frame";
}

TEST_F(AutopilotTest, SteersAtTheNearestCreatureThatFitsTheFreeCargo) {
    // Two of four units are free. The four decoys all stand nearer than Light at 6, and each fails
    // for a different reason: too heavy, held by another, inactive, dead. Choosing Light therefore
    // needs all four checks.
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
    // No camera exists in this test, so the heading counts as 0 and a creature at +z means a stick
    // pushed straight up.
    EXPECT_NEAR(Axes().x, 0, kTolerance);
    EXPECT_NEAR(Axes().y, 1, kTolerance);
}

TEST_F(AutopilotTest, PassesACreatureThatHitsHarderThanTheHealthBarCanTake) {
    states_->maxHealth = 100;
    EnemyController* fighter = AddCreature("Fighter", {0, 0, 3}, 1);
    // Three hits cost 45. From 100 health that leaves 55, above the retreat line of 35; from 70 it
    // leaves 25, below it.
    fighter->attackDmg = 15;
    // On the opposite side of the spider, so the sign of the stick's y axis also tells which
    // creature was chosen.
    EnemyController* passive = AddCreature("Passive", {0, 0, -6}, 1);
    Frames(1);
    EXPECT_EQ(pilot_->Target(), fighter) << "at full health the nearer one is taken on";

    states_->currentHealth = 70;  // three of its hits would bring the bar down to the retreat line
    Frames(1);
    EXPECT_EQ(pilot_->Target(), passive);
    EXPECT_NEAR(Axes().y, -1, kTolerance);
}

TEST_F(AutopilotTest, SteersThroughTheMainCamerasHeading) {
    SceneObject* camera = SceneObject::Create("Camera");
    // The tag marks it as the main camera, whose heading the pilot reads.
    camera->SetTag(std::string(engine::Camera::kMainCameraTag));
    camera->AddComponent<engine::Camera>();
    // The pitch of 30 must have no effect. The yaw of 90 faces +x, so a creature at +z lies to the
    // left and the stick goes to (-1, 0).
    camera->GetTransform().SetRotation(engine::Quaternion::Euler(30, 90, 0));
    AddCreature("Ahead", {0, 0, 6}, 1);
    Frames(1);
    EXPECT_NEAR(Axes().x, -1, kTolerance);
    EXPECT_NEAR(Axes().y, 0, kTolerance);
}

TEST_F(AutopilotTest, EasesOffACreatureBeingCaughtAndLetsItBeRolled) {
    EnemyController* prey = AddCreature("Prey", {0, 0, 2}, 1);
    // At 1.5 it is nearer than the prey at 2, so a plain search for the nearest would switch to it
    // and drop the catch.
    EnemyController* closer = AddCreature("Closer", {0, 0, -1.5f}, 1);
    range_->targets.push_back(prey->Owner());
    prey->isCatched = true;
    prey->currentAttacker = spider_;
    Frames(1);
    EXPECT_EQ(pilot_->Target(), prey) << "a creature being caught stays the target";
    // The push shrinks with distance: at 2, with a catch distance of 0.8 and an easing range of 3,
    // it is 1.2 / 3 = 0.4.
    EXPECT_NEAR(Axes().Magnitude(), (2.0f - 0.8f) / 3.0f, kTolerance);
    EXPECT_GT(Axes().y, 0);

    // Now 0.5 from the prey, inside the 0.8, where the stick must be exactly zero and not pull
    // backwards.
    PlaceSpider({0, 0, 1.5f});
    Frames(1);
    EXPECT_EQ(Axes(), Vector2()) << "within the catch distance the stick lets go";

    PlaceSpider({0, 0, 0});
    // The distance is 2 again, which gave a push of 0.4 before, so the zero stick can come only
    // from the rolling flag.
    prey->isRolling = true;  // close-rolled: it stays where it is
    Frames(1);
    EXPECT_EQ(Axes(), Vector2());
    EXPECT_NE(pilot_->Target(), closer);
}

TEST_F(AutopilotTest, GoesHomeWhenFullAndWaitsUntilTheDeliveryIsOver) {
    // The creature lies at +x and the base at -x, so the sign of the stick tells hunting and going
    // home apart.
    AddCreature("Prey", {12, 0, 0}, 1);
    PlaceSpider({10, 0, 0});
    states_->currentCargo = 4;
    Frames(1);
    EXPECT_EQ(pilot_->CurrentPhase(), Autopilot::Phase::Returning);
    EXPECT_EQ(pilot_->Target(), nullptr);
    EXPECT_NEAR(Axes().x, -1, kTolerance);

    // Room again on the way home: it still delivers first.
    states_->currentCargo = 3;
    // A cargo of 3 leaves room for the creature of weight 1 close by, yet the way home is kept.
    Frames(1);
    EXPECT_EQ(pilot_->CurrentPhase(), Autopilot::Phase::Returning);

    PlaceSpider({1, 0, 0.5f});
    // Half a second at the base, short enough that the pilot still waits and does not step out.
    Frames(30);
    EXPECT_EQ(pilot_->CurrentPhase(), Autopilot::Phase::Delivering);
    EXPECT_EQ(Axes(), Vector2());
    EXPECT_EQ(pilot_->Deliveries(), 0u);

    // The cargo dropping to 0 is what counts as a delivery; reaching the base and waiting there
    // left the count at 0.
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
    // Together with the 30 frames before, 70 have passed with the cargo unchanged, which is past
    // the wait for a delivery to begin.
    Frames(40);
    EXPECT_EQ(pilot_->CurrentPhase(), Autopilot::Phase::Leaving);
    EXPECT_NEAR(Axes().x, 1, kTolerance) << "away from the base";

    // The spider has no locomotion here, so the test carries out the step that the stick asked
    // for.
    PlaceSpider({pilot_->settings.leaveDistance + 1, 0, 0});
    Frames(1);
    EXPECT_EQ(pilot_->CurrentPhase(), Autopilot::Phase::Returning);
    EXPECT_NEAR(Axes().x, -1, kTolerance);
}

TEST_F(AutopilotTest, NothingThatFitsSendsItHomeToIdle) {
    // Weight 5 is above the capacity of 4, so this creature does not fit even with an empty cargo.
    AddCreature("Heavy", {0, 0, 5}, 5);
    PlaceSpider({0, 0, -8});
    Frames(1);
    EXPECT_EQ(pilot_->CurrentPhase(), Autopilot::Phase::Returning);
    EXPECT_NEAR(Axes().y, 1, kTolerance);
    // At the base with nothing to bring and nothing to hunt, the way home ends in Idle with the
    // stick released.
    PlaceSpider({0, 0, 0});
    Frames(1);
    EXPECT_EQ(pilot_->CurrentPhase(), Autopilot::Phase::Idle);
    EXPECT_EQ(Axes(), Vector2());
}

TEST_F(AutopilotTest, GivesUpATargetItGetsNoCloserToAndTakesAnother) {
    // At 3 against 6 this one is chosen first, and the two lie in different directions so the
    // stick shows the switch.
    EnemyController* near = AddCreature("Near", {0, 0, 3}, 1);
    EnemyController* far = AddCreature("Far", {-6, 0, 0}, 1);
    Frames(1);
    EXPECT_EQ(pilot_->Target(), near);
    // The distance to the target never shrinks, so the stuck timer runs out; the two extra frames
    // cover rounding and the new choice. Far must win although Near is still the closer one.
    Frames(static_cast<int>(pilot_->settings.stuckSeconds * 60) + 2);  // the spider never moves
    EXPECT_EQ(pilot_->Target(), far);
    EXPECT_NEAR(Axes().x, -1, kTolerance);
}

TEST_F(AutopilotTest, ADeliveryThatNeverEndsIsGivenUpWithAWarning) {
    pilot_->settings.deliveryTimeout = 1;
    pilot_->settings.deliveryStartSeconds = 5;  // the give-up comes before the step out of the base
    AddCreature("Prey", {0, 0, 5}, 1);
    states_->currentCargo = 4;
    engine::LogCapture capture;
    Frames(2);
    EXPECT_EQ(pilot_->CurrentPhase(), Autopilot::Phase::Delivering);
    // The cargo has shrunk, so a delivery has begun, but it is not empty, so it is not over
    // either. That leaves the timeout as the way out.
    states_->currentCargo = 2;  // half delivered, then stuck
    // 70 frames are about 1.17 seconds, past the timeout of 1 second set above.
    Frames(70);
    EXPECT_TRUE(capture->Contains(
        "Autopilot: the delivery at the base is not over after 1 s; it goes on with what is still carried"));
    // With 2 of 4 units still aboard, the creature of weight 1 fits, so the pilot goes back to
    // hunting instead of trying the base again.
    EXPECT_EQ(pilot_->CurrentPhase(), Autopilot::Phase::Hunting);
    EXPECT_GT(Axes().y, 0.99f);
}

TEST_F(AutopilotTest, ReleasesTheStickWhileTheSpiderIsDead) {
    AddCreature("Prey", {0, 0, 5}, 1);
    Frames(1);
    // Makes sure the stick is pushed over first, so that the zero after the death is a real
    // release and not a stick that never moved.
    ASSERT_GT(Axes().Magnitude(), 0.99f);
    states_->dead = true;
    Frames(1);
    EXPECT_EQ(Axes(), Vector2());
    EXPECT_EQ(pilot_->CurrentPhase(), Autopilot::Phase::Idle);
}

}  // namespace
}  // namespace game
