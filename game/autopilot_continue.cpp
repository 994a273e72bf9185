#include "game/autopilot_continue.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/click_dispatcher.h"
#include "game/sequence_stage.h"

namespace game {

bool AutopilotContinue::Shown() {
    const engine::Button* button = button_.Get();
    if (!button) return false;
    const engine::SceneObject& object = *button->Owner();
    return object.ActiveInHierarchy() && engine::ClickDispatcher::CanClick(*button) &&
           engine::CanvasGroup::AlphaOf(object) > 0.5f;
}

bool AutopilotContinue::Step(float dt) {
    if (!button_) {
        lookupIn_ -= dt;
        if (lookupIn_ > 0.0f) return false;
        lookupIn_ = lookupSeconds;
        const std::string path = "HUD/" + std::string(SequenceStage::kPanelName) + "/" +
                                        std::string(SequenceStage::kContinueButtonName);
        if (engine::SceneObject* object = engine::FindObject(path)) button_ = object->GetComponent<engine::Button>();
    }
    if (!Shown()) {
        shownFor_ = 0;
        return false;
    }
    shownFor_ += dt;
    if (shownFor_ < readSeconds) return false;
    shownFor_ = 0;
    return engine::ClickDispatcher::Click(*button_.Get());
}

}  // namespace game
