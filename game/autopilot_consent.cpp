#include "game/autopilot_consent.h"

#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "engine/log/log.h"
#include "engine/ui/button.h"
#include "engine/ui/click_dispatcher.h"

namespace game {

bool AutopilotConsent::Step() {
    engine::SceneObject* object = engine::FindObject(kAcceptButton);
    if (!object || !object->ActiveInHierarchy()) return false;
    auto* button = object->GetComponent<engine::Button>();
    if (!button || !engine::ClickDispatcher::CanClick(*button) || !engine::ClickDispatcher::Click(*button)) return false;
    engine::Log::Info("Autopilot: accepted the data-protection popup");
    return true;
}

}  // namespace game
