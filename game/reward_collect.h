#pragma once
// The chores' first habit: a reward card on screen is collected before anything else is done.
#include "game/autopilot_goal.h"

namespace game {

// When the reward card's collect button shows, stops the spider and clicks it; whether the card showed.
bool CollectShownReward(const AutopilotGoal::Hands& hands);

}  // namespace game
