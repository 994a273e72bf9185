/*
 * Checks how the roll range takes a caught creature into a close roll, which creatures it refuses,
 * and the ways a roll ends. A creature is first caught by the catch range, then Enter hands its
 * collider to the roll range, which holds it as Target under its container. The roll ends through
 * StopRotation, the cancel button or a release of all catches, and each way must clear Target.
 */
#include "core/player/roll_range.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/creatures/enemy_controller.h"
#include "core/player/player_states.h"
#include "engine/audio/haptics.h"
#include "engine/core/component.h"
#include "engine/log/log.h"
#include "tests/support/catch_scene.h"

using namespace studio;
using namespace gameplay;

using catchtest::SceneObject;
using catchtest::Vector3;
using eEnnemy::EnemyState;

namespace {

class RollRangeTest : public catchtest::CatchScene {
protected:
    // Spawns a creature at the given distance and runs one step so the catch range can take it.
    // The catch has to come first, because the roll range refuses a creature that is not caught.
    EnemyController* Caught(float distance = 1.5f) {
        EnemyController* creature = SpawnNear(distance);
        Steps(1);
        EXPECT_TRUE(creature->isCatched);
        return creature;
    }
    void Enter(EnemyController* creature) {
        // The trigger event is raised directly, so a test picks the moment of entry without moving
        // the creature into the sphere.
        engine::ComponentEvents::TriggerEnter(*roll, *creature->Owner()->GetComponent<engine::Collider>());
    }
    engine::Collider* Sphere() const { return roll->GetComponent<engine::Collider>(); }
};

TEST_F(RollRangeTest, GrabsTheSpidersCaughtCreatureAndHoldsIt) {
    BuildCatchLevel();
    EnemyController* creature = Caught();
    // Cleared after the catch, so the single pulse counted below belongs to the grab.
    engine::Haptics::Clear();
    Enter(creature);
    ASSERT_EQ(roll->Target.Get(), creature);
    EXPECT_EQ(engine::Haptics::Count(engine::HapticPreset::MediumImpact), 1u);
    EXPECT_EQ(creature->Owner()->Parent(), roll->container.Get());
    EXPECT_EQ(creature->GetTransform().LocalPosition(), Vector3::Zero());
    EXPECT_TRUE(creature->rotate);
    EXPECT_FALSE(creature->canMove);
    EXPECT_FLOAT_EQ(creature->closeRollCoef, 3);
    EXPECT_FALSE(creature->Shadow->ActiveSelf());
    EXPECT_TRUE(rollAnimator->Enabled());
    EXPECT_TRUE(ik->Apply);
    // The grab sets the flags at once, but the creature's state and the leg overrides are checked
    // only after a step has run.
    Steps(1);
    EXPECT_EQ(creature->currentState, EnemyState::CloseRolling);
    EXPECT_TRUE(creature->isRolling);
    EXPECT_TRUE(legs->IsLegOverridden(0) && legs->IsLegOverridden(1));

    roll->StopRotation();
    EXPECT_FALSE(roll->Target);
    EXPECT_FALSE(creature->rotate);
    EXPECT_TRUE(creature->Shadow->ActiveSelf());
    EXPECT_EQ(creature->Owner()->Parent(), nullptr);
    EXPECT_FALSE(rollAnimator->Enabled());
    EXPECT_FALSE(ik->Apply);
}

TEST_F(RollRangeTest, GrabsNothingItMustNot) {
    struct Case {
        const char* name;
        std::function<void(EnemyController&)> arrange;
    };
    // Each entry breaks one condition of a creature that could otherwise be grabbed, so a wrong
    // grab points to that condition.
    const Case cases[] = {
        {"another creature is rolled", [this](EnemyController&) { roll->Target = SpawnNear(-1.2f); }},
        {"the cargo is full", [this](EnemyController&) { player->currentCargo = 4; }},
        {"the creature is not caught", [](EnemyController& c) { c.isCatched = false; }},
        {"a mini-bot caught it", [](EnemyController& c) { c.currentAttacker = SceneObject::Create("MiniBot"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildCatchLevel();
        EnemyController* creature = Caught();
        c.arrange(*creature);
        // Not null in the first case, where another creature is already held; comparing with the
        // earlier value covers all four cases.
        const EnemyController* before = roll->Target.Get();
        Enter(creature);
        EXPECT_EQ(roll->Target.Get(), before);
        EXPECT_FALSE(creature->rotate);
    }
}

TEST_F(RollRangeTest, CancelButtonComesAfterFiveSecondsAndLetsTheCreatureGo) {
    BuildCatchLevel();
    EnemyController* creature = Caught();
    Enter(creature);
    // A step is 0.02 s, so 245 steps stop short of the five seconds and 6 more reach 5.02 s.
    Steps(245);  // 4.9 s
    EXPECT_FALSE(roll->butonReleaseActive);
    EXPECT_FALSE(cancelButton->Owner()->ActiveSelf());
    Steps(6);
    ASSERT_TRUE(roll->butonReleaseActive);
    EXPECT_TRUE(cancelButton->Owner()->ActiveSelf());
    EXPECT_EQ(cancelButton->OnClick().ListenerCount(), 1u);

    engine::Haptics::Clear();
    engine::LogCapture capture;
    cancelButton->OnClick().Invoke();
    EXPECT_TRUE(capture->Contains("DeisableSphere"));
    // The sphere goes off on release; left on, it could take the same creature again straight
    // away.
    EXPECT_FALSE(Sphere()->Enabled());
    EXPECT_FALSE(roll->Target);
    EXPECT_FALSE(creature->isCatched);
    EXPECT_FALSE(catchRange->IsTarget(creature->Owner()));
    EXPECT_FALSE(roll->butonReleaseActive);
    EXPECT_FALSE(cancelButton->Owner()->ActiveSelf());
    // The listener goes with the button, so showing it again does not stack a second one that
    // would cancel twice.
    EXPECT_EQ(cancelButton->OnClick().ListenerCount(), 0u);
    EXPECT_GE(engine::Haptics::Count(engine::HapticPreset::MediumImpact), 1u);

    // 45 steps are 0.9 s and 10 more make 1.1 s, which places the sphere's return at about one
    // second.
    Steps(45);
    EXPECT_FALSE(Sphere()->Enabled());
    Steps(10);
    EXPECT_TRUE(Sphere()->Enabled());
}

TEST_F(RollRangeTest, CancelRollingRecyclesTheCreature) {
    BuildCatchLevel();
    EnemyController* creature = Caught();
    Enter(creature);
    // The call goes to the catch range, not the roll range, and still has to end the roll.
    catchRange->ReleaseAll();
    EXPECT_FALSE(roll->Target);
    EXPECT_FALSE(creature->Owner()->ActiveInHierarchy());
    EXPECT_EQ(creature->Owner()->Parent(), spawner->Owner());  // back with its spawner
    EXPECT_EQ(ActiveThreads(), 0);
}

}  // namespace
