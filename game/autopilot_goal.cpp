#include "game/autopilot_goal.h"

#include "engine/ui/click_dispatcher.h"

namespace game {

bool AutopilotGoal::Hands::Click(std::string_view path) const { return engine::ClickDispatcher::Click(path); }

}  // namespace game
