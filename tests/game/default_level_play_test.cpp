// The whole road of one catch on the shipped default level, in the app's runtime, played by the autopilot
// through the joystick alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/economy/resource_type.h"
#include "core/economy/resources_manager.h"
#include "core/player/catch_range.h"
#include "core/creatures/e_ennemy.h"
#include "core/creatures/enemy_controller.h"
#include "core/player/player_states.h"
#include "core/player/silk_controller.h"
#include "core/player/stock_manager.h"
#include "core/world/zone_trigger.h"
#include "engine/core/scene_query.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "game/autopilot.h"
#include "game/runtime.h"
#include "tests/support/main_scene_play.h"

using namespace studio;
using namespace gameplay;

namespace game {
namespace {

class DefaultLevelPlay : public testsupport::MainScenePlay {
protected:
    static std::map<ResourceType, double> Wallet() {
        std::map<ResourceType, double> amounts;
        for (ResourceType type : {ResourceType::Meat, ResourceType::Teeth, ResourceType::Gems})
            amounts[type] = ResourcesManager::Instance()->AvailableAmount(type);
        return amounts;
    }
};

TEST_F(DefaultLevelPlay, ACreatureIsCaughtWrappedCarriedHomeAndPaidIntoTheWallet) {
    Frames(1);
    PlayerStates* states = PlayerStates::Instance();
    ASSERT_NE(states, nullptr);
    // One catch fills the cargo, so that exactly one creature is brought home.
    states->maxCargo = 1;
    auto* zone = engine::FindObject("Level/MainBase/Zone")->GetComponent<ZoneTrigger>();
    ASSERT_NE(zone, nullptr);
    const std::map<ResourceType, double> before = Wallet();

    // Out to the first area: a creature is taken, and wrapped once caught.
    engine::Ref<EnemyController> prey;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const auto& target : CatchRange::Instance()->targets)
                if (auto* creature = target.Get() ? target->GetComponent<EnemyController>() : nullptr;
                    creature && creature->currentState == eEnnemy::EnemyState::Catched && creature->isRolling)
                    prey = creature;
            return static_cast<bool>(prey);
        },
        30))
        << "no creature was caught";
    EXPECT_FALSE(SilkController::Instance()->silkDictionary.empty()) << "no thread holds the creature";
    const std::shared_ptr<eEnnemy::EnemyPropertys> record = prey->Property();
    ASSERT_NE(record, nullptr);

    // Its reward: one cargo and its drops carried.
    ASSERT_TRUE(RunUntil([&] { return states->GetCargoCount() >= 1; }, 30)) << "the catch never completed";
    EXPECT_EQ(SilkController::Instance()->cargoCovers.size(), 1u);
    std::map<ResourceType, double> drops;
    for (const eEnnemy::ResourceProperty& drop : record->resourcesToDrop)
        if (drop.resourcesType != ResourceType::Xp) drops[drop.resourcesType] += drop.amount;
    ASSERT_EQ(drops.size(), 3u) << "the first area's creatures pay Meat, Teeth and Gems";
    for (const auto& [type, amount] : drops)
        EXPECT_DOUBLE_EQ(StockManager::Instance()->StockAvailable(type), amount) << EnumName(type);
    EXPECT_GT(record->xpGiven, 0);
    EXPECT_EQ(Wallet(), before) << "nothing is paid before the delivery";

    // Home: the save file is written the moment the spider enters the base.
    const std::filesystem::path save = DataPath() / "data.json";
    std::filesystem::remove(save);
    ASSERT_TRUE(RunUntil([&] { return zone->isPlayerIn; }, 30)) << "the spider never reached the base";
    ASSERT_TRUE(std::filesystem::exists(save)) << "data.json was not rewritten on entering the base";
    std::ifstream file(save);
    const std::optional<engine::Json> saved =
        engine::ParseJson(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(saved->contains("ResourcesDataSerializable"));

    // The hand-over pays the wallet and saves it: a kill a frame later finds the delivery on disk.
    Frames(1);
    const engine::Preferences onDisk{engine::DataFolder(DataPath())};
    for (const auto& [type, amount] : drops) {
        const std::string key = "resourceAmount" + std::string(EnumName(type));
        EXPECT_DOUBLE_EQ(std::stod(onDisk.GetString(key, "0")), before.at(type) + amount) << key;
    }

    // The delivery: the cocoon leaves, the stock flies into the wallet, exactly the creature's drops.
    ASSERT_TRUE(RunUntil([&] { return pilot_->Deliveries() >= 1; }, 30)) << "the delivery never ended";
    EXPECT_EQ(states->GetCargoCount(), 0);
    EXPECT_TRUE(RunUntil([] { return SilkController::Instance()->cargoCovers.empty(); }, 5)) << "a cocoon stayed";
    const std::map<ResourceType, double> after = Wallet();
    for (const auto& [type, amount] : before)
        EXPECT_DOUBLE_EQ(after.at(type) - amount, drops.count(type) ? drops.at(type) : 0.0) << EnumName(type);
}

}  // namespace
}  // namespace game
