#include "game/autopilot_goal.h"

#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "engine/ui/button.h"
#include "engine/ui/click_dispatcher.h"

namespace game {

bool AutopilotGoal::Hands::Click(std::string_view path) const { return engine::ClickDispatcher::Click(path); }

bool AutopilotGoal::Hands::CanClick(std::string_view path) const {
    const engine::SceneObject* object = engine::FindObject(path);
    const engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    return button && engine::ClickDispatcher::CanClick(*button);
}

}  // namespace game
