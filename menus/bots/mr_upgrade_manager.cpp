/*
 * Hands each block's upgrade asset to its rows, then writes the stock labels. Start, enabling and
 * the popup's closing all lead to UpdateData, which rereads the assets and the resources manager,
 * so repeated calls do no harm to the display.
 */
#include "menus/bots/mr_upgrade_manager.h"

#include "core/economy/resources_manager.h"
#include "core/flow/game_manager.h"
#include "engine/ui/text.h"
#include "menus/bots/mr_manager.h"
#include "menus/bots/mr_upgrade_property_panel.h"
#include "menus/interface/ui_manager.h"

namespace gameplay {

void MRUpgradeManager::OnStart() {
    UpdateData();
    if (UIManager* ui = UIManager::InstanceOrNull()) {
        engine::Ref<MRUpgradeManager> self(this);
        ui->OnPopUpIapClose.AddListener([self] {
            if (MRUpgradeManager* menu = self.Get()) menu->UpdateData();
        });
    }
}

// Opening the menu shows its current state.
void MRUpgradeManager::OnEnable() { UpdateData(); }

void MRUpgradeManager::UpdateData() {
    GameManager* game = GameManager::InstanceOrNull();
    for (const MiniBotPanelProperty& block : miniBotProperty) {
        // A fallback asset stays in this local and is not written to the block, so such a block
        // asks the game manager again on each refresh. If that is missing too, the rows receive
        // null and keep their labels.
        std::shared_ptr<MiniBotData> data = block.mrData;
        if (!data && game)
            data = block.type == MiniBotType::Catcher ? game->GetMiniBotCatcherData() : game->GetMiniBotDeliverData();
        for (const auto& row : block.property)
            if (MRUpgradePropertyPanel* panel = row.Get()) panel->SetData(data);
        if (MRManager* building = mrManager.Get()) building->SetUpData();
    }
    ResourcesManager* resources = ResourcesManager::InstanceOrNull();
    // The rows are already refreshed here; only the stock labels need the resources manager.
    if (!resources) return;
    const auto label = [resources](const engine::Ref<engine::Text>& text, ResourceType type) {
        if (engine::Text* t = text.Get()) t->SetText(UIManager::ConvertValue(resources->AvailableAmount(type), "F2", "F0"));
    };
    label(stockMeat, ResourceType::Meat);
    label(stockCrystal, ResourceType::Gems);
    label(stockClaws, ResourceType::Teeth);
}

}  // namespace gameplay
