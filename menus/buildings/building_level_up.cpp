/*
 * Holds the level-up rules that the market and farm menus share, without state of its own. A menu
 * calls Show at each refresh, then on a press calls Ready and, if that holds, Pay; raising the
 * level is left to the menu.
 */
#include "menus/buildings/building_level_up.h"

#include "core/economy/resources_manager.h"
#include "engine/text/number_format.h"
#include "menus/buildings/star_rows.h"
#include "menus/interface/haptic_manager.h"
#include "menus/interface/sound_manager.h"
#include "menus/upgrades/upgrade_row.h"

namespace gameplay {

double BuildingLevelUp::Price(const BuildingLevelProperty& level) { return UpgradeRow::WholePrice(level.upgradeCost); }

bool BuildingLevelUp::Offered(const BuildingLevelProperty& level) {
    // With 4 upgrades needed and 4 bought, level 2 of 5 is offered, while level 5 of 5 is not,
    // however many were bought.
    return level.CurrentSubLevel() >= level.CurrentSubLevelRequiered() && level.CurrentLevel() < level.maxlvl;
}

bool BuildingLevelUp::Ready(const BuildingLevelProperty& level, ResourceType currency) {
    return Offered(level) && UpgradeRow::Covered(currency, Price(level));
}

void BuildingLevelUp::Show(const BuildingLevelProperty& level, ResourceType currency, engine::Button* button,
                           engine::Text* price, engine::SceneObject* starsNow, engine::SceneObject* starsNext,
                           const std::string& unlockStar) {
    const double cost = Price(level);
    if (button) {
        // Visibility and pressability are separate: an offered level-up that is too dear stays
        // visible but cannot be pressed.
        button->Owner()->SetActive(Offered(level));
        button->SetInteractable(UpgradeRow::Covered(currency, cost));
    }
    if (price) price->SetText(engine::NumberFormat::Format(cost, "F0"));
    const int32_t current = level.CurrentLevel();
    StarRow::Fill(starsNow, level.maxlvl, current, unlockStar);
    StarRow::Fill(starsNext, level.maxlvl, current + 1, unlockStar);
}

// Tests nothing itself, so Ready must hold before the call. The haptic and the sound follow even
// when there is no resources manager to charge.
void BuildingLevelUp::Pay(ResourceType currency, double price) {
    if (ResourcesManager* resources = ResourcesManager::InstanceOrNull()) resources->RemoveResources(currency, price);
    HapticManager::Haptic(engine::HapticPreset::MediumImpact);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFX(eSounds::BuySound);
}

}  // namespace gameplay
