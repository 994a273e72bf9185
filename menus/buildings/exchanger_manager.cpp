/*
 * Fills the exchanger menu by pairing the offers in `exchangerToActivate` with the rows in
 * `property` by position, and refreshes it at start and when the IAP popup closes.
 */
#include "menus/buildings/exchanger_manager.h"

#include "menus/buildings/building_menu_labels.h"
#include "menus/buildings/exchanger_property_panel.h"
#include "menus/interface/ui_manager.h"
#include "menus/upgrades/press_feedback.h"

namespace gameplay {

void ExchangerManager::OnStart() {
    PressFeedback::OnClick(CloseButton.Get(), this, &ExchangerManager::CloseMenu);
    PressFeedback::OnPopUpIapClose(this, &ExchangerManager::UpdateData);
    UpdateData();
}

void ExchangerManager::UpdateData() {
    BuildingMenuLabels::Stock(stockMeat.Get(), ResourceType::Meat);
    BuildingMenuLabels::Stock(stockCrystal.Get(), ResourceType::Gems);
    BuildingMenuLabels::Stock(stockClaws.Get(), ResourceType::Teeth);
    // Hiding the rows first clears those left over from a longer offer list.
    for (const auto& row : property)
        if (ExchangerPropertyPanel* panel = row.Get()) panel->Owner()->SetActive(false);
    // With 3 offers and 5 rows, rows 0 to 2 show; offers beyond the last row are ignored.
    for (std::size_t i = 0; i < exchangerToActivate.size() && i < property.size(); ++i) {
        ExchangerPropertyPanel* panel = property[i].Get();
        if (!panel) continue;
        panel->Owner()->SetActive(true);
        // The offer is set before SetUpData so that the row is set up with its new offer.
        panel->SetOffer(exchangerToActivate[i]);
        panel->SetUpData();
    }
}

void ExchangerManager::CloseMenu() {
    if (UIManager* ui = UIManager::InstanceOrNull()) ui->ActivateExchangerMenu(false, exchangerToActivate);
}

}  // namespace gameplay
