/*
 * Supplies what is specific to the player's own upgrades in an upgrade row: the description, the
 * offer, when a video is allowed and what a purchase changes. SetData keeps the shared player data
 * and refreshes labels and button; SelectedProperty then finds the property of this row's type for
 * CurrentOffer and Buy. The catching-speed row also drives the tutorial hint, with a stored key
 * that marks it as done.
 */
#include "menus/upgrades/player_upgrade_property_panel.h"

#include <array>
#include <cmath>

#include "core/design/data_functions.h"
#include "core/design/game_data.h"
#include "core/flow/game_manager.h"
#include "core/economy/resources_manager.h"
#include "engine/core/scene_object.h"
#include "engine/storage/preferences.h"
#include "engine/text/number_format.h"
#include "menus/interface/ui_manager.h"
#include "core/quests/quest_manager.h"
#include "menus/upgrades/player_upgrade_manager.h"

namespace gameplay {

namespace {

// One sentence pattern: prefix, current value, next value in green, suffix. The suffix has to
// close the colour tag that Description opens.
struct DescriptionForm {
    std::string_view prefix;
    bool oneDecimal;  // current value with one decimal and the next one unrounded, else both whole
    std::string_view suffix;
};

// Indexed by the numeric value of PlayerUpgradeType, so entries must stay in the enum's order;
// IsKnown takes its upper bound from the size of this table.
constexpr std::array<DescriptionForm, 7> kDescriptions = {{
    {"Increase your catching speed from ", false, "</color>"},
    {"Increase your ball capacity from ", false, "</color>"},
    {"Increase the number of attack tentacles from ", false, "</color> targets at the same time"},
    {"Increase the number of attack tentacles to catch the same target from ", false, "</color>"},
    {"Increase player speed from ", true, "</color>"},
    {"Increase your catching radius from ", true, "</color>"},
    {"Increase your max health from ", false, "</color>   in the safe zone"},
}};

bool IsKnown(PlayerUpgradeType type) {
    const auto index = static_cast<int32_t>(type);
    return index >= 0 && index < static_cast<int32_t>(kDescriptions.size());
}

}  // namespace

std::string PlayerUpgradePropertyPanel::Description(UpgradeType type, const UpgradeProperty& property) {
    if (!IsKnown(type)) return {};
    const DescriptionForm& form = kDescriptions[static_cast<std::size_t>(type)];
    const float value = property.currentValue();
    // Whole forms round half to even before formatting, so 2.5 reads as 2 and 3.5 as 4.
    const std::string current = form.oneDecimal ? engine::NumberFormat::Format(value, "F1")
                                                : engine::NumberFormat::Format(std::nearbyint(static_cast<double>(value)), "F0");
    const std::string next = form.oneDecimal ? DataFunctions::NextPropertyLevelNotRounded(property)
                                             : DataFunctions::NextPropertyLevel(property, "F0");
    return std::string(form.prefix) + current + " to <color=#00FF00>" + next + std::string(form.suffix);
}

void PlayerUpgradePropertyPanel::SetData(std::shared_ptr<PlayerData> playerData) {
    _playerData = std::move(playerData);
    const std::shared_ptr<UpgradeProperty> property = SelectedProperty();
    // With no property the new data is kept, but labels and button stay as they were.
    if (!property) return;
    UpdateData(*property);
    CheckCost(*property);
    if (type != UpgradeType::catchingSpeed) return;
    // The hint in the menu until the first catching-speed purchase; shown here, hidden by that purchase.
    if (!engine::Preferences::Current().HasKey(kTutorialKey) &&
        Covered(property->resourceTypeNeeded, property->upgradeCost()))
        if (UIManager* ui = UIManager::InstanceOrNull())
            if (engine::SceneObject* hint = ui->TutoUpgradeButtonMenu.Get()) hint->SetActive(true);
}

void PlayerUpgradePropertyPanel::UpdateData(const UpgradeProperty& property) {
    FillLabels(property);
    if (engine::Text* text = Desc.Get()) text->SetText(Description(type, property));
}

std::shared_ptr<UpgradeProperty> PlayerUpgradePropertyPanel::SelectedProperty() const {
    if (!_playerData || !IsKnown(type)) return nullptr;
    return _playerData->playerData.Get(type);
}

std::optional<RowOffer> PlayerUpgradePropertyPanel::CurrentOffer() {
    const std::shared_ptr<UpgradeProperty> property = SelectedProperty();
    // An empty offer makes CompletePress log an error and refresh without selling.
    if (!property) return std::nullopt;
    return RowOffer::Of(*property);
}

bool PlayerUpgradePropertyPanel::VideoAllowed() const {
    // These two types get no video offer at all. The others need an XP amount of at least 50, so
    // 49 is refused, and so is a row without a GameManager.
    if (type == UpgradeType::catchingTentacles || type == UpgradeType::groupAttack) return false;
    GameManager* game = GameManager::InstanceOrNull();
    return game && game->GetGameData()->CurrentXPAmount() >= kMinimumVideoXp;
}

// Runs after Pay in CompletePress, so it neither tests nor charges the price. It raises the level,
// then reports one purchase to the quests, filtered by this row's type.
void PlayerUpgradePropertyPanel::Buy() {
    const std::shared_ptr<UpgradeProperty> property = SelectedProperty();
    if (!property) return;
    if (_playerData) {
        _playerData->UpgradeProperty(*property);
    } else {
        property->SetCurrentLevel(property->CurrentLevel() + 1);
    }
    // The gameplay components re-read their values on the level's change event; the menu only hides the
    // upgrade tutorial's hint after the first catching-speed purchase.
    if (type == UpgradeType::catchingSpeed) HideTutorialHint();
    QuestManager::Filters filters;
    filters.playerProperty = type;
    if (QuestManager* quests = QuestManager::Instance()) quests->UpdateQuest(QuestsTypes::UpgradePlayer, 1, filters);
}

void PlayerUpgradePropertyPanel::HideTutorialHint() {
    engine::Preferences& prefs = engine::Preferences::Current();
    if (prefs.HasKey(kTutorialKey)) return;
    // The key is stored before the interface is looked up, so the hint counts as done even when
    // there is no UIManager to hide it in. Later purchases return at the test above.
    prefs.SetInt(kTutorialKey, 1);
    if (UIManager* ui = UIManager::InstanceOrNull())
        if (engine::SceneObject* hint = ui->TutoUpgradeButtonMenu.Get()) hint->SetActive(false);
}

void PlayerUpgradePropertyPanel::RefreshMenu() {
    if (PlayerUpgradeManager* menu = playerUpgradeManager.Get()) {
        menu->UpdateData();
    } else {
        // Without a menu the row refreshes itself alone. SetData takes its argument by value, so
        // the pointer is copied before it is moved back into the member.
        SetData(_playerData);
    }
}

std::string PlayerUpgradePropertyPanel::RowName() const {
    return TypeText(type);
}

}  // namespace gameplay
