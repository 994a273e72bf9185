/*
 * Checks how a catcher bot's range takes, refuses and releases creatures, and that it keeps its
 * catches apart from the spider's. The tests place creatures at chosen distances, run a step so
 * that the ranges react, then read the targets, the creature's attacker, the silk threads and the
 * bot's state. The inherited silk and catchRange belong to the spider; the bot's own are reached
 * through SilkOf and RangeOf.
 */
#include "core/bots/mini_bot_catch_range.h"

#include <gtest/gtest.h>

#include "core/creatures/enemy_controller.h"
#include "tests/support/bot_scene.h"

using namespace gameplay;
using bottest::SceneObject;
using bottest::Vector3;

namespace {

// The spider stands at (-5, -5); the bot at (3, 3), out of each other's reach.
const Vector3 kBotAt{3, creaturetest::kGround, 3};

class MiniBotCatchRangeTest : public bottest::BotScene {
protected:
    void SetUp() override {
        BuildCatchLevel();
        bot = PlaceBot(MiniBotType::Catcher, kBotAt);
        range = RangeOf(bot);
    }
    SceneObject* bot = nullptr;
    MiniBotCatchRange* range = nullptr;
};

TEST_F(MiniBotCatchRangeTest, TakesACreatureInReachWithItsOwnThreadAndCatchingSpeedAndFollowsIt) {
    EnemyController* creature = SpawnAt(kBotAt + Vector3(1.5f, 0, 0));
    Steps(1);
    // Fatal on failure, because the next line indexes the first target.
    ASSERT_EQ(range->targets.size(), 1u);
    EXPECT_EQ(range->targets[0].Get(), creature->Owner());
    EXPECT_TRUE(creature->isCatched);
    EXPECT_TRUE(creature->rollOnCatch);
    EXPECT_EQ(creature->currentAttacker.Get(), bot);
    EXPECT_FLOAT_EQ(creature->catchingSpeed, 2);
    EXPECT_FLOAT_EQ(creature->extraSilkCoef, 1);
    EXPECT_NE(SilkOf(bot)->MainSilkOf(creature->GetTransform()), nullptr);
    EXPECT_TRUE(SilkOf(bot)->ExtraSilksOf(creature->GetTransform()).empty()) << "bots deploy no extra parts";
    EXPECT_TRUE(silk->silkDictionary.empty()) << "the spider's silk took part";
    EXPECT_EQ(Controller(bot)->currentState, MinibotState::Attacking);
}

TEST_F(MiniBotCatchRangeTest, ACreatureTooHeavyForTheFreeCargoSendsTheBotHomeUntaken) {
    // The last argument makes the creature's load 5, more than the bot has free. It stands at the
    // same 1.5 as in the test above, so the refusal comes from the load and not from the distance.
    EnemyController* creature = SpawnAt(kBotAt + Vector3(1.5f, 0, 0), 5);
    Steps(1);
    EXPECT_TRUE(range->targets.empty());
    EXPECT_FALSE(creature->isCatched);
    EXPECT_EQ(Controller(bot)->currentState, MinibotState::GoingToDeposite);
}

TEST_F(MiniBotCatchRangeTest, TheSpiderAndTheBotNeverTakeEachOthersCatches) {
    // Between the two, within both reaches.
    SceneObject* near = PlaceBot(MiniBotType::Catcher, SpiderAt() + Vector3(3, 0, 0));
    // At 1.5 from the spider the creature could go to either side; the spider gets it, and the bot
    // must then leave it alone.
    EnemyController* spiders = SpawnNear(1.5f);
    Steps(1);
    ASSERT_TRUE(catchRange->IsTarget(spiders->Owner()));
    EXPECT_TRUE(RangeOf(near)->targets.empty());
    EXPECT_EQ(spiders->currentAttacker.Get(), Spider());

    // Caught by the bot out of the spider's reach, then carried into it: it stays the bot's.
    EnemyController* bots = SpawnAt(SpiderAt() + Vector3(5, 0, 0));
    Steps(1);
    ASSERT_TRUE(RangeOf(near)->IsTarget(bots->Owner()));
    // Now 1.5 from the spider and about 3.35 from the bot (3 and 1.5 at right angles), which still
    // holds it.
    bots->GetTransform().SetPosition(SpiderAt() + Vector3(0, 0, 1.5f));
    // The spider already has one target. Room for a second makes sure that it passes over the
    // bot's catch because of its owner and not because its list is full.
    catchRange->maxTargets = 2;
    Steps(1);
    EXPECT_FALSE(catchRange->IsTarget(bots->Owner()));
    EXPECT_EQ(bots->currentAttacker.Get(), near);
}

// Both sides hold one catch when the bot lets go, so a release that reached beyond the bot's own
// targets would show in the spider's list, thread or creature.
TEST_F(MiniBotCatchRangeTest, ReleasingAllLetsGoOfTheBotsCatchesAndLeavesTheSpidersUntouched) {
    SceneObject* near = PlaceBot(MiniBotType::Catcher, SpiderAt() + Vector3(3, 0, 0));
    EnemyController* spiders = SpawnNear(1.5f);
    EnemyController* bots = SpawnAt(SpiderAt() + Vector3(5, 0, 0));
    Steps(1);
    ASSERT_TRUE(catchRange->IsTarget(spiders->Owner()));
    ASSERT_TRUE(RangeOf(near)->IsTarget(bots->Owner()));

    RangeOf(near)->ReleaseAll();
    EXPECT_TRUE(RangeOf(near)->targets.empty());
    EXPECT_FALSE(bots->isCatched);
    EXPECT_TRUE(SilkOf(near)->silkDictionary.empty());
    EXPECT_TRUE(spiders->isCatched);
    EXPECT_TRUE(catchRange->IsTarget(spiders->Owner()));
    EXPECT_NE(silk->MainSilkOf(spiders->GetTransform()), nullptr);
}

TEST_F(MiniBotCatchRangeTest, ATargetLeavingTheSphereIsLetGoAndItsThreadWithdrawn) {
    EnemyController* creature = SpawnAt(kBotAt + Vector3(1.5f, 0, 0));
    Steps(1);
    ASSERT_TRUE(range->IsTarget(creature->Owner()));
    // Moves the creature about 12.7 away from the bot (9 along each axis), far outside the sphere
    // that held it at 1.5.
    creature->GetTransform().SetPosition(kBotAt + Vector3(-9, 0, -9));
    Steps(1);
    EXPECT_TRUE(range->targets.empty());
    EXPECT_FALSE(creature->isCatched);
    EXPECT_EQ(SilkOf(bot)->MainSilkOf(creature->GetTransform()), nullptr);
    EXPECT_EQ(Controller(bot)->currentState, MinibotState::Attacking) << "it keeps its last goal until another catch";
}

}  // namespace
