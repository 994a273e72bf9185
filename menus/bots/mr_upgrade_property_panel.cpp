/*
 * Fills and sells one row of the mini-bot menu from the upgrade asset given to SetData. The row
 * type picks a property through Shown, and that property supplies the labels, the description and
 * the offer. Sells separates rows that can be bought from those merely displayed, and the offer,
 * the video rule and Buy all depend on it. Buy raises the level through the asset and reports to
 * the quests; RefreshMenu then redraws from the same asset.
 */
#include "menus/bots/mr_upgrade_property_panel.h"

#include <cmath>

#include "core/bots/mini_bot_manager.h"
#include "core/design/data_functions.h"
#include "engine/text/number_format.h"
#include "engine/ui/text.h"
#include "menus/bots/mr_upgrade_manager.h"
#include "menus/interface/ui_manager.h"
#include "core/quests/quest_manager.h"

namespace gameplay {

namespace {

// Translates the sold row types for the quest filter. It covers the same three types as Sells, so
// a newly sold type needs a case in both, or its purchase reaches the quests without a property.
std::optional<MinibotProperty> QuestFilter(MRUpgradeType type) {
    switch (type) {
        case MRUpgradeType::CatchingSpeed: return MinibotProperty::CatchingSpeed;
        case MRUpgradeType::Count: return MinibotProperty::Count;
        case MRUpgradeType::MaxCargo: return MinibotProperty::MaxCargo;
        default: return std::nullopt;
    }
}

}  // namespace

bool MRUpgradePropertyPanel::Sells(UpgradeType type) {
    return type == UpgradeType::CatchingSpeed || type == UpgradeType::Count || type == UpgradeType::MaxCargo;
}

// The row names differ from the properties behind them: firerate shows MoveSpeed and push shows
// ExtraSilk. The boost types have no property, and callers treat the null as an unfilled row.
std::shared_ptr<UpgradeProperty> MRUpgradePropertyPanel::Shown(UpgradeType type, const MiniBotUpgradeData& data) {
    switch (type) {
        case UpgradeType::CatchingSpeed: return data.CatchingSpeed;
        case UpgradeType::Count: return data.Count;
        case UpgradeType::firerate: return data.MoveSpeed;
        case UpgradeType::push: return data.ExtraSilk;
        case UpgradeType::MaxCargo: return data.MaxCargo;
        default: return nullptr;
    }
}

// Below the top level the text reads "from current to next", with the next value in green; at the
// top level there is no next value, so it reads "by current". Row types without a text, and the
// catching speed of a deliver bot, give an empty string.
std::string MRUpgradePropertyPanel::Description(UpgradeType type, MiniBotType kind, const UpgradeProperty& property) {
    const bool catcher = kind == MiniBotType::Catcher;
    std::string_view below;
    std::string_view atMax;
    bool roundedAtMax = false;
    switch (type) {
        case UpgradeType::MaxCargo:
            below = catcher ? "Increase mini Spider Catcher cargo from " : "Increase mini Spider Deliver cargo from ";
            atMax = catcher ? "Increase  mini Spider Catcher cargo by " : "Increase mini Spider Deliver cargo by ";
            roundedAtMax = true;
            break;
        case UpgradeType::Count:
            below = catcher ? "Increase mini Spider Catcher count from " : "Increase mini Spider Deliver count from ";
            atMax = catcher ? "Increase mini Spider Catcher count by " : "Increase mini Spider Deliver count by ";
            break;
        case UpgradeType::CatchingSpeed:
            if (!catcher) return {};
            below = "Increase  mini Spider Catcher catching speed from ";
            atMax = "Increase  mini Spider Catcher  catching speed by ";
            break;
        default: return {};
    }
    const float value = property.currentValue();
    const std::string current = engine::NumberFormat::Format(value);
    if (DataFunctions::IsPropertyMaxLevel(property)) {
        // Cargo alone is shown as a whole number at the top level. In the default rounding mode
        // nearbyint takes halves to the even neighbour, so 12.5 shows as 12 and 13.5 as 14.
        const std::string shown = roundedAtMax ? std::to_string(static_cast<int64_t>(std::nearbyint(static_cast<double>(value))))
                                               : current;
        return std::string(atMax) + shown;
    }
    return std::string(below) + current + " to <color=#00FF00>" + DataFunctions::NextPropertyLevelNotRounded(property) +
           "</color>";
}

// Falls back to Catcher while no asset is set.
MiniBotType MRUpgradePropertyPanel::Kind() const { return _mrData ? _mrData->mrUpgradeData.type : MiniBotType::Catcher; }

// The asset is kept for later presses and refreshes. A null asset or a boost row returns early and
// leaves the labels as they were.
void MRUpgradePropertyPanel::SetData(std::shared_ptr<MiniBotData> mrData) {
    _mrData = std::move(mrData);
    if (!_mrData) return;
    const std::shared_ptr<UpgradeProperty> property = Shown(type, _mrData->mrUpgradeData);
    if (!property) return;
    FillLabels(*property);
    const std::string description = Description(type, Kind(), *property);
    // An empty description leaves the row's existing text in place.
    if (engine::Text* text = Desc.Get(); text && !description.empty()) text->SetText(description);
    if (const std::optional<RowOffer> offer = CurrentOffer()) CheckCost(*offer);
    // Comes after CheckCost so that white is the colour that stays. It applies to a property at
    // its top level whose cost is covered by the held currency.
    if (DataFunctions::IsPropertyMaxLevel(*property) && Covered(property->resourceTypeNeeded, property->upgradeCost()))
        if (engine::Text* cost = CostText.Get()) cost->SetColor(engine::Color::White());
}

// Null for display rows as well as for a missing asset, which is what makes Buy do nothing there.
std::shared_ptr<UpgradeProperty> MRUpgradePropertyPanel::SelectedProperty() {
    if (!_mrData || !Sells(type)) return nullptr;
    return Shown(type, _mrData->mrUpgradeData);
}

// Unlike SelectedProperty, this also answers for firerate and push, so their values can be shown.
// Their offer is marked as not selling, and boost rows get no offer.
std::optional<RowOffer> MRUpgradePropertyPanel::CurrentOffer() {
    const std::shared_ptr<UpgradeProperty> property = _mrData ? Shown(type, _mrData->mrUpgradeData) : nullptr;
    if (!property) return std::nullopt;
    RowOffer offer = RowOffer::Of(*property);
    offer.sells = Sells(type);
    return offer;
}

// Leaves catching speed and cargo: a Count level cannot be had for a video.
bool MRUpgradePropertyPanel::VideoAllowed() const { return Sells(type) && type != UpgradeType::Count; }

// Applies one level and checks no price itself, so the caller must have settled payment first.
void MRUpgradePropertyPanel::Buy() {
    const std::shared_ptr<UpgradeProperty> property = SelectedProperty();
    if (!property) return;
    if (_mrData) {
        _mrData->UpgradeProperty(*property);
    } else {
        property->SetCurrentLevel(property->CurrentLevel() + 1);
    }
    if (type == UpgradeType::Count)
        if (UIManager* ui = UIManager::InstanceOrNull()) ui->ActivateMRMenu(false);
    // Reports one step, narrowed to this bot kind and property, so that quests can tell a Catcher
    // cargo upgrade from a Deliver one.
    QuestManager::Filters filters;
    filters.minibotType = Kind();
    filters.miniBotProperty = QuestFilter(type);
    if (QuestManager* quests = QuestManager::Instance()) quests->UpdateQuest(QuestsTypes::UpgradeMiniBot, 1, filters);
}

// Prefers the whole menu, because a purchase changes the held currency and with it what other rows
// can afford. A row with no menu refills itself from its stored asset.
void MRUpgradePropertyPanel::RefreshMenu() {
    if (MRUpgradeManager* menu = mrUpgradeManager.Get()) {
        menu->UpdateData();
    } else {
        SetData(_mrData);
    }
}

std::string MRUpgradePropertyPanel::RowName() const {
    return TypeText(type);
}

}  // namespace gameplay
