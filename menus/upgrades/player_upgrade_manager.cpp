/*
 * Hands the shared player data to each upgrade row, on request and when the exchange popup closes.
 */
#include "menus/upgrades/player_upgrade_manager.h"

#include "core/flow/game_manager.h"
#include "menus/interface/ui_manager.h"
#include "menus/upgrades/player_upgrade_property_panel.h"

namespace gameplay {

void PlayerUpgradeManager::OnStart() {
    if (GameManager* game = GameManager::InstanceOrNull()) playerData = game->GetPlayerData();
    if (UIManager* ui = UIManager::InstanceOrNull()) {
        engine::Ref<PlayerUpgradeManager> self(this);
        ui->OnPopUpIapClose.AddListener([self] {
            if (PlayerUpgradeManager* menu = self.Get()) menu->UpdateData();
        });
    }
}

void PlayerUpgradeManager::UpdateData() {
    // OnStart may have found no GameManager, so the fetch is tried again here. If it still fails,
    // the rows receive null and their SetData returns without drawing.
    if (!playerData)
        if (GameManager* game = GameManager::InstanceOrNull()) playerData = game->GetPlayerData();
    for (const auto& row : property)
        if (PlayerUpgradePropertyPanel* panel = row.Get()) panel->SetData(playerData);
}

}  // namespace gameplay
