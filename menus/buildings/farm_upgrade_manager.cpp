/*
 * Shows one farm's store, upgrades and level, collects the store and takes the farm's level-up.
 * UpdateData is the full refresh, run at the start and after claims, level-ups and row presses,
 * and it ends in UpdateUI, the small part that OnFrame repeats while the farm fills. Both draw
 * from farmData, which TakeAsset looks up by the type of the farm that the menu points to. A claim
 * waits for the button's bounce, whereas a level-up is carried out directly in its press handler.
 */
#include "menus/buildings/farm_upgrade_manager.h"

#include "core/economy/resources_manager.h"
#include "core/flow/game_manager.h"
#include "engine/text/number_format.h"
#include "menus/buildings/building_level_up.h"
#include "menus/buildings/building_menu_labels.h"
#include "core/buildings/farm_manager.h"
#include "menus/buildings/farm_upgrade_property_panel.h"
#include "menus/interface/haptic_manager.h"
#include "menus/interface/sound_manager.h"
#include "menus/interface/ui_manager.h"
#include "core/quests/quest_manager.h"
#include "menus/upgrades/upgrade_row.h"
#include "menus/upgrades/press_feedback.h"

namespace gameplay {

// Asks again on each call, so farmData follows farmManager when the menu is pointed at another
// farm. If the farm or the game manager is missing, the record held before stays.
void FarmUpgradeManager::TakeAsset() {
    FarmManager* farm = farmManager.Get();
    GameManager* game = GameManager::InstanceOrNull();
    if (farm && game) farmData = game->GetFarmData(farm->farmType);
}

void FarmUpgradeManager::OnStart() {
    TakeAsset();
    UpdateData();
    PressFeedback::OnClick(ClaimButton.Get(), this, &FarmUpgradeManager::Claim);
    PressFeedback::OnClick(CloseButton.Get(), this, &FarmUpgradeManager::CloseMenu);
    PressFeedback::OnClick(UpgradeFarmButton.Get(), this, &FarmUpgradeManager::UpgradeFarm);
    PressFeedback::OnPopUpIapClose(this, &FarmUpgradeManager::UpdateData);
}

void FarmUpgradeManager::OnFrame() {
    const FarmManager* farm = farmManager.Get();
    // Only a farm that is active and not full is redrawn each frame. For the others the store is
    // drawn by UpdateData alone, which is why that method ends with UpdateUI.
    if (farm && farm->isActive && !farm->isFull) UpdateUI();
}

double FarmUpgradeManager::LevelUpPrice() const {
    return farmData ? BuildingLevelUp::Price(farmData->farmLevelData) : 0;
}

void FarmUpgradeManager::UpdateData() {
    FarmManager* farm = farmManager.Get();
    if (!farm) return;
    TakeAsset();
    if (!farmData) return;
    const FarmLevelProperty& level = farmData->farmLevelData;
    const int32_t L = level.CurrentLevel();
    const int32_t S = level.CurrentSubLevel();
    const int32_t R = level.CurrentSubLevelRequiered();
    ResourcesManager* resources = ResourcesManager::InstanceOrNull();

    if (engine::Image* image = farmedResourceIcon.Get(); image && resources)
        image->SetSprite(resources->GetIcon(farm->resourceToFarm));
    BuildingMenuLabels::Stock(stockMeat.Get(), ResourceType::Meat);
    BuildingMenuLabels::Stock(stockCrystal.Get(), ResourceType::Gems);
    if (engine::Text* text = farmTitle.Get()) text->SetText(level.Title);
    if (engine::Text* text = farmMainTitle.Get()) text->SetText(farmData->FarmName);
    if (engine::Text* text = farmDesc.Get()) text->SetText(std::string(kLevelUpText));
    BuildingMenuLabels::SubLevel(farmSubLvl.Get(), farmSubLvlFill.Get(), S, R);
    if (engine::Button* button = ClaimButton.Get())
        button->SetInteractable(L >= 2 || farmData->farmUpgradeData.income.currentlvl > 0);

    if (engine::Image* image = resourceIcon.Get(); image && resources)
        image->SetSprite(resources->GetIcon(level.resourceTypeNeeded));
    // Unlike the market, a farm is paid for in the currency its record names, so the icon above,
    // the coverage test here and the payment in UpgradeFarm all use resourceTypeNeeded.
    BuildingLevelUp::Show(level, level.resourceTypeNeeded, UpgradeFarmButton.Get(), upgradeFarmCost.Get(),
                          iconLeftStart.Get(), iconRightStart.Get(), unlockStar);
    // A farm with a single level has nothing to level up to, so its level panel is hidden.
    if (engine::SceneObject* panel = FarmLevelPanel.Get()) panel->SetActive(level.maxlvl > 1);

    for (const auto& row : property)
        if (FarmUpgradePropertyPanel* panel = row.Get()) panel->SetData(farmData);
    UpdateUI();
}

void FarmUpgradeManager::UpdateUI() {
    const FarmManager* farm = farmManager.Get();
    if (!farm || !farmData) return;
    const double store = farm->currentMeat;
    // Read from the capacity upgrade at each call, so a bought capacity level shows at the next
    // redraw.
    const double capacity = farmData->GetValue(farmData->farmUpgradeData.capacity);
    if (engine::Text* text = farmedMeat.Get())
        text->SetText(engine::NumberFormat::Format(store, store >= capacity || !farm->isActive ? "F0" : "F2") + "/" +
                      engine::NumberFormat::Format(capacity));
    if (engine::Image* image = farmMeatFill.Get()) image->SetFillAmount(UpgradeRow::Fill(store, capacity));
}

void FarmUpgradeManager::Claim() {
    engine::Button* button = ClaimButton.Get();
    // Without a button there is no bounce to wait for, so the claim completes at once.
    if (!button) {
        CompleteClaim();
        return;
    }
    // The menu is looked up again through the Ref when the bounce ends, and the claim is dropped
    // if that gives null.
    engine::Ref<FarmUpgradeManager> self(this);
    PressFeedback::Bounce(*button, [self] {
        if (FarmUpgradeManager* menu = self.Get()) menu->CompleteClaim();
    });
}

void FarmUpgradeManager::CompleteClaim() {
    // Comes before UpdateData, which then sets the button by the farm's own rule. In the opposite
    // order this line would override that rule.
    if (engine::Button* button = ClaimButton.Get()) button->SetInteractable(true);
    HapticManager::Haptic(engine::HapticPreset::MediumImpact);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFX(eSounds::BuySound);
    // The farm itself empties its store; the refresh must follow so that the stock labels and the
    // fill show the result.
    if (FarmManager* farm = farmManager.Get()) farm->Claim();
    UpdateData();
}

void FarmUpgradeManager::UpgradeFarm() {
    TakeAsset();
    if (!farmManager.Get() || !farmData) return;
    const FarmLevelProperty& level = farmData->farmLevelData;
    // A stale button (funds spent since the last refresh) buys nothing.
    if (!BuildingLevelUp::Ready(level, level.resourceTypeNeeded)) {
        UpdateData();
        return;
    }
    QuestManager::Filters filters;
    filters.farmProperty = FarmProperty::level;
    if (QuestManager* quests = QuestManager::Instance()) quests->UpdateQuest(QuestsTypes::UpgradeFarm, 1, filters);
    // Currency and price are both taken from the record before IncreaseFarmLevel, so the payment
    // belongs to the level being bought. The Ready test above covered this same pair.
    BuildingLevelUp::Pay(level.resourceTypeNeeded, LevelUpPrice());
    farmData->IncreaseFarmLevel();
    UpdateData();
}

void FarmUpgradeManager::CloseMenu() {
    if (UIManager* ui = UIManager::InstanceOrNull()) ui->ActivateFarmMenu(false, farmManager.Get());
}

// Refreshes everything, not just the pressed row: a purchase can change the held stocks, the
// progress to the next farm level and the store's capacity.
void FarmUpgradeManager::RowPressed() { UpdateData(); }

}  // namespace gameplay
