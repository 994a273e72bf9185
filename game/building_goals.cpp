/*
 * Drives a visit to a building as a small state machine: walk to the zone, wait for the menu, act
 * until nothing is left, close. The base class owns the stages and their waits, while the farm,
 * black-market and exchanger goals supply the building's name, the menu paths and one action at a
 * time. The last two share a wish: the black market writes the icon of the currency it lacked, and
 * the exchanger reads it and clears it once its menu is closed. The black market therefore has to
 * be visited first.
 */
#include "game/building_goals.h"

#include <vector>

#include "core/design/bm_upgrade_type.h"
#include "core/world/zone_trigger.h"
#include "engine/core/scene_query.h"
#include "engine/input/joystick.h"
#include "game/autopilot.h"
#include "game/building_menus.h"
#include "game/level_builder.h"
#include "game/upgrade_shopping_goal.h"
#include "game/reward_collect.h"
#include "game/screen_reading.h"
#include "game/zone_visit.h"

namespace game {
namespace {

using ZoneType = gameplay::ZoneTrigger::ZoneTriggerType;

// Farms visited after a delivery at most (the level has one per farm type).
constexpr int kFarms = 3;
// A farm whose store holds less is not worth the walk.
constexpr double kWorthClaiming = 5;

// The names of the level's building zones of `type`, in scene order.
std::vector<std::string> BuildingsOf(ZoneType type) {
    std::vector<std::string> names;
    for (const gameplay::ZoneTrigger* zone : engine::FindObjectsOfType<gameplay::ZoneTrigger>())
        if (zone->zoneType == type) names.push_back(zone->Owner()->Name());
    return names;
}

std::string FirstBuildingOf(ZoneType type) {
    const std::vector<std::string> names = BuildingsOf(type);
    return names.empty() ? std::string() : names.front();
}

std::vector<std::string_view> BMRowNames() {
    std::vector<std::string_view> names;
    // The bound is inclusive and the values are cast from plain integers, so the enum has to run
    // from 0 to farTentacles without gaps.
    for (int32_t i = 0; i <= static_cast<int32_t>(gameplay::BMUpgradeType::farTentacles); ++i)
        names.push_back(gameplay::EnumName(static_cast<gameplay::BMUpgradeType>(i)));
    return names;
}

}  // namespace

bool BuildingMenuGoal::Step(const Hands& hands) {
    // A reward that is dealt with takes the whole frame: the stage and its frame counters stand
    // still until the next one.
    if (CollectShownReward(hands)) return false;
    switch (stage_) {
        case Stage::Walking: {
            if (building_.empty()) building_ = Building();
            // The name is kept from the first frame that finds it, but Wanted() is asked on every
            // walking frame, so the visit can also end halfway there.
            if (building_.empty() || !Wanted()) return true;
            const std::string zone = JoinPath(JoinPath(level::LevelBuilder::kRootName, "Buildings"), building_);
            switch (ZoneVisit::Step(hands, zone, BuildingMenus::ZonePanelPath(building_),
                                    BuildingMenus::ZoneButtonPath(building_))) {
                case ZoneVisit::Result::Lost: return true;
                case ZoneVisit::Result::Opened: stage_ = Stage::Opening; break;
                case ZoneVisit::Result::Walking: break;
            }
            return false;
        }
        case Stage::Opening:
            if (Shown(MenuPath())) {
                stage_ = Stage::Working;
                // The menu may be missing for ten frames; the eleventh ends the goal without
                // Closed() being called.
                settle_ = kSettleFrames;
            } else if (++openWait_ > kOpenFrames) {
                stage_ = Stage::Done;
            }
            return stage_ == Stage::Done;
        case Stage::Working:
            // The stick is held at zero for as long as the menu is being worked, so the spider
            // does not walk off.
            hands.Stick().SetAxes(0, 0);
            if (settle_ > 0) {
                --settle_;
                return false;
            }
            // Each click earns another twelve idle frames before the next action. The first false
            // from Work() leads straight to closing, so an action that fails to click also ends
            // the visit.
            if (Work(hands)) {
                settle_ = kSettleFrames;
                return false;
            }
            hands.Click(ClosePath());
            Closed();
            stage_ = Stage::Done;
            return true;
        case Stage::Done: return true;
    }
    return true;
}

std::string FarmGoal::Building() const {
    const std::vector<std::string> farms = BuildingsOf(ZoneType::Farm);
    // With two farms in the level, index 2 gives an empty name and that goal ends at once. The
    // sign is checked before the cast, since a negative index would turn into a huge one.
    return index_ >= 0 && static_cast<std::size_t>(index_) < farms.size() ? farms[static_cast<std::size_t>(index_)]
                                                                            : std::string();
}
std::string_view FarmGoal::MenuPath() const { return BuildingMenus::kFarmMenuPath; }
std::string_view FarmGoal::ClosePath() const { return BuildingMenus::kFarmClosePath; }

bool FarmGoal::Wanted() const {
    // The building's display shows while the farm produces, with its store as "stored/capacity".
    const std::string display = JoinPath(JoinPath(JoinPath(level::LevelBuilder::kRootName, "Buildings"), Building()),
                                         "SquareProgress");
    if (!Shown(display)) return false;
    const std::string stored = LabelText(JoinPath(display, "Stored"));
    // "12/50" is cut to "12" and passes the minimum of 5, while "4/50" does not. Without a slash
    // the whole label is parsed, and a label that gives no number counts as not wanted.
    const auto amount = UpgradeShoppingGoal::ParsePrice(std::string_view(stored).substr(0, stored.find('/')));
    return amount && *amount >= kWorthClaiming;
}

bool FarmGoal::Work(const Hands& hands) {
    if (!claimed_ && CanClick(BuildingMenus::kFarmClaimPath)) {
        // Set before the click, so the store is claimed at most once per visit even if the button
        // stays clickable.
        claimed_ = true;
        return hands.Click(BuildingMenus::kFarmClaimPath);
    }
    // The currency goes to the spider's upgrades first; the rows of the farm are left alone.
    if (CanClick(BuildingMenus::kFarmLevelUpPath)) return hands.Click(BuildingMenus::kFarmLevelUpPath);
    return false;
}

std::string BlackMarketGoal::Building() const { return FirstBuildingOf(ZoneType::BlackMarket); }
std::string_view BlackMarketGoal::MenuPath() const { return BuildingMenus::kBMMenuPath; }
std::string_view BlackMarketGoal::ClosePath() const { return BuildingMenus::kBMClosePath; }

// Called again after each successful click, so it buys one thing at a time, the level-up before
// any row. The wish is written only in a call that finds nothing to pay for.
bool BlackMarketGoal::Work(const Hands& hands) {
    if (CanClick(BuildingMenus::kBMLevelUpPath)) return hands.Click(BuildingMenus::kBMLevelUpPath);
    const std::vector<std::string_view> rows = BMRowNames();
    if (const auto row = UpgradeShoppingGoal::CheapestPayableRow(BuildingMenus::kBMRowsPath, rows))
        return hands.Click(*row);
    // Nothing payable: the cheapest upgrade on sale names the currency that is lacking.
    if (wish_) {
        double best = 0;
        bool found = false;
        for (std::string_view row : rows) {
            const std::string rowPath = JoinPath(BuildingMenus::kBMRowsPath, row);
            if (!Shown(JoinPath(rowPath, "Button"))) continue;  // locked
            const auto price = UpgradeShoppingGoal::ParsePrice(LabelText(JoinPath(rowPath, "Cost")));
            // The flag lets the first price in, as nothing positive is below the initial 0. Prices
            // of 40, 25 and 30 leave the icon of the 25 row, and equal prices keep the earlier
            // row. When no row has a readable price, the wish stays as it was.
            if (price && (!found || *price < best)) {
                best = *price;
                found = true;
                wish_->icon = SpriteOf(JoinPath(rowPath, "ResourceIcon"));
            }
        }
    }
    return false;
}

std::string ExchangeGoal::Building() const { return FirstBuildingOf(ZoneType::Exchanger); }
std::string_view ExchangeGoal::MenuPath() const { return BuildingMenus::kExchangerMenuPath; }
std::string_view ExchangeGoal::ClosePath() const { return BuildingMenus::kExchangerClosePath; }

bool ExchangeGoal::Work(const Hands& hands) {
    // With kMaxTrades at 1, the call after a successful trade returns false, which closes the
    // menu.
    if (!wish_ || trades_ >= kMaxTrades) return false;
    for (int i = 0; i < BuildingMenus::kExchangerRows; ++i) {
        const std::string row = JoinPath(BuildingMenus::kExchangerRowsPath, "Offer" + std::to_string(i));
        const std::string button = JoinPath(row, "Button");
        // Offers are matched by the icon of what they give; one that cannot be clicked is passed
        // over for a later match.
        if (SpriteOf(JoinPath(row, "ReceiveIcon")) != wish_->icon || !CanClick(button)) continue;
        if (!hands.Click(button)) continue;
        ++trades_;
        return true;
    }
    return false;
}

void ExchangeGoal::Closed() {
    // Cleared even when no trade was made, so an old wish does not send the spider here again. A
    // visit that never reaches the open menu keeps it.
    if (wish_) wish_->icon.clear();
}

void AddBuildingGoals(Autopilot& pilot) {
    for (int i = 0; i < kFarms; ++i) pilot.EveryDelivery([i] { return std::make_unique<FarmGoal>(i); });
    // Both lambdas hold the same wish by shared pointer, so it outlives this function and links
    // goals that are created anew for each delivery.
    auto wish = std::make_shared<ExchangeWish>();
    pilot.EveryDelivery([wish] { return std::make_unique<BlackMarketGoal>(wish); });
    pilot.EveryDelivery([wish] { return std::make_unique<ExchangeGoal>(wish); });
}

}  // namespace game
