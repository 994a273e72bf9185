/*
 * Checks which creatures the spider's catch range takes, which it refuses and how it lets go of
 * them. BuildCatchLevel comes first, then a test changes limits or cargo, spawns creatures at a
 * distance from the spider and steps the scene so that the range does its pass. The outcome is
 * read in several places that have to agree: the range's target list, the creature's flags and
 * state, the count of active silk threads and the toast text. Distances of 1.5 and 2.5 are within
 * reach and 8 is outside it, so moving a creature to 8 stands for it leaving.
 */
#include "core/player/catch_range.h"

#include <gtest/gtest.h>

#include "core/creatures/enemy_controller.h"
#include "core/player/player_states.h"
#include "engine/core/template_registry.h"
#include "engine/physics/sphere_collider.h"
#include "game/creature_templates.h"
#include "engine/ui/image.h"
#include "tests/support/catch_scene.h"

using namespace studio;
using namespace gameplay;

using catchtest::SceneObject;
using catchtest::Vector3;
using eEnnemy::EnemyBehavior;
using eEnnemy::EnemyState;

namespace {

// Adds nothing to CatchScene; it only gives these tests a suite name of their own.
class CatchRangeTest : public catchtest::CatchScene {};

TEST_F(CatchRangeTest, TakesACreatureInReachWithItsThreadsAndFactors) {
    BuildCatchLevel();
    EnemyController* creature = SpawnNear(1.5f);
    EnemyController* far = SpawnNear(8);
    Steps(1);
    ASSERT_EQ(catchRange->targets.size(), 1u);
    EXPECT_EQ(catchRange->targets[0].Get(), creature->Owner());
    EXPECT_TRUE(creature->isCatched);
    EXPECT_TRUE(creature->rollOnCatch);
    EXPECT_EQ(creature->currentAttacker.Get(), Spider());
    EXPECT_FLOAT_EQ(creature->catchingSpeed, 2);
    EXPECT_FLOAT_EQ(creature->extraSilkCoef, 0.5f * 3);
    // One main thread and two extra ones go to a caught creature, which makes the three active
    // threads counted below.
    ASSERT_NE(silk->MainSilkOf(creature->GetTransform()), nullptr);
    EXPECT_EQ(silk->ExtraSilksOf(creature->GetTransform()).size(), 2u);
    EXPECT_EQ(ActiveThreads(), 3);
    EXPECT_TRUE(spiderAnimator->GetBool(SilkController::kIsShooting));
    EXPECT_FALSE(far->isCatched);
    EXPECT_FALSE(far->currentAttacker);

    Steps(9);  // 0.18 s
    // The isCatched flag was set in the very first step, but the state follows later: not yet
    // after 9 x 0.02 = 0.18 s more, and reached by 12 x 0.02 = 0.24 s.
    EXPECT_NE(creature->currentState, EnemyState::Catched);
    Steps(3);
    EXPECT_EQ(creature->currentState, EnemyState::Catched);
}

// A creature still growing in from its spawner has no record yet: its first initialisation would undo a catch
// taken now, leaving a target that never drains. It is taken once it has its record.
TEST_F(CatchRangeTest, ACreatureWithoutItsRecordIsTakenOnlyOnceItHasOne) {
    BuildCatchLevel();
    // Made straight from the template instead of through SpawnNear, so that Initialize is left to
    // the test and can be held back.
    engine::SceneObject* object = Eng().Templates().Instantiate(
        std::string(game::CreatureTemplateName(EnemyBehavior::Passive)), SpiderAt() + Vector3(1.5f, 0, 0),
        engine::Quaternion::Identity(), &spawner->GetTransform());
    auto* creature = object->GetComponent<EnemyController>();
    // It stands at 1.5, where an initialised creature is taken in one step, so three steps without
    // a catch come down to the missing record.
    Steps(3);
    EXPECT_TRUE(catchRange->targets.empty());
    EXPECT_FALSE(creature->isCatched);

    auto record = Record(EnemyBehavior::Passive);
    record->health = 1000;
    // The creature has not moved, so the record is all that changes between the refusal above and
    // the catch below.
    creature->Initialize(record, spawner);
    Steps(1);
    ASSERT_EQ(catchRange->targets.size(), 1u);
    EXPECT_TRUE(creature->isCatched);
    EXPECT_FLOAT_EQ(creature->catchingSpeed, 2);
}

// With no target allowed, a creature in reach still learns who is after it: currentAttacker
// becomes the spider although no thread is thrown. Its behaviour then decides the reaction, flight
// for a passive creature and pursuit for melee and ranged ones.
TEST_F(CatchRangeTest, CreaturesThatCannotBeTakenFleeOrChase) {
    struct Case {
        const char* name;
        int maxTargets;
        EnemyBehavior behavior;
        EnemyState expected;
    };
    const Case cases[] = {
        {"no target allowed, passive", 0, EnemyBehavior::Passive, EnemyState::Escaping},
        {"no target allowed, melee", 0, EnemyBehavior::Melee, EnemyState::Following},
        {"no target allowed, ranged", 0, EnemyBehavior::Ranged, EnemyState::Following},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a new level, so maxTargets has to be set again after this call and
        // before the first step.
        BuildCatchLevel();
        catchRange->maxTargets = c.maxTargets;
        EnemyController* creature = SpawnNear(2.5f, c.behavior);  // beyond the attack distance
        Steps(2);
        EXPECT_TRUE(catchRange->targets.empty());
        EXPECT_FALSE(creature->isCatched);
        EXPECT_EQ(creature->currentAttacker.Get(), Spider());
        EXPECT_EQ(creature->currentState, c.expected);
        EXPECT_EQ(ActiveThreads(), 0);
    }
}

TEST_F(CatchRangeTest, SecondCreatureBeyondTheTargetCountIsPushedAway) {
    BuildCatchLevel();
    EnemyController* first = SpawnNear(1.5f);
    // This step lets the first creature be taken before the second exists, which fixes which of
    // the two finds the single place occupied.
    Steps(1);
    EnemyController* second = SpawnNear(-1.5f);
    Steps(1);
    EXPECT_EQ(catchRange->targets.size(), 1u);
    EXPECT_TRUE(first->isCatched);
    EXPECT_FALSE(second->isCatched);
    EXPECT_EQ(second->currentState, EnemyState::Escaping);
}

TEST_F(CatchRangeTest, HeavyCreatureShowsNoSpaceUnlessSomethingIsCaught) {
    BuildCatchLevel();
    player->currentCargo = 3;  // one free
    // The creature needs 2 places while cargo 3 leaves one, so it is refused for its size and not
    // because the cargo is full; that case has a text of its own.
    EnemyController* heavy = SpawnNear(1.5f, EnemyBehavior::Passive, 2);
    Steps(1);
    EXPECT_TRUE(catchRange->targets.empty());
    EXPECT_EQ(toasts->NotifText->GetText(), "No Space");
    EXPECT_TRUE(toasts->isShowing);
    Steps(2);
    EXPECT_EQ(toasts->Shown().Count(), 1);  // not again while the toast is up
    // Clearing the toast lets the next step raise it again, as the creature is still in reach.
    // Count runs on across the reset, hence 2 and not 1.
    toasts->Reset();
    Steps(1);
    EXPECT_EQ(toasts->Shown().Count(), 2);
    // With the flag set by hand, two more steps add no toast, so Count stays at 2.
    toasts->isShowing = true;
    Steps(2);
    EXPECT_EQ(toasts->Shown().Count(), 2);
    EXPECT_FALSE(heavy->isCatched);

    // With a target already held, the heavy creature is still taken.
    toasts->isShowing = false;
    // Two places are needed here; with one, the heavy creature would be turned away by the target
    // count before its size mattered.
    catchRange->maxTargets = 2;
    // Moved out of reach so that the light creature is certain to be held first. The rule under
    // test depends on that order.
    heavy->Owner()->GetTransform().SetPosition(SpiderAt() + Vector3(8, 0, 0));
    Steps(1);
    EnemyController* light = SpawnNear(1.2f);
    Steps(1);
    ASSERT_TRUE(light->isCatched);
    // Cargo is still 3, as the light creature is held but not yet brought in, so the heavy one is
    // taken with only one place free.
    heavy->Owner()->GetTransform().SetPosition(SpiderAt() + Vector3(-1.5f, 0, 0));
    Steps(1);
    EXPECT_TRUE(heavy->isCatched);
    EXPECT_EQ(catchRange->targets.size(), 2u);
}

TEST_F(CatchRangeTest, FullCargoShowsCargoFullAndTakesNothing) {
    BuildCatchLevel();
    // Cargo 4 is the limit, since 3 leaves one place free.
    player->currentCargo = 4;
    EnemyController* creature = SpawnNear(1.5f);
    Steps(1);
    EXPECT_FALSE(creature->isCatched);
    EXPECT_EQ(toasts->NotifText->GetText(), "Cargo full");
    EXPECT_FALSE(catchRange->isChanging || catchRange->isRangeVisible);  // no ring with the cargo full
}

TEST_F(CatchRangeTest, CreatureLeavingTheSphereIsReleasedAndItsThreadsPooled) {
    BuildCatchLevel();
    EnemyController* creature = SpawnNear(1.5f);
    Steps(1);
    ASSERT_TRUE(creature->isCatched);
    creature->Owner()->GetTransform().SetPosition(SpiderAt() + Vector3(8, 0, 0));
    Steps(1);
    EXPECT_TRUE(catchRange->targets.empty());
    EXPECT_FALSE(creature->isCatched);
    EXPECT_FALSE(creature->rollOnCatch);
    EXPECT_EQ(creature->currentState, EnemyState::Escaping);
    EXPECT_EQ(ActiveThreads(), 0);
    // The pools get back exactly what was thrown, one main thread and two extra ones, which is
    // also why no thread is active any more.
    EXPECT_EQ(silk->availableSilkPool.FreeCount(), 1u);
    EXPECT_EQ(silk->availablextraSilkPool.FreeCount(), 2u);
    EXPECT_FALSE(spiderAnimator->GetBool(SilkController::kIsShooting));
}

// The cargo fills (another catch completed) while a target is still held: it is let go of.
TEST_F(CatchRangeTest, CargoFillingWhileTargetsRemainReleasesThem) {
    BuildCatchLevel();
    EnemyController* creature = SpawnNear(1.5f);
    Steps(1);
    ASSERT_TRUE(creature->isCatched);
    // Goes through AddCargo instead of writing currentCargo as other tests do, because only this
    // way does the cargo raise its own toast first.
    player->AddCargo(4);
    Steps(1);
    EXPECT_TRUE(catchRange->targets.empty());
    EXPECT_FALSE(creature->isCatched);
    EXPECT_EQ(ActiveThreads(), 0);
    // The cargo's own "No Space" went up as it filled; the range's "Cargo full" waits for it to end.
    EXPECT_EQ(toasts->NotifText->GetText(), "No Space");
    toasts->Reset();
    Steps(1);
    EXPECT_EQ(toasts->NotifText->GetText(), "Cargo full");
}

TEST_F(CatchRangeTest, ReleaseAllLeavesOtherCatchersCreaturesAndPlainObjectsAlone) {
    BuildCatchLevel();
    // With no target allowed the range catches nothing itself, so the flags checked after
    // ReleaseAll are the ones set by hand below.
    catchRange->maxTargets = 0;
    EnemyController* ours = SpawnNear(1.5f);
    EnemyController* botsPrey = SpawnNear(-1.5f);
    SceneObject* bot = SceneObject::Create("MiniBot");
    SceneObject* prop = SceneObject::Create("Prop");  // an enemy-layer object without a creature controller
    prop->SetTag(std::string(Tags::Enemy));
    prop->SetLayer(Layers::Enemy);
    prop->GetTransform().SetPosition(SpiderAt() + Vector3(0, 0, 1));
    prop->AddComponent<engine::SphereCollider>()->SetTrigger(true);
    Steps(1);
    // Set after the step, because the range's own pass would put the spider in as attacker. This
    // creature now belongs to the bot.
    botsPrey->currentAttacker = bot;
    botsPrey->isCatched = true;
    botsPrey->rollOnCatch = true;
    // Both creatures and the prop were found, so ReleaseAll really meets an object without a
    // creature controller and one with another attacker.
    ASSERT_EQ(catchRange->colliders.size(), 3u);

    // Called directly, with no step afterwards, so the checks see the effect of this call alone.
    catchRange->ReleaseAll();
    EXPECT_TRUE(botsPrey->isCatched);
    EXPECT_TRUE(botsPrey->rollOnCatch);
    EXPECT_EQ(botsPrey->currentAttacker.Get(), bot);
    EXPECT_EQ(ours->currentState, EnemyState::Escaping);
    EXPECT_FALSE(ours->isCatched);
}

TEST_F(CatchRangeTest, RingShowsWhileSomethingIsInReachAndTheFlagFollowsTheRequest) {
    BuildCatchLevel();
    SceneObject* ring = SceneObject::Create("Ring");
    ring->AddComponent<engine::Image>();
    // Assigned before the creature arrives, so the change that its arrival starts runs on this
    // ring.
    catchRange->rangeSprite = ring;

    EnemyController* creature = SpawnNear(1.5f);
    Steps(1);
    EXPECT_TRUE(catchRange->isChanging);
    // Fifteen steps, 0.3 s, are enough for the change to end; the flag isRangeVisible is checked
    // together with the final scale 3 x 0.48 = 1.44 and the alpha.
    Steps(15);
    EXPECT_FALSE(catchRange->isChanging);
    EXPECT_TRUE(catchRange->isRangeVisible);
    EXPECT_NEAR(ring->GetTransform().LocalScale().x, 3 * 0.48f, 1e-5f);
    EXPECT_NEAR(ring->GetComponent<engine::Image>()->GetColor().a, 0.15f, 1e-5f);

    // Asking for the state it is in starts nothing; it stays shown.
    catchRange->ShowHideRange(true);
    EXPECT_FALSE(catchRange->isChanging);
    Steps(15);
    EXPECT_TRUE(catchRange->isRangeVisible);

    // Nothing in reach: hidden, also with the cargo full.
    player->currentCargo = 4;
    creature->Owner()->GetTransform().SetPosition(SpiderAt() + Vector3(8, 0, 0));
    Steps(15);
    EXPECT_FALSE(catchRange->isRangeVisible);
    // Hidden, the ring rests at scale 2, larger than the 1.44 it has when shown, so it closes in
    // on appearing and widens on leaving.
    EXPECT_NEAR(ring->GetTransform().LocalScale().x, 2, 1e-5f);
    catchRange->ShowHideRange(false);
    EXPECT_FALSE(catchRange->isChanging);
}

}  // namespace
