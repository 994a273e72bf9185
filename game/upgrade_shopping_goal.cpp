/*
 * Runs the upgrade purchase as a small state machine, advanced by one step per frame: walk to the
 * zone, wait for the menu, buy, done. The walk is left to ZoneVisit, and the shopping stage picks
 * a row by parsing the price labels on screen. A step returns true once the chore is over, whether
 * or not anything was bought.
 */
#include "game/upgrade_shopping_goal.h"

#include <charconv>
#include <limits>

#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "engine/input/joystick.h"
#include "engine/ui/button.h"
#include "engine/ui/click_dispatcher.h"
#include "engine/ui/text.h"
#include "game/autopilot.h"
#include "game/level_builder.h"
#include "game/menu_interface.h"
#include "game/reward_collect.h"
#include "game/screen_reading.h"
#include "game/zone_visit.h"

namespace game {
namespace {

// Frames to wait for the menu after pressing the zone's button.
constexpr int kOpenFrames = 10;

}  // namespace

// The last letter picks the scale and the rest must be a plain number: "1.50K" gives 1.50 * 1000 =
// 1500. "MAX" ends in no known letter, fails to parse and gives none.
std::optional<double> UpgradeShoppingGoal::ParsePrice(std::string_view text) {
    if (text.empty()) return std::nullopt;
    double scale = 1;
    switch (text.back()) {
        case 'K': scale = 1e3; break;
        case 'M': scale = 1e6; break;
        case 'B': scale = 1e9; break;
        case 'T': scale = 1e12; break;
        case 'Q': scale = 1e15; break;
        default: break;
    }
    if (scale != 1) text.remove_suffix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be consumed, so a number followed by other characters is refused and
    // not cut short.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value * scale;
}

bool UpgradeShoppingGoal::Step(const Hands& hands) {
    // Comes before the stages, so the stage and its counters stand still while a reward is being
    // collected.
    if (CollectShownReward(hands)) return false;
    switch (stage_) {
        case Stage::Walking: return Walk(hands);
        case Stage::Opening:
            if (engine::FindObject(MenuInterface::kUpgradeMenuPath)) {
                stage_ = Stage::Shopping;
            } else if (++openWait_ > kOpenFrames) {
                // The counter exceeds 10 on the eleventh frame without the menu, and the chore
                // then ends instead of waiting forever.
                stage_ = Stage::Done;
            }
            return stage_ == Stage::Done;
        case Stage::Shopping: return Shop(hands);
        case Stage::Done: return true;
    }
    return true;
}

bool UpgradeShoppingGoal::Walk(const Hands& hands) {
    const std::string zone =
        JoinPath(JoinPath(level::LevelBuilder::kRootName, "MainBase"), MenuInterface::kUpgradeZoneName);
    switch (
        ZoneVisit::Step(hands, zone, MenuInterface::kUpgradeZonePanelPath, MenuInterface::kUpgradeZoneButtonPath)) {
        case ZoneVisit::Result::Lost: return true;
        case ZoneVisit::Result::Walking: return false;
        case ZoneVisit::Result::Opened:
            stage_ = Stage::Opening;
            return false;
    }
    return false;
}

std::optional<std::string> UpgradeShoppingGoal::CheapestPayableRow(std::string_view rowsPath,
                                                                   const std::vector<std::string_view>& rows) {
    std::optional<std::string> cheapest;
    // Starting at infinity lets the first readable price win. The strict comparison below keeps
    // the earlier row on a tie.
    double best = std::numeric_limits<double>::infinity();
    for (std::string_view row : rows) {
        const std::string rowPath = JoinPath(rowsPath, row);
        const std::string buttonPath = JoinPath(rowPath, "Button");
        if (!CanClick(buttonPath)) continue;
        // A video offer shows its badge: left alone.
        if (Shown(JoinPath(buttonPath, "Video"))) continue;
        const std::optional<double> price = ParsePrice(LabelText(JoinPath(rowPath, "Cost")));
        if (price && *price < best) {
            best = *price;
            cheapest = buttonPath;
        }
    }
    return cheapest;
}

bool UpgradeShoppingGoal::Shop(const Hands& hands) {
    hands.Stick().SetAxes(0, 0);
    // After a purchase the next 12 steps only count down, and the one after them reads the rows
    // again, so prices are not taken from labels that are still changing.
    if (settle_ > 0) {
        --settle_;
        return false;
    }
    const std::optional<std::string> cheapest = CheapestPayableRow(
        MenuInterface::kUpgradeRowsPath, {MenuInterface::kRowNames.begin(), MenuInterface::kRowNames.end()});
    // Buys one row per pass. When no row is payable, or the click is not accepted, control falls
    // through to closing the menu.
    if (cheapest && hands.Click(*cheapest)) {
        settle_ = kSettleFrames;
        return false;
    }
    hands.Click(MenuInterface::kUpgradeClosePath);
    stage_ = Stage::Done;
    return true;
}

}  // namespace game
