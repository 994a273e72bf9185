/*
 * Each of the two buttons has its own slot with a cached reference and two timers, so waiting for
 * one does not disturb the other. A slot without a button searches on its first frame and then
 * once per lookupSeconds; a slot with one counts the time it is shown without a break.
 */
#include "game/autopilot_continue.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/click_dispatcher.h"
#include "game/sequence_stage.h"

namespace game {

AutopilotContinue::AutopilotContinue()
    : slots_{Slot{SequenceStage::kContinueButtonPath, {}, 0, 0}, Slot{kPackOfferClosePath, {}, 0, 0}} {}

bool AutopilotContinue::Shown(const engine::Button* button) {
    if (!button) return false;
    const engine::SceneObject& object = *button->Owner();
    return object.ActiveInHierarchy() && engine::ClickDispatcher::CanClick(*button) &&
           engine::CanvasGroup::AlphaOf(object) > 0.5f;
}

bool AutopilotContinue::Step(float dt) {
    bool pressed = false;
    // The step stands left of the || so that the second slot still runs in a frame where the first
    // was pressed.
    for (Slot& slot : slots_) pressed = Step(slot, dt) || pressed;
    return pressed;
}

bool AutopilotContinue::Step(Slot& slot, float dt) {
    if (!slot.button) {
        slot.lookupIn -= dt;
        if (slot.lookupIn > 0.0f) return false;
        slot.lookupIn = lookupSeconds;
        if (engine::SceneObject* object = engine::FindObject(slot.path))
            slot.button = object->GetComponent<engine::Button>();
    }
    if (!Shown(slot.button.Get())) {
        slot.shownFor = 0;
        return false;
    }
    slot.shownFor += dt;
    if (slot.shownFor < readSeconds) return false;
    // Reset before the click, so a failed click waits the full readSeconds again.
    slot.shownFor = 0;
    return engine::ClickDispatcher::Click(*slot.button.Get());
}

}  // namespace game
