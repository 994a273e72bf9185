// The upgrade menu on the shipped default level, in the app's runtime: after a delivery the spider walks into
// the upgrade zone, the zone's button opens the menu, and a click on a row's button buys the level.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/economy/resources_manager.h"
#include "core/player/player_states.h"
#include "core/world/zone_trigger.h"
#include "engine/core/scene_query.h"
#include "engine/ui/click_dispatcher.h"
#include "engine/ui/text.h"
#include "game/autopilot.h"
#include "game/menu_interface.h"
#include "game/runtime.h"
#include "core/quests/quest_manager.h"
#include "tests/support/main_scene_play.h"

using namespace gameplay;

namespace game {
namespace {

const std::string kRow = std::string(MenuInterface::kUpgradeRowsPath) + "/CargoCapacity";
constexpr std::string_view kLevelKey = "UpgradeProperty_PlayerUpgrade_Cargo Capacity_CurrentLevel";

class UpgradeMenuPlay : public testsupport::MainScenePlay {
protected:
    static std::string Text(const std::string& path) {
        engine::SceneObject* object = engine::FindObject(path);
        const auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
};

TEST_F(UpgradeMenuPlay, ARowBoughtThroughTheMenuRaisesTheLevelSpendsTheMeatAndReloadsTheCargo) {
    Frames(1);
    PlayerStates* states = PlayerStates::Instance();
    ASSERT_NE(states, nullptr);
    states->maxCargo = 1;  // one catch and home
    ASSERT_TRUE(RunUntil([&] { return pilot_->Deliveries() >= 1; }, 60)) << "no delivery";

    // The autopilot's chore walks into the upgrade zone and presses its button; the menu opens.
    ASSERT_TRUE(RunUntil([] { return engine::FindObject(MenuInterface::kUpgradeMenuPath) != nullptr; }, 20))
        << "the upgrade menu never opened";
    pilot_->Goals().Clear();  // from here on the test's own clicks

    ResourcesManager* resources = ResourcesManager::Instance();
    resources->SetAmount(ResourceType::Meat, 100);
    // The menu rebuilds its rows when it opens: close it and open it again from the HUD.
    ASSERT_TRUE(engine::ClickDispatcher::Click(MenuInterface::kUpgradeClosePath));
    ASSERT_TRUE(engine::ClickDispatcher::Click("HUD/UpgradeButton"));
    EXPECT_EQ(Text(kRow + "/Level"), "Level 1/130");
    EXPECT_EQ(Text(kRow + "/Cost"), "20");
    const std::string descBefore = Text(kRow + "/Desc");
    const float cargoBefore = states->GetMaxCargoCount();
    const int64_t reports = QuestManager::Instance()->ReportCount(QuestsTypes::UpgradePlayer);

    ASSERT_TRUE(engine::ClickDispatcher::Click(kRow + "/Button"));
    Frames(12);
    EXPECT_EQ(Prefs().GetInt(kLevelKey, 0), 2);
    EXPECT_DOUBLE_EQ(resources->AvailableAmount(ResourceType::Meat), 80);
    EXPECT_GT(states->GetMaxCargoCount(), cargoBefore);
    EXPECT_EQ(QuestManager::Instance()->ReportCount(QuestsTypes::UpgradePlayer), reports + 1);
    EXPECT_EQ(Text(kRow + "/Level"), "Level 2/130");
    EXPECT_EQ(Text(kRow + "/Cost"), "24");
    EXPECT_NE(Text(kRow + "/Desc"), descBefore);
}

}  // namespace
}  // namespace game
