/*
 * Checks the player's seven upgrades as a group: their summed price, lookup by type, raising one
 * level, and what a copy of the record shares.
 */
#include "core/design/player_data.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "tests/support/game_fixture.h"

using namespace gameplay;

namespace {

using PlayerDataTest = testsupport::GameFixture;

TEST_F(PlayerDataTest, UpgradesByTypeAndTheirTotalPrice) {
    PlayerData data;
    int i = 0;
    for (const auto& property : data.playerData.All()) {
        // Levels are stored under a key built from market and title, so equal titles would make
        // these upgrades share one level.
        property->Title = "P" + std::to_string(i);
        property->icon = "icon" + std::to_string(i);
        property->currentlvl = 1;
        property->maxlvl = 10;
        property->costFormulaType = FormulaType::ValueAdditioner;
        // At level 1 an additioner price is the initial cost, so the seven prices run from 10 to
        // 70.
        property->initialCost = 10.0 * (i + 1);
        ++i;
    }
    EXPECT_DOUBLE_EQ(data.GetTotalPropertyPrice(), 10 + 20 + 30 + 40 + 50 + 60 + 70);
    EXPECT_EQ(data.GetPropertyIcon(PlayerUpgradeType::moveSpeed), "icon4");

    engine::LogCapture capture;
    data.UpgradeProperty(*data.playerData.Get(PlayerUpgradeType::maxHealth));
    EXPECT_EQ(data.playerData.maxHealth->CurrentLevel(), 2);
    // 7 names no upgrade: the answer is an empty icon and a logged error.
    EXPECT_EQ(data.GetPropertyIcon(static_cast<PlayerUpgradeType>(7)), "");
    EXPECT_EQ(capture->Entries(), (std::vector<engine::LogEntry>{{engine::LogLevel::Info, "Upgrade Player"},
                                                                 {engine::LogLevel::Error, "Unknown property"}}));

    // A copy of the record shares its upgrades.
    PlayerUpgradeData copy = data.playerData;
    EXPECT_EQ(copy.maxHealth, data.playerData.maxHealth);
}

}  // namespace
