#include "game/autopilot_consent.h"

#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "engine/log/log.h"
#include "engine/ui/button.h"
#include "engine/ui/click_dispatcher.h"
#include "kit/lm_user_consent.h"

namespace game {

bool AutopilotConsent::Step() {
    // Once the consent steps are over no popup comes back in this run: no need to look for it every frame.
    if (kit::LMUserConsent::IsComplete()) return false;
    engine::SceneObject* object = engine::FindObject(kAcceptButton);
    if (!object || !object->ActiveInHierarchy()) return false;
    auto* button = object->GetComponent<engine::Button>();
    if (!button || !engine::ClickDispatcher::CanClick(*button) || !engine::ClickDispatcher::Click(*button)) return false;
    engine::Log::Info("Autopilot: accepted the data-protection popup");
    return true;
}

}  // namespace game
