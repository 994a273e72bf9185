/*
 * Exercises a creature's states, movement, attacks and health in a small level. ChangeState
 * requests a state in currentState; the entry action runs on a later frame, after which lastState
 * matches, so tests advance frames between a request and its effects. One group enters each state
 * from a deliberately wrong look to see what the entry action sets. The others follow whole
 * behaviours over time, and their frame counts come from speeds and delays at 60 frames a second.
 * The last ones cover how a life starts from a record and ends in the spawner's pool.
 */
#include "core/creatures/enemy_controller.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/creatures/enemy_propertys_controller.h"
#include "core/creatures/projectile.h"
#include "core/player/skin_controller.h"
#include "engine/animation/animator.h"
#include "engine/core/scene_query.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "tests/support/creature_scene.h"

using namespace gameplay;

using eEnnemy::EnemyBehavior;
using eEnnemy::EnemyState;
using engine::Vector3;

namespace creaturetest {
namespace {

// Gives the tests short questions about what the player sees of a creature: its cocoon, thread,
// roll effect, animator flags and skin.
class EnemyControllerTest : public CreatureScene {
protected:
    static bool Wrapped(const EnemyController& c) { return c.silkCoverTransform.Get()->ActiveSelf(); }
    static bool SilkShown(const EnemyController& c) { return c.catchSilk.Get()->ActiveSelf(); }
    static bool EffectPlaying(const EnemyController& c) { return c.rollEffect.Get()->IsPlaying(); }
    static bool Flag(const EnemyController& c, std::string_view name) { return c.enemyAnimator.Get()->GetBool(name); }
    static bool SkinShown(const EnemyController& c) {
        return c.skinController.Get()->Skins[0].skinObjects[0].Get()->ActiveSelf();
    }
    // Runs frames of 1/60 s until `done` holds; false after `seconds`.
    template <typename Done>
    bool RunUntil(Done done, double seconds) {
        // The condition is tested before each frame, so one that already holds costs no time. A
        // limit of 0.5 s allows 30 frames, and the last check below counts the result of the final
        // one.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
};

// A creature entering `state` from a look that every entry action changes something of: rolled, frozen at
// speed -1, half-speed animation with every flag up, wrapped, on a thread, its roll effect playing.
class EnemyStateEntry : public EnemyControllerTest {
protected:
    // Puts the creature into a known wrong look, requests the state and runs the one frame in
    // which the entry action happens. Whatever the action does not touch keeps its odd value, so
    // each test can tell a value that was set from one that was left.
    EnemyController& Enter(EnemyState state, bool caught = false, bool rollOnCatch = false) {
        // The level and the creature are built on the first call. Tests that enter several states
        // in a loop reuse them, and the look is laid on afresh each time.
        if (!creature_) {
            BuildLevel();
            creature_ = Spawn(EnemyBehavior::Passive, {0, kGround, 0});
        }
        EnemyController* c = creature_;
        // Initialize starts a new life and resets the creature, so it must come before the fields
        // below; called later it would overwrite them.
        c->Initialize(Record(EnemyBehavior::Passive), spawner);
        c->currentAttacker = Spider();
        c->isCatched = caught;
        c->rollOnCatch = rollOnCatch;
        c->currentHealth = 1;  // so that a regeneration started by the entry action lasts beyond the frame
        c->fillHealth = false;
        c->isRolling = true;
        c->canMove = false;
        // No state expects a speed of -1, so finding it afterwards means that the entry action
        // left the speed alone.
        c->currentSpeed = -1;
        c->enemyAnimator.Get()->speed = 0.5f;
        for (auto flag : {EnemyController::kIsRunning, EnemyController::kIsCatched, EnemyController::kIsAttacking})
            c->enemyAnimator.Get()->SetBool(flag, true);
        c->silkCoverTransform.Get()->SetActive(true);
        c->catchSilk.Get()->SetActive(true);
        c->rollEffect.Get()->Play();
        c->lastState = EnemyState::Dead;  // whose entry action does nothing, so that any state enters
        // This merely requests the state; the frame that follows runs its entry action and brings
        // lastState up to it.
        c->ChangeState(state);
        Frames(1);
        EXPECT_EQ(c->lastState, state);
        return *c;
    }
    // Nothing of the look above was changed.
    static void ExpectUnchanged(const EnemyController& c) {
        // Checks movement, speed, animation rate, cocoon and thread. These are values that the
        // entry actions of other states do change, so an action that ran by mistake shows up here.
        EXPECT_FALSE(c.canMove);
        EXPECT_FLOAT_EQ(c.currentSpeed, -1);
        EXPECT_FLOAT_EQ(c.enemyAnimator.Get()->speed, 0.5f);
        EXPECT_TRUE(Wrapped(c));
        EXPECT_TRUE(SilkShown(c));
    }

private:
    EnemyController* creature_ = nullptr;
};

TEST_F(EnemyStateEntry, AWalkingCreatureStrollsFreeAtItsOwnPaceAndHeals) {
    const EnemyController& c = Enter(EnemyState::Walking);
    // The walking pace is 1, set over the -1 from the prepared look. The cocoon, the thread and
    // the effect prepared with it must all be gone too.
    EXPECT_FLOAT_EQ(c.currentSpeed, 1);
    EXPECT_FALSE(Flag(c, EnemyController::kIsRunning));
    EXPECT_FALSE(Wrapped(c) || SilkShown(c) || EffectPlaying(c));
    EXPECT_TRUE(c.fillHealth);
}

TEST_F(EnemyStateEntry, AnEscapingCreatureRunsAwayFourTimesAsFast) {
    // Enters as a caught creature, so the last check shows that escaping itself ends the catch.
    const EnemyController& c = Enter(EnemyState::Escaping, true);
    EXPECT_TRUE(c.canMove);
    EXPECT_FLOAT_EQ(c.currentSpeed, 4);
    EXPECT_TRUE(Flag(c, EnemyController::kIsRunning));
    EXPECT_FALSE(Wrapped(c) || SilkShown(c));
    EXPECT_FALSE(c.isCatched);
}

TEST_F(EnemyStateEntry, ACaughtCreatureIsWrappedInACocoonWhenItRollsElseHeldOnAThread) {
    for (const bool rolls : {true, false}) {
        SCOPED_TRACE(rolls ? "rolls" : "held on a thread");
        // The second round starts from the prepared look again, with cocoon and thread both shown.
        // Each round must therefore hide one of them and keep the other.
        const EnemyController& c = Enter(EnemyState::Catched, true, rolls);
        EXPECT_TRUE(Flag(c, EnemyController::kIsCatched));
        EXPECT_FALSE(Flag(c, EnemyController::kIsRunning) || Flag(c, EnemyController::kIsAttacking));
        EXPECT_FLOAT_EQ(c.currentSpeed, 2.5f);
        EXPECT_EQ(Wrapped(c), rolls);
        EXPECT_EQ(SilkShown(c), !rolls);
        EXPECT_TRUE(EffectPlaying(c));
    }
}

TEST_F(EnemyStateEntry, AFollowingCreatureChasesTheSpiderRunning) {
    const EnemyController& c = Enter(EnemyState::Following);
    EXPECT_TRUE(c.canMove);
    // 3.5 lies between the strolling pace of 1 and the escaping speed of 4.
    EXPECT_FLOAT_EQ(c.currentSpeed, 3.5f);
    EXPECT_TRUE(Flag(c, EnemyController::kIsRunning));
    EXPECT_FALSE(Flag(c, EnemyController::kIsAttacking));
}

TEST_F(EnemyStateEntry, AnAttackingCreatureStandsStillAndStrikes) {
    // canMove is already false in the prepared look, so the animator flags are what shows that
    // this entry action ran.
    const EnemyController& c = Enter(EnemyState::Attacking);
    EXPECT_FALSE(c.canMove);
    EXPECT_TRUE(Flag(c, EnemyController::kIsAttacking));
    EXPECT_FALSE(Flag(c, EnemyController::kIsRunning));
}

TEST_F(EnemyStateEntry, ARolledCreatureFreezesItsAnimationAndNothingElse) {
    const EnemyController& c = Enter(EnemyState::CloseRolling);
    // The animation goes from the prepared 0.5 to 0, while the cocoon stays because a rolled
    // creature is still wrapped.
    EXPECT_FLOAT_EQ(c.enemyAnimator.Get()->speed, 0);
    EXPECT_FALSE(c.canMove);
    EXPECT_TRUE(Wrapped(c));
}

// A caught creature neither walks nor attacks; a creature that is not caught does not play being caught.
TEST_F(EnemyStateEntry, AStateThatDoesNotFitTheCreatureChangesNothingOfWhatThePlayerSees) {
    // Each pair is a state together with a catch flag that contradicts it. The state is still
    // entered, as Enter checks through lastState, but its action must not alter the look or the
    // flag.
    for (const auto& [state, caught] : {std::pair{EnemyState::Walking, true}, std::pair{EnemyState::Attacking, true},
                                        std::pair{EnemyState::Catched, false}}) {
        SCOPED_TRACE(std::string(EnumName(state)) + (caught ? " while caught" : " while free"));
        const EnemyController& c = Enter(state, caught);
        ExpectUnchanged(c);
        EXPECT_EQ(c.isCatched, caught);
    }
}

TEST_F(EnemyControllerTest, EntryActionRunsOnTheNextFrameAndOnlyOnScreen) {
    BuildLevel();
    EnemyController* c = Spawn(EnemyBehavior::Passive, {0, kGround, 0});
    c->currentAttacker = Spider();
    c->ChangeState(EnemyState::Escaping);
    // Right after the request nothing has happened yet: lastState and the speed still belong to
    // Walking until a frame runs.
    EXPECT_EQ(c->lastState, EnemyState::Walking);
    EXPECT_FLOAT_EQ(c->currentSpeed, 1);
    Frames(1);
    EXPECT_EQ(c->lastState, EnemyState::Escaping);
    EXPECT_FLOAT_EQ(c->currentSpeed, 4);

    // Culled: the creature stops, hides, and its request for Walking waits until it is back on screen.
    c->DisableEnemy(true);
    EXPECT_TRUE(c->disabled);
    // Culling a free creature replaces its wanted state with Walking. lastState stays at Escaping,
    // and that difference is the pending request checked further down.
    EXPECT_EQ(c->currentState, EnemyState::Walking);
    EXPECT_FALSE(SkinShown(*c));
    EXPECT_FLOAT_EQ(c->enemyAnimator.Get()->speed, 0);
    engine::SceneObject* canvas = c->enemyPropertyController.Get()->CanvasObject();
    EXPECT_FALSE(canvas->ActiveSelf());
    const Vector3 culledAt = c->GetTransform().Position();
    // Ten frames would be plenty for the entry action and for some movement, so an unchanged state
    // and position show that a disabled creature is not updated.
    Frames(10);
    EXPECT_EQ(c->lastState, EnemyState::Escaping);
    EXPECT_EQ(c->GetTransform().Position(), culledAt);

    c->DisableEnemy(false);
    EXPECT_TRUE(SkinShown(*c));
    EXPECT_TRUE(canvas->ActiveSelf());
    // Coming back on screen shows the skin and canvas at once, but the waiting entry action still
    // needs a frame of its own.
    EXPECT_EQ(c->lastState, EnemyState::Escaping);
    Frames(1);
    EXPECT_EQ(c->lastState, EnemyState::Walking);
    EXPECT_FLOAT_EQ(c->currentSpeed, 1);
}

TEST_F(EnemyControllerTest, CullingACaughtCreatureOnlyHidesItsSkin) {
    BuildLevel();
    EnemyController* c = Spawn(EnemyBehavior::Passive, {0, kGround, 0});
    c->currentAttacker = Spider();
    // A caught creature has to keep struggling off screen, so unlike in the test above it must not
    // become disabled.
    c->isCatched = c->rollOnCatch = true;
    // The loss of health depends on these two factors. At 1 each it is about one point per second,
    // enough to measure over the 30 frames below.
    c->catchingSpeed = 1;
    c->extraSilkCoef = 1;
    c->ChangeState(EnemyState::Catched);
    Frames(1);
    c->DisableEnemy(true);
    EXPECT_FALSE(SkinShown(*c));
    EXPECT_FALSE(c->disabled);
    const float health = c->currentHealth;
    const Vector3 at = c->GetTransform().Position();
    Frames(30);
    EXPECT_LT(c->currentHealth, health);
    EXPECT_NE(c->GetTransform().Position(), at);
    EXPECT_EQ(c->currentState, EnemyState::Catched);
}

TEST_F(EnemyControllerTest, DelayedChangeStateTakesAWalkTargetUnlessRolling) {
    BuildLevel();
    for (bool rolling : {false, true}) {
        SCOPED_TRACE(rolling ? "rolling" : "not rolling");
        EnemyController* c = Spawn(EnemyBehavior::Passive, {0, kGround, 0});
        c->isCatched = true;
        c->canMove = false;
        // The delay of 0.2 s is 12 frames. The checks come after 6 frames, when it must still be
        // running, and after 14, when it must have ended.
        c->StartDelayedChangeState(EnemyState::Catched, 0.2f);
        // Set after the delay has been started, so what counts is whether the creature is rolling
        // when the delay runs out.
        c->isRolling = rolling;
        c->targetPosition = {3, kGround, 3};
        Frames(6);  // 0.1 s
        EXPECT_EQ(c->currentState, EnemyState::Walking);
        Frames(8);
        if (rolling) {
            EXPECT_EQ(c->currentState, EnemyState::Walking);
            // A rolling creature keeps both its state and this exact target; otherwise the delayed
            // change draws a waypoint and then enters the state.
            EXPECT_EQ(c->targetPosition, Vector3(3, kGround, 3));
        } else {
            EXPECT_EQ(c->currentState, EnemyState::Catched);
            EXPECT_NE(std::find(kWaypoints.begin(), kWaypoints.end(), c->targetPosition), kWaypoints.end());
        }
    }
}

TEST_F(EnemyControllerTest, PassiveCreatureWalksFromWaypointToWaypointAtSpeedOne) {
    BuildLevel();
    EnemyController* c = Spawn(EnemyBehavior::Passive, {0, kGround, 0});
    const Vector3 firstTarget = c->targetPosition;
    ASSERT_NE(std::find(kWaypoints.begin(), kWaypoints.end(), firstTarget), kWaypoints.end());
    Frames(60);
    const Vector3 at = c->GetTransform().Position();
    // One second at speed 1 covers one metre. The next check requires that metre to bring it
    // closer to its target, so it has walked straight there.
    EXPECT_NEAR(HorizontalDistance(at, {0, kGround, 0}), 1.0f, 0.02f);
    EXPECT_NEAR(HorizontalDistance(at, firstTarget), HorizontalDistance({0, kGround, 0}, firstTarget) - 1, 0.02f);
    EXPECT_FLOAT_EQ(at.y, kGround);
    const Vector3 heading = c->GetTransform().Forward();
    // The creature started at the origin, so the target's ground position is also the direction
    // from its start.
    const Vector3 toward = Vector3(firstTarget.x, 0, firstTarget.z).Normalized();
    EXPECT_NEAR(Vector3::Dot(heading, toward), 1.0f, 1e-4f);

    // Within 1 m of its target it picks a waypoint at random (perhaps the same one) and walks on.
    std::set<std::tuple<float, float>> visited;
    // A draw may repeat a waypoint, so the test records six legs and asks for two different
    // targets instead of six.
    for (int leg = 0; leg < 6; ++leg) {
        const Vector3 target = c->targetPosition;
        ASSERT_NE(std::find(kWaypoints.begin(), kWaypoints.end(), target), kWaypoints.end());
        visited.insert({target.x, target.z});
        // A leg ends when the target changes or comes within a metre. Both are accepted because
        // the new target may be picked in the same frame or may be the same waypoint; the extra
        // frame below lets the pick happen.
        ASSERT_TRUE(RunUntil(
            [&] {
                return c->targetPosition != target || HorizontalDistance(c->GetTransform().Position(), target) <= 1;
            },
            20));
        Frames(1);
    }
    EXPECT_GE(visited.size(), 2u);
}

// A spawner asked for a waypoint before it has laid any out (as a mini-bot does before the spawner's start, or
// a creature of a timed zone still counting down after a restart) lays its five out then and gives one.
TEST_F(EnemyControllerTest, SpawnerWithoutWaypointsLaysThemOutWhenFirstAsked) {
    engine::LogCapture capture;
    BuildLevel({.waypoints = false});
    EnemyController* c = Spawn(EnemyBehavior::Passive, {3, kGround, 0});
    // Half a metre from the creature, which is inside the one-metre reach, so a new waypoint is
    // asked for without any walking.
    c->targetPosition = {3.5f, kGround, 0};  // already within reach: the creature asks for the next one
    c->StartDelayedChangeState(EnemyState::Walking, 0);
    Frames(2);
    // Without a zone box every waypoint is the spawner's own point.
    EXPECT_EQ(c->targetPosition, Vector3(0, kGround, 0));
    // A single request must lay out the full set, not just the one waypoint that was asked for.
    ASSERT_EQ(spawner->destinations.size(), static_cast<std::size_t>(gameplay::Spawner::kDestinationCount));
    for (const auto& destination : spawner->destinations)
        EXPECT_EQ(destination.Get()->Name(), gameplay::Spawner::kDestinationName);
    // Laying the points out on demand must also keep the spawner from reporting that it has none.
    for (const std::string& message : capture->Messages())
        EXPECT_EQ(message.find("has no waypoint"), std::string::npos) << message;
}

TEST_F(EnemyControllerTest, EscapingCreatureFleesOverTheMeshThenWalksOnceFree) {
    BuildLevel({.spider = {-2, kGround, 0}});
    // Starts 0.4 above the origin, so the first position check shows that the escape puts the
    // creature down at ground height.
    EnemyController* c = Spawn(EnemyBehavior::Passive, {0, 0.4f, 0});
    c->currentAttacker = Spider();
    c->StartEscapeThenWalk(1.5f);
    EXPECT_FLOAT_EQ(c->GetTransform().Position().y, kGround);
    EXPECT_EQ(c->currentState, EnemyState::Escaping);
    Frames(1);
    // The spider stands at x = -2, so the first escape point lies on the other side, at positive x
    // with z unchanged.
    EXPECT_NEAR(c->targetPosition.x, 1.1f, 0.05f);
    EXPECT_NEAR(c->targetPosition.z, 0.0f, 0.05f);
    c->isCatched = true;  // caught again meanwhile: it keeps fleeing past the delay

    float lastX = c->GetTransform().Position().x;
    // Two seconds outlast the 1.5 s escape, so the creature would be walking by the end if the
    // catch did not hold it in Escaping.
    for (int second = 0; second < 2; ++second) {
        Frames(60);
        // Each second must bring more than two metres, half of what 4 m/s would cover without
        // pauses, and no drift to the side.
        const Vector3 at = c->GetTransform().Position();
        // At 4 m/s, less the frames spent picking the next escape point, straight away from the spider.
        EXPECT_GT(at.x, lastX + 2.0f);
        EXPECT_NEAR(at.z, 0.0f, 0.05f);
        lastX = at.x;
    }
    EXPECT_EQ(c->currentState, EnemyState::Escaping);
    // At the floor's edge the escape points are the mesh's, at ground height.
    Frames(180);
    EXPECT_LE(c->GetTransform().Position().x, kFloorHalf);
    EXPECT_LE(c->targetPosition.x, kFloorHalf);
    EXPECT_FLOAT_EQ(c->targetPosition.y, kGround);

    // The delay has already passed, so clearing the catch is all that is missing: walking starts
    // within two frames, with a waypoint as target in place of the escape point.
    c->isCatched = false;
    Frames(2);
    EXPECT_EQ(c->lastState, EnemyState::Walking);
    EXPECT_NE(std::find(kWaypoints.begin(), kWaypoints.end(), c->targetPosition), kWaypoints.end());
}

TEST_F(EnemyControllerTest, MeleeCreatureFollowsTheSpiderAndHitsIt) {
    BuildLevel({.spider = {5, kGround, 0}});
    EnemyController* c = Spawn(EnemyBehavior::Melee, {0, kGround, 0});
    // A following creature that the spider's catch scan does not hold gives up after a while, as a
    // later test shows. Adding the collider keeps this one in the chase.
    catchRange->colliders.emplace_back(c->GetComponent<engine::Collider>());
    c->ChangeState(EnemyState::Following);
    // 30 frames at 3.5 m/s make 1.75 m. The tolerance of 0.1 leaves room for the frame spent on
    // the entry action.
    Frames(30);  // 0.5 s at 3.5 m/s
    EXPECT_EQ(c->lastState, EnemyState::Following);
    EXPECT_NEAR(c->GetTransform().Position().x, 1.75f, 0.1f);
    EXPECT_TRUE(Flag(*c, EnemyController::kIsRunning));

    ASSERT_TRUE(RunUntil([&] { return c->lastState == EnemyState::Attacking; }, 2));
    const float stoppedAt = c->GetTransform().Position().x;
    // It stops at its attack distance of 1.5 from the spider, near x = 3.5.
    EXPECT_NEAR(5 - stoppedAt, 1.5f, 0.1f);
    EXPECT_TRUE(Flag(*c, EnemyController::kIsAttacking));

    // The attack clip's event lands the hit half a second into the clip.
    ASSERT_TRUE(RunUntil([&] { return player->currentHealth < 100; }, 1));
    // One hit takes the creature's damage of 7 from the 100 health. The position is compared
    // exactly next, since an attacking creature must not creep forward.
    EXPECT_FLOAT_EQ(player->currentHealth, 93);
    EXPECT_FLOAT_EQ(c->GetTransform().Position().x, stoppedAt);

    // The spider walks off: the creature follows again.
    Spider()->GetTransform().SetPosition({-5, kGround, 0});
    // Two frames are enough to notice that the spider is out of reach and to run the entry action
    // of Following, which is why it has already moved a little.
    Frames(2);
    EXPECT_EQ(c->lastState, EnemyState::Following);
    EXPECT_LT(c->GetTransform().Position().x, stoppedAt);
}

TEST_F(EnemyControllerTest, FollowingCreatureOutsideTheCatchScanGivesUpAfterADelay) {
    BuildLevel({.spider = {8, kGround, 8}});
    for (bool inScan : {true, false}) {
        SCOPED_TRACE(inScan ? "in the scan" : "outside the scan");
        EnemyController* c = Spawn(EnemyBehavior::Ranged, {0, kGround, 0});
        catchRange->colliders.clear();
        if (inScan) catchRange->colliders.emplace_back(c->GetComponent<engine::Collider>());
        c->ChangeState(EnemyState::Following);
        // One frame enters the state and 85 more make 1.42 s. The ten frames after that reach 1.58
        // s, so the two checks bracket the moment of giving up.
        Frames(1 + 85);  // 1.42 s after the entry action
        EXPECT_EQ(c->currentState, EnemyState::Following);
        Frames(10);
        EXPECT_EQ(c->currentState, inScan ? EnemyState::Following : EnemyState::Walking);
        // Takes the creature out of play so that it cannot disturb the next case, which starts
        // from the same spot.
        c->Owner()->SetActive(false);
    }
}

TEST_F(EnemyControllerTest, CaughtFighterAttacksWithinReachRangedStandingMeleeClosingIn) {
    const Vector3 spider(4, kGround, 0);
    BuildLevel({.spider = spider});
    for (EnemyBehavior behavior : {EnemyBehavior::Ranged, EnemyBehavior::Melee}) {
        SCOPED_TRACE(std::string(EnumName(behavior)));
        EnemyController* c = Spawn(behavior, {0, kGround, 0});
        c->currentAttacker = Spider();
        c->isCatched = true;
        // With both factors at 1 a caught creature loses one health per second, which the last
        // check of the loop relies on.
        c->catchingSpeed = 1;
        c->extraSilkCoef = 1;
        c->StartDelayedChangeState(EnemyState::Catched, 0.2f);
        // Waits for lastState, not currentState, because the target set below must not be replaced
        // by the waypoint drawn when the delay ends.
        ASSERT_TRUE(RunUntil([&] { return c->lastState == EnemyState::Catched; }, 0.5));
        // The Ranged creature keeps this target, within its reach; the Melee one goes for the spider.
        c->targetPosition = c->GetTransform().Position() + Vector3(1, 0, 0);
        const Vector3 caughtAt = c->GetTransform().Position();
        // isRolling marks the moment when the caught fighter has come within reach and starts its
        // attack. The Melee creature first has to cover the distance, hence the three seconds.
        ASSERT_TRUE(RunUntil([&] { return c->isRolling; }, 3));
        const Vector3 at = c->GetTransform().Position();
        if (behavior == EnemyBehavior::Ranged) {
            // A Ranged creature attacks from where it was caught: its position must be exactly the
            // same, and it must have turned to face the spider.
            EXPECT_EQ(at, caughtAt);
            EXPECT_NEAR(Vector3::Dot(c->GetTransform().Forward(), (spider - at).Normalized()), 1.0f, 1e-4f);
        } else {
            EXPECT_LE(HorizontalDistance(at, spider), 1.5f);
        }
        // Regeneration has to be off during the attack, or it would work against the loss measured
        // below: 30 frames, half a second, cost 0.5.
        EXPECT_FALSE(c->fillHealth);
        EXPECT_TRUE(Flag(*c, EnemyController::kIsAttacking));
        const float health = c->currentHealth;
        Frames(30);
        EXPECT_NEAR(c->currentHealth, health - 0.5f, 0.02f);
        c->Owner()->SetActive(false);
    }
}

TEST_F(EnemyControllerTest, RangedAttackShootsAProjectileAtTheSpider) {
    BuildLevel({.spider = {0, kGround, 6}});
    EnemyController* c = Spawn(EnemyBehavior::Ranged, {0, kGround, 0});
    c->targetPosition = {0, kGround, 6};
    // Calls the animation event's handler directly, so no clip has to play and the shot exists as
    // soon as the call returns.
    c->AttackEvent();
    engine::SceneObject* shot = engine::FindObject(std::string(game::kCreatureProjectileTemplate));
    ASSERT_NE(shot, nullptr);
    // The shot starts 1.5 above the creature's own position and flies level toward +z, where the
    // spider stands, at 15 m/s.
    EXPECT_EQ(shot->GetTransform().Position(), Vector3(0, kGround + 1.5f, 0));
    const Vector3 velocity = shot->GetComponent<engine::Rigidbody>()->Velocity();
    EXPECT_NEAR(velocity.z, 15.0f, 1e-4f);
    EXPECT_NEAR(velocity.x, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(shot->GetComponent<Projectile>()->damage, 7);
    // The damage travels with the projectile, so the player must still have full health at the
    // moment of firing.
    EXPECT_FLOAT_EQ(player->currentHealth, 100);
}

// Health is the first Meat amount times 1.75, with that factor raised to the power 1.1 in area 1,
// and is never below 5 when there is Meat. Two Meat in area 3 give 3.5 and become 5. In the fourth
// case the 6 counts and the later 1 is ignored: 6 × 1.75 = 10.5.
TEST(EnemyControllerHealth, HealthAtSpawnFromMeatAndArea) {
    struct Case {
        std::vector<eEnnemy::ResourceProperty> drops;
        float areaIndex;
        float health;
    };
    const std::vector<Case> cases = {
        {{{ResourceType::Meat, 4}}, 1, 7.4028f},                          // 4 × 1.75^1.1
        {{{ResourceType::Meat, 4}}, 5, 7.0f},                             // 4 × 1.75
        {{{ResourceType::Meat, 2}}, 3, 5.0f},                             // 3.5, raised to the minimum
        {{{ResourceType::Teeth, 9}, {ResourceType::Meat, 6}, {ResourceType::Meat, 1}}, 2, 10.5f},  // first Meat
        {{{ResourceType::Xp, 30}}, 1, 9.0f},                              // no Meat: the record's health
        {{}, 4, 9.0f},
    };
    for (const Case& test : cases) {
        eEnnemy::EnemyPropertys record;
        // Matches none of the results computed from Meat, so a 9 in the table can come from
        // nowhere but the record.
        record.health = 9;
        record.resourcesToDrop = test.drops;
        EXPECT_NEAR(EnemyController::HealthAtSpawn(record, test.areaIndex), test.health, 1e-3f);
    }
}

TEST_F(EnemyControllerTest, InitializeStartsALifeFromTheRecordAndRefusesNone) {
    engine::LogCapture capture;
    BuildLevel();
    // The area has to be set before the spawn, since the health is worked out when the creature is
    // initialised. Area 5 uses the plain factor of 1.75.
    spawner->areaIndex = 5;
    EnemyController* c = Spawn(EnemyBehavior::Melee, {0, kGround, 0});
    EXPECT_FLOAT_EQ(c->currentHealth, 7);
    EXPECT_FLOAT_EQ(c->lifeDuration, 7);
    EXPECT_FLOAT_EQ(c->attackDistance, 1.5f);
    EXPECT_FLOAT_EQ(c->followsSpeed, 3.5f);
    EXPECT_FLOAT_EQ(c->attackDmg, 7);
    EXPECT_EQ(c->enemyBehavior, EnemyBehavior::Melee);
    EXPECT_EQ(c->currentState, EnemyState::Walking);
    EXPECT_TRUE(c->fillHealth);
    EXPECT_EQ(c->enemyPropertyController.Get()->enemyProperty, c->Property());
    EXPECT_TRUE(c->onEnemyChangeAction.Connected());

    // Moves the creature out of Walking first. A refused initialisation must leave it in
    // Following, whereas a new life would have put it back to Walking.
    c->ChangeState(EnemyState::Following);
    Frames(1);
    c->Initialize(nullptr, spawner);
    EXPECT_TRUE(capture->Contains("EnemyController on Spawner/MeleeCreature was initialised without a creature "
                                  "record; it keeps its previous state."));
    EXPECT_EQ(c->lastState, EnemyState::Following);
    EXPECT_FLOAT_EQ(c->attackDmg, 7);
}

TEST_F(EnemyControllerTest, RecycleHandsTheCreatureBackToItsSpawner) {
    BuildLevel();
    EnemyController* c = Spawn(EnemyBehavior::Passive, {0, kGround, 0});
    // Hidden on purpose, so that the check after recycling proves the shadow is restored for the
    // creature's next life.
    c->Shadow.Get()->SetActive(false);
    c->Recycle();
    EXPECT_TRUE(c->Shadow.Get()->ActiveSelf());
    EXPECT_FALSE(c->Owner()->ActiveSelf());
    // The listener must be disconnected as well, because Initialize connects it again when the
    // pooled creature is reused.
    EXPECT_FALSE(c->onEnemyChangeAction.Connected());
    // The pool must hold this creature exactly once; a second entry could hand the same object out
    // twice.
    ASSERT_EQ(spawner->availablenemyPool.size(), 1u);
    EXPECT_EQ(spawner->availablenemyPool[0].Get(), c->Owner());
}

}  // namespace
}  // namespace creaturetest
