/*
 * Draws the black-market screen from one shared BMData record and takes the market's own level-up.
 * The start, a closing pop-up, a level-up press and a row's purchase lead to UpdateData, which
 * redraws the labels, stars and skin pictures and then hands the same record to the rows and to
 * the market display. A press goes through a fixed order: readiness check, quest report, payment,
 * level raise, skin unlock, redraw.
 */
#include "menus/buildings/bm_upgrade_manager.h"

#include "core/economy/resources_manager.h"
#include "core/flow/game_manager.h"
#include "core/player/player_skin.h"
#include "menus/buildings/bm_manager.h"
#include "menus/buildings/bm_upgrade_property_panel.h"
#include "menus/buildings/building_level_up.h"
#include "menus/buildings/building_menu_labels.h"
#include "menus/interface/ui_manager.h"
#include "core/quests/quest_manager.h"
#include "menus/upgrades/press_feedback.h"

namespace gameplay {

void BMUpgradeManager::OnStart() {
    EnsureData();
    PressFeedback::OnClick(UpgradeBMButton.Get(), this, &BMUpgradeManager::UpgradeBM);
    PressFeedback::OnPopUpIapClose(this, &BMUpgradeManager::UpdateData);
    UpdateData();
}

// Looks the record up only while none is held. A menu started before the game manager exists
// therefore picks it up at a later refresh or press, and keeps it from then on.
void BMUpgradeManager::EnsureData() {
    if (!bmData)
        if (GameManager* game = GameManager::InstanceOrNull()) bmData = game->GetBMData();
}

double BMUpgradeManager::LevelUpPrice() const {
    return bmData ? BuildingLevelUp::Price(bmData->bmLevelData) : 0;
}

int64_t BMUpgradeManager::SkinCount() {
    const PlayerSkin* wearer = PlayerSkin::InstanceOrNull();
    return wearer ? static_cast<int64_t>(wearer->skins.size()) : 0;
}

std::string BMUpgradeManager::SkinSprite(int64_t index) {
    const PlayerSkin* wearer = PlayerSkin::InstanceOrNull();
    const int64_t count = SkinCount();
    // The empty list is answered before the clamp, because count - 1 would be -1 there. With 5
    // skins, index -2 gives position 0 and index 9 gives position 4.
    if (!wearer || count == 0) return {};
    return wearer->GetSkinSprite(static_cast<int32_t>(index < 0 ? 0 : (index >= count ? count - 1 : index)));
}

void BMUpgradeManager::UpdateData() {
    EnsureData();
    if (!bmData) return;
    const BMLevelProperty& level = bmData->bmLevelData;
    const int32_t L = level.CurrentLevel();
    const int32_t S = level.CurrentSubLevel();
    const int32_t R = level.CurrentSubLevelRequiered();
    const int64_t K = SkinCount();

    BuildingMenuLabels::Stock(stockMeat.Get(), ResourceType::Meat);
    BuildingMenuLabels::Stock(stockCrystal.Get(), ResourceType::Gems);
    BuildingMenuLabels::Stock(stockClaws.Get(), ResourceType::Teeth);
    if (engine::Text* text = Title.Get()) text->SetText(level.Title);
    if (engine::Text* text = Desc.Get()) text->SetText(std::string(kLevelUpText));
    BuildingMenuLabels::SubLevel(SubLvl.Get(), SubLvlFill.Get(), S, R);

    // The market's level-up is always paid in Gems, whatever currency its record shows.
    BuildingLevelUp::Show(level, ResourceType::Gems, UpgradeBMButton.Get(), upgradeBMCost.Get(), iconLeftStart.Get(),
                          iconRightStart.Get(), unlockStar);
    if (ResourcesManager* resources = ResourcesManager::InstanceOrNull())
        if (engine::Image* image = resourceIcon.Get()) image->SetSprite(resources->GetIcon(level.resourceTypeNeeded));

    // Level L has its skin at position L - 1. With 5 skins, level 3 shows positions 2 and 3; at
    // level 5 the right index is held at 4, so both icons show the last skin.
    if (engine::Image* image = bmIconLeft.Get()) image->SetSprite(SkinSprite(L > K ? K - 1 : int64_t{L} - 1));
    if (engine::Image* image = bmIconRight.Get()) image->SetSprite(SkinSprite(int64_t{L} + 1 > K ? K - 1 : L));

    for (const auto& row : property)
        if (BMUpgradePropertyPanel* panel = row.Get()) panel->SetData(bmData);
    if (BMManager* display = bmManager.Get()) {
        display->bmData = bmData;
        display->SetUpData();
    }
}

void BMUpgradeManager::UpgradeBM() {
    EnsureData();
    if (!bmData) return;
    const BMLevelProperty& level = bmData->bmLevelData;
    // A stale button (funds spent since the last refresh) buys nothing.
    if (!BuildingLevelUp::Ready(level, ResourceType::Gems)) {
        UpdateData();
        return;
    }
    QuestManager::Filters filters;
    filters.bmProperty = BMUpgradeType::level;
    if (QuestManager* quests = QuestManager::Instance()) quests->UpdateQuest(QuestsTypes::UpgradeBlackMarket, 1, filters);
    // The price is read before the level is raised, so the press is charged for the level being
    // bought even if the raise changes the record's cost.
    BuildingLevelUp::Pay(ResourceType::Gems, LevelUpPrice());
    bmData->IncreaseBMLevel();
    // `level` refers into bmData, so this reads the level after the raise. Level 4 unlocks
    // position 3 and needs at least 4 skins; a count of 1 or more also proves that the PlayerSkin
    // instance exists.
    const int32_t newLevel = level.CurrentLevel();
    // The new level's skin, a position in the spider's skin list (its unlock key is the skin's own).
    if (SkinCount() >= newLevel && newLevel >= 1) PlayerSkin::InstanceOrNull()->UnlockSkin(newLevel - 1);
    UpdateData();
}

}  // namespace gameplay
