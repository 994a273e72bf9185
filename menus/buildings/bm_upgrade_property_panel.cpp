/*
 * Turns one upgrade of the shared market record into a row: its offer, its lock state and a
 * sentence comparing the present value with the next. SetData stores the record and redraws; the
 * UpgradeRow base gets the offer from CurrentOffer and the purchase from Buy. The values are
 * looked up by market level, while the upgrade's own level only decides which entry counts as
 * current before the first purchase. After a purchase the whole menu is refreshed where there is
 * one, since the market's progress changes along with the row.
 */
#include "menus/buildings/bm_upgrade_property_panel.h"

#include <array>
#include <cmath>

#include "core/design/data_functions.h"
#include "engine/log/log.h"
#include "engine/text/number_format.h"
#include "menus/buildings/bm_upgrade_manager.h"
#include "menus/buildings/star_rows.h"
#include "core/quests/quest_manager.h"

namespace gameplay {

namespace {

struct RowText {
    std::string_view description;
    std::string_view unit;
    std::string_view format;  // of the next value
};

// Indexed by the numeric value of BMUpgradeType, so the order here must follow the enum. IsSold
// takes its upper bound from this array: a type without an entry has no row.
constexpr std::array<RowText, 11> kTexts = {{
    {"Extra spider speed", "", "F2"},
    {"Increased your cargo capacity", "", "F0"},
    {"Increase your health", "%", "F1"},
    {"Extra attack power", "", "F0"},
    {"Higher human cost", "%", "F2"},
    {"Decrease enemy damage", "", "F0"},
    {"Attack silk slow down", "%", "F2"},
    {"HP regenerated per second", "", "F0"},
    {"Get XP bonus", "%", "F2"},
    {"Increased mine incomes", "%", "F2"},
    {"Increase catching radius", "%", "F2"},
}};

bool IsSold(BMUpgradeType type) {
    const auto index = static_cast<int32_t>(type);
    return index >= 0 && index < static_cast<int32_t>(kTexts.size());
}

// values[index], or the nearest entry with a logged error; 0 for an empty list.
float ValueAt(const std::vector<float>& values, int64_t index, const std::string& title) {
    if (values.empty()) return 0;
    if (index < 0 || static_cast<std::size_t>(index) >= values.size()) {
        engine::Log::Error("Upgrade " + title + " has no value at index " + std::to_string(index) + ".");
        // With 4 values, index 6 reads entry 3 and index -1 reads entry 0, so the row still has a
        // number to show after the error.
        index = index < 0 ? 0 : static_cast<int64_t>(values.size()) - 1;
    }
    return values[static_cast<std::size_t>(index)];
}

}  // namespace

std::string BMUpgradePropertyPanel::Description(BMUpgradeType type, const BMUpgradeProperty& property,
                                                int32_t marketLevel) {
    if (!IsSold(type)) return {};
    const RowText& text = kTexts[static_cast<std::size_t>(type)];
    const std::vector<float> values = property.AllCurrentValues();
    const std::string unit(text.unit);
    if (DataFunctions::IsPropertyMaxLevel(property)) {
        // Rounds before formatting, so "F0" receives a whole number. In the default rounding mode
        // halves go to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14.
        const double value = std::nearbyint(static_cast<double>(ValueAt(values, marketLevel, property.Title)));
        return std::string(text.description) + " by " + engine::NumberFormat::Format(value, "F0") + unit;
    }
    // At the level the upgrade is first sold, before its first purchase, the value of the level below shows.
    const int64_t index = marketLevel == property.marquetLvlRequiere && property.CurrentLevel() <= 0
                              ? static_cast<int64_t>(marketLevel) - 1
                              : marketLevel;
    // For an upgrade first sold at market level 3, index is 2 before its first purchase and 3
    // after it, so the "from" value moves up with that purchase although the market level stays
    // the same.
    const std::string current = engine::NumberFormat::Format(ValueAt(values, index, property.Title));
    const std::string next = DataFunctions::NextPropertyLevelAllValues(property, marketLevel, text.format);
    return std::string(text.description) + " from " + current + unit + " to <color=#00FF00>" + next + unit +
           "</color>";
}

// Null stands both for a missing record and for a type outside kTexts, so callers need one check.
// A non-null result also proves that _bmData is set.
std::shared_ptr<BMUpgradeProperty> BMUpgradePropertyPanel::SelectedProperty() const {
    if (!_bmData || !IsSold(type)) return nullptr;
    return _bmData->bmUpgradeData.Get(type);
}

RowOffer BMUpgradePropertyPanel::OfferOf(const BMUpgradeProperty& property) const {
    RowOffer offer;
    // The record's GetCost sets the price when there is a record; the upgrade's own cost is the
    // fallback. WholePrice is applied to either, so the label and the offer carry the same amount.
    offer.price = WholePrice(_bmData ? _bmData->GetCost(property) : property.upgradeCost());
    offer.currency = property.resourceTypeNeeded;
    offer.atMax = DataFunctions::IsPropertyMaxLevel(property);
    offer.maxFollowsPrice = true;
    return offer;
}

void BMUpgradePropertyPanel::SetData(std::shared_ptr<BMData> bmData) {
    // Stored first, because SelectedProperty and OfferOf read _bmData. A null record therefore
    // ends in the error branch below, like an unknown type.
    _bmData = std::move(bmData);
    const std::shared_ptr<BMUpgradeProperty> property = SelectedProperty();
    if (!property) {
        engine::Log::Error("Unknown upgrade type: " + RowName());
        return;
    }
    UpdateData(*property);
    CheckCost(OfferOf(*property));
}

void BMUpgradePropertyPanel::UpdateData(const BMUpgradeProperty& property) {
    const int32_t market = _bmData ? _bmData->bmLevelData.CurrentLevel() : 0;
    // Without a record the market counts as level 0. An upgrade that requires level 3 is locked at
    // market level 2 and opens at 3; the button and the lock panel are always switched to opposite
    // states.
    const bool locked = market < property.marquetLvlRequiere;
    if (engine::Button* button = buttonUpgrade.Get()) button->Owner()->SetActive(!locked);
    if (engine::SceneObject* lock = LockPanel.Get()) lock->SetActive(locked);
    // The stars show the level to reach, not the market's present one: a requirement of 3 asks for
    // 3 lit stars out of maxlvl.
    if (locked && _bmData)
        StarRow::Fill(StarsLockPanel.Get(), _bmData->bmLevelData.maxlvl, property.marquetLvlRequiere, unlockStar);
    FillLabels(property, OfferOf(property).price);
    if (engine::Text* text = Desc.Get()) text->SetText(Description(type, property, market));
}

std::optional<RowOffer> BMUpgradePropertyPanel::CurrentOffer() {
    const std::shared_ptr<BMUpgradeProperty> property = SelectedProperty();
    if (!property) return std::nullopt;
    return OfferOf(*property);
}

void BMUpgradePropertyPanel::Buy() {
    const std::shared_ptr<BMUpgradeProperty> property = SelectedProperty();
    if (!property) return;
    // Only raises the level and reports it to the quests; this override does not test the price or
    // the lock.
    _bmData->UpgradeProperty(*property);
    QuestManager::Filters filters;
    filters.bmProperty = type;
    if (QuestManager* quests = QuestManager::Instance()) quests->UpdateQuest(QuestsTypes::UpgradeBlackMarket, 1, filters);
}

void BMUpgradePropertyPanel::RefreshMenu() {
    // The menu's UpdateData comes back to this row through SetData and also redraws the held
    // stocks, the market's progress and the other rows. Without a menu the row redraws itself
    // alone.
    if (BMUpgradeManager* menu = bmUpgradeManager.Get()) {
        menu->UpdateData();
    } else {
        SetData(_bmData);
    }
}

std::string BMUpgradePropertyPanel::RowName() const {
    return TypeText(type);
}

}  // namespace gameplay
