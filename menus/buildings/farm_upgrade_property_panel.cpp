/*
 * Works out what one farm row offers and shows, and carries out its purchase on the shared farm
 * data. SetData stores the farm, fills the texts and hands the offer to the cost check; Record
 * picks the record the methods work on, and OfferOf turns it into currency, price and maximum
 * flag. Buy changes that record in place, so the texts stay old until a refresh follows. Before
 * SetData has supplied a farm the offer is empty and Buy does nothing.
 */
#include "menus/buildings/farm_upgrade_property_panel.h"

#include <cmath>

#include "core/economy/resources_manager.h"
#include "menus/buildings/farm_upgrade_manager.h"
#include "menus/interface/ui_manager.h"
#include "core/quests/quest_manager.h"

namespace gameplay {

// The pointer leads into the data _farmData keeps alive, so a write through it reaches every
// holder of that farm.
FarmUpgradeProperty* FarmUpgradePropertyPanel::Record() const {
    if (!_farmData) return nullptr;
    switch (type) {
        case UpgradeType::income: return &_farmData->farmUpgradeData.income;
        case UpgradeType::capacity: return &_farmData->farmUpgradeData.capacity;
    }
    return nullptr;
}

RowOffer FarmUpgradePropertyPanel::OfferOf(const FarmUpgradeProperty& property) const {
    RowOffer offer;
    offer.currency = property.resourceTypeNeeded;
    offer.atMax = _farmData->IsPropertyMaxLevel(property);
    // At the maximum the "MAX" text follows the price of the table's entry at that level, when it has one.
    const bool priced = _farmData->HasCost(property);
    offer.maxFollowsPrice = priced;
    // Below the maximum the cost is asked for even without a table entry; at the maximum without
    // one the offer keeps its default price.
    if (priced || !offer.atMax) offer.price = WholePrice(_farmData->GetCost(property));
    return offer;
}

std::string FarmUpgradePropertyPanel::Description(UpgradeType type, const FarmData& farm,
                                                  const FarmUpgradeProperty& property) {
    const double value = farm.GetValue(property);
    // Halves go to the even number in the default rounding mode: a capacity of 2.5 is passed on as
    // 2, one of 3.5 as 4. Income below its maximum uses the unrounded value and so keeps its
    // decimal.
    const double rounded = std::nearbyint(value);
    const bool atMax = farm.IsPropertyMaxLevel(property);
    switch (type) {
        case UpgradeType::income:
            if (atMax) return "Income per minute by " + UIManager::ConvertValue(rounded, "F2", "F0");
            return "Income per minute from " + UIManager::ConvertValue(value, "F2", "F1") + " to <color=#00FF00>" +
                   UIManager::ConvertValue(farm.NextPropertyLevelFloat(property), "F2", "F1") + "</color>";
        case UpgradeType::capacity:
            if (atMax) return "Maximum capacity by " + UIManager::ConvertValue(rounded, "F2", "F0");
            return "Maximum capacity from " + UIManager::ConvertValue(rounded, "F2", "F0") + " to <color=#00FF00>" +
                   UIManager::ConvertValue(farm.NextPropertyLevelFloat(property), "F2", "F0") + "</color>";
    }
    return {};
}

void FarmUpgradePropertyPanel::SetData(std::shared_ptr<FarmData> farmData) {
    _farmData = std::move(farmData);
    FarmUpgradeProperty* property = Record();
    if (!property) return;
    UpdateData(*property);
    CheckCost(OfferOf(*property));
}

void FarmUpgradePropertyPanel::UpdateData(const FarmUpgradeProperty& property) {
    // OfferOf and Description read the farm unchecked, so a call made before SetData has to stop
    // here.
    if (!_farmData) return;
    if (engine::Text* text = Title.Get()) text->SetText(property.Title);
    if (engine::Text* text = Level.Get())
        text->SetText("Level " + std::to_string(property.currentlvl) + "/" + std::to_string(property.maxlvl));
    if (engine::Text* text = CostText.Get()) text->SetText(UIManager::ConvertValue(OfferOf(property).price, "F2", "F0"));
    if (engine::Image* image = icon.Get()) image->SetSprite(property.icon);
    if (ResourcesManager* resources = ResourcesManager::InstanceOrNull())
        if (engine::Image* image = resourceIcon.Get()) image->SetSprite(resources->GetIcon(property.resourceTypeNeeded));
    if (ClickDetector* detector = Detector()) {
        detector->ressourceNeeded = property.resourceTypeNeeded;
        // At level 4 of 5 the row can be clicked, at 5 of 5 it cannot.
        detector->canClick = property.currentlvl < property.maxlvl;
    }
    if (engine::Text* text = Desc.Get()) text->SetText(Description(type, *_farmData, property));
}

std::optional<RowOffer> FarmUpgradePropertyPanel::CurrentOffer() {
    FarmUpgradeProperty* property = Record();
    if (!property) return std::nullopt;
    return OfferOf(*property);
}

bool FarmUpgradePropertyPanel::VideoAllowed() const {
    const FarmUpgradeProperty* property = Record();
    return property && !_farmData->IsPropertyMaxLevel(*property);
}

void FarmUpgradePropertyPanel::Buy() {
    FarmUpgradeProperty* property = Record();
    if (!property) return;
    _farmData->UpgradeProperty(*property);
    QuestManager::Filters filters;
    // Record has already turned away other types, so whatever is not income here is capacity.
    filters.farmProperty = type == UpgradeType::income ? FarmProperty::income : FarmProperty::capacity;
    if (QuestManager* quests = QuestManager::Instance()) quests->UpdateQuest(QuestsTypes::UpgradeFarm, 1, filters);
}

void FarmUpgradePropertyPanel::RefreshMenu() {
    // With a menu the refresh covers the farm too; a row without one redraws itself from the farm
    // it holds.
    if (FarmUpgradeManager* menu = farmUpgradeManager.Get()) {
        menu->RowPressed();
    } else {
        SetData(_farmData);
    }
}

std::string FarmUpgradePropertyPanel::RowName() const {
    return TypeText(type);
}

}  // namespace gameplay
