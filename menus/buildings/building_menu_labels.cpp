/*
 * Writes held amounts and bought-of-needed progress into widgets that the caller passes, skipping
 * null ones.
 */
#include "menus/buildings/building_menu_labels.h"

#include <string>

#include "core/economy/resources_manager.h"
#include "menus/interface/ui_manager.h"
#include "menus/upgrades/upgrade_row.h"

namespace gameplay {

// Without a resource manager the label keeps its previous text.
void BuildingMenuLabels::Stock(engine::Text* label, ResourceType type) {
    ResourcesManager* resources = ResourcesManager::InstanceOrNull();
    if (!label || !resources) return;
    label->SetText(UIManager::ConvertValue(resources->AvailableAmount(type), "F2", "F0"));
}

// Label and fill are independent, so a menu may pass just one.
void BuildingMenuLabels::SubLevel(engine::Text* label, engine::Image* fill, int32_t bought, int32_t needed) {
    if (label) label->SetText(std::to_string(bought) + "/" + std::to_string(needed));
    if (fill) fill->SetFillAmount(UpgradeRow::Fill(bought, needed));
}

}  // namespace gameplay
