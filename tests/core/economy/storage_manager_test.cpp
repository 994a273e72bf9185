/*
 * Checks the settings and money store through its single instance: switches start on, the best
 * level only rises, and large amounts survive unrounded.
 */
#include "core/economy/storage_manager.h"

#include <gtest/gtest.h>

#include "tests/support/game_fixture.h"

using namespace studio;
using namespace gameplay;

namespace {

using StorageManagerTest = testsupport::GameFixture;

TEST_F(StorageManagerTest, SettingsDefaultToOnAndAmountsKeepEveryDigit) {
    Build([] {});
    StorageManager* storage = StorageManager::Instance();
    ASSERT_NE(storage, nullptr);
    EXPECT_TRUE(storage->HapticsOn());
    EXPECT_TRUE(storage->SoundOn());
    storage->SetHapticsOn(false);
    EXPECT_EQ(Prefs().GetInt("_HapticsOn"), 0);

    storage->SetCurrentLevel(4);
    // Going back to level 2 leaves the high score at the larger value, 4.
    storage->SetCurrentLevel(2);
    EXPECT_EQ(storage->HighScoreLevel(), 4);

    double announced = 0;
    engine::Subscription s = StorageManager::OnMoneyAmountChanged().Subscribe([&](double amount) { announced = amount; });
    // This number needs 43 bits, so any 32-bit step on the way to the getter or the event would
    // lose its last digit.
    storage->SetPlayerMoney(8610000000001.0);
    EXPECT_EQ(storage->PlayerMoney(), 8610000000001.0);
    EXPECT_EQ(announced, 8610000000001.0);
}

}  // namespace
