/*
 * Forwards a goal's clicks and click checks to the shared path-based functions.
 */
#include "game/autopilot_goal.h"

#include "engine/ui/click_dispatcher.h"
#include "game/screen_reading.h"

namespace game {

bool AutopilotGoal::Hands::Click(std::string_view path) const { return engine::ClickDispatcher::Click(path); }

// The game:: prefix is needed: without it the method would call itself.
bool AutopilotGoal::Hands::CanClick(std::string_view path) const { return game::CanClick(path); }

}  // namespace game
