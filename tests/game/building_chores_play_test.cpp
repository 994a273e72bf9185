// The autopilot's chores at the base's buildings on the shipped default level, in the app's runtime: after a
// delivery it claims a farm's store and buys a black-market upgrade, through the zones' buttons and the menus.
#include <gtest/gtest.h>

#include "core/design/bm_data.h"
#include "core/economy/resources_manager.h"
#include "core/flow/game_manager.h"
#include "core/player/player_states.h"
#include "engine/core/scene_query.h"
#include "engine/storage/preferences.h"
#include "core/buildings/farm_manager.h"
#include "tests/support/main_scene_play.h"

using namespace gameplay;

namespace game {
namespace {

class BuildingChoresPlay : public testsupport::MainScenePlay {};

TEST_F(BuildingChoresPlay, AfterADeliveryTheAutopilotClaimsAFarmAndBuysABlackMarketUpgrade) {
    Frames(1);
    PlayerStates* states = PlayerStates::Instance();
    ASSERT_NE(states, nullptr);
    states->maxCargo = 1;  // one catch and home
    engine::SceneObject* building = engine::FindObject("Level/Buildings/FarmSmallMeat");
    FarmManager* farm = building ? building->GetComponent<FarmManager>() : nullptr;
    ASSERT_NE(farm, nullptr);
    engine::Preferences::Current().SetFloat(farm->playerPrefsKey, 20);
    farm->SetUpData();
    ResourcesManager* resources = ResourcesManager::Instance();
    resources->SetAmount(ResourceType::Teeth, 10);
    const double meat = resources->AvailableAmount(ResourceType::Meat);
    const BMLevelProperty& market = GameManager::Instance()->GetBMData()->bmLevelData;

    ASSERT_TRUE(RunUntil([&] { return pilot_->Deliveries() >= 1; }, 60)) << "no delivery";
    ASSERT_TRUE(RunUntil([&] { return farm->currentMeat < 1; }, 30)) << "the farm was not claimed";
    EXPECT_GE(resources->AvailableAmount(ResourceType::Meat), meat + 20);
    ASSERT_TRUE(RunUntil([&] { return market.CurrentSubLevel() > 0; }, 30)) << "nothing bought at the market";
    int32_t levels = 0;
    for (const auto& upgrade : GameManager::Instance()->GetBMData()->bmUpgradeData.All()) levels += upgrade->CurrentLevel();
    EXPECT_GE(levels, 1);
}

}  // namespace
}  // namespace game
