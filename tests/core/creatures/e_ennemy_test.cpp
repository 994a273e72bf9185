/*
 * Checks that Clone gives a separate object with equal values and a drop list of its own, so that
 * changing the copy leaves the source as it was.
 */
#include "core/creatures/e_ennemy.h"

#include <gtest/gtest.h>

using namespace gameplay;

namespace {

TEST(EnemyPropertys, CloneCopiesValuesAndGivesTheCopyItsOwnDrops) {
    eEnnemy::EnemyPropertys source;
    source.runSpeed = 5.5f;
    source.cargoWeight = 3;
    source.enemyBehavior = eEnnemy::EnemyBehavior::Melee;
    source.fxType = eEnnemy::FxType::Purple;
    source.resourcesToDrop = {{ResourceType::Meat, 4}, {ResourceType::Teeth, 2}};

    const auto copy = source.Clone();
    ASSERT_NE(copy.get(), &source);
    EXPECT_FLOAT_EQ(copy->runSpeed, 5.5f);
    EXPECT_EQ(copy->cargoWeight, 3);
    EXPECT_EQ(copy->enemyBehavior, eEnnemy::EnemyBehavior::Melee);
    EXPECT_EQ(copy->fxType, eEnnemy::FxType::Purple);
    ASSERT_EQ(copy->resourcesToDrop.size(), 2u);
    EXPECT_EQ(copy->resourcesToDrop[1].resourcesType, ResourceType::Teeth);

    // Both an edit in place and a growth of the list are tried, as a shared list would show either
    // one in the source.
    copy->resourcesToDrop[0].amount = 9;
    copy->resourcesToDrop.push_back({ResourceType::Gems, 1});
    EXPECT_EQ(source.resourcesToDrop[0].amount, 4);
    EXPECT_EQ(source.resourcesToDrop.size(), 2u);

    // An empty drop list is cloned as an empty list.
    const eEnnemy::EnemyPropertys empty;
    EXPECT_TRUE(empty.Clone()->resourcesToDrop.empty());
}

}  // namespace
