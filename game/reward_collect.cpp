/*
 * Clicks the reward card's collect button when it can be clicked, centring the stick first so
 * steering stops before the click.
 */
#include "game/reward_collect.h"

#include "engine/input/joystick.h"
#include "game/menu_interface.h"
#include "game/screen_reading.h"

namespace game {

bool CollectShownReward(const AutopilotGoal::Hands& hands) {
    if (!CanClick(MenuInterface::kRewardCollectPath)) return false;
    hands.Stick().SetAxes(0, 0);
    hands.Click(MenuInterface::kRewardCollectPath);
    return true;
}

}  // namespace game
