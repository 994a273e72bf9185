#include "menus/buildings/exchanger_manager.h"

#include "menus/buildings/building_menu_labels.h"
#include "menus/buildings/exchanger_property_panel.h"
#include "menus/interface/ui_manager.h"

namespace gameplay {

void ExchangerManager::OnStart() {
    engine::Ref<ExchangerManager> self(this);
    if (engine::Button* button = CloseButton.Get())
        button->OnClick().AddListener([self] {
            if (ExchangerManager* menu = self.Get()) menu->CloseMenu();
        });
    if (UIManager* ui = UIManager::InstanceOrNull())
        ui->OnPopUpIapClose.AddListener([self] {
            if (ExchangerManager* menu = self.Get()) menu->UpdateData();
        });
    UpdateData();
}

void ExchangerManager::UpdateData() {
    BuildingMenuLabels::Stock(stockMeat.Get(), ResourceType::Meat);
    BuildingMenuLabels::Stock(stockCrystal.Get(), ResourceType::Gems);
    BuildingMenuLabels::Stock(stockClaws.Get(), ResourceType::Teeth);
    for (const auto& row : property)
        if (ExchangerPropertyPanel* panel = row.Get()) panel->Owner()->SetActive(false);
    for (std::size_t i = 0; i < exchangerToActivate.size() && i < property.size(); ++i) {
        ExchangerPropertyPanel* panel = property[i].Get();
        if (!panel) continue;
        panel->Owner()->SetActive(true);
        panel->SetOffer(exchangerToActivate[i]);
        panel->SetUpData();
    }
}

void ExchangerManager::CloseMenu() {
    if (UIManager* ui = UIManager::InstanceOrNull()) ui->ActivateExchangerMenu(false, exchangerToActivate);
}

}  // namespace gameplay
