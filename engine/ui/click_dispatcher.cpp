/*
 * Decides whether a click may reach a button and, if so, calls its listeners. The path overload
 * finds the button and hands it to the Button overload, which acts on the first reason for refusal
 * that Check meets.
 */
#include "engine/ui/click_dispatcher.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "engine/log/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace engine {

ClickRefusal ClickDispatcher::Check(const Button& button) {
    const SceneObject* object = button.Owner();
    if (button.IsDestroyed() || !object || object->IsDestroyed()) return ClickRefusal::Destroyed;
    if (!object->ActiveInHierarchy()) return ClickRefusal::Inactive;
    if (!button.Enabled()) return ClickRefusal::Disabled;
    if (!button.Interactable()) return ClickRefusal::NotInteractable;
    ClickRefusal refusal = ClickRefusal::None;
    CanvasGroup::ForEachGoverning(*object, [&refusal](const CanvasGroup& group) {
        if (!group.Interactable())
            refusal = ClickRefusal::GroupNotInteractable;
        else if (!group.BlocksRaycasts())
            refusal = ClickRefusal::GroupIgnoresClicks;
        // Returning false ends the walk, so the nearest refusing group gives the reason; within
        // one group, not being interactable wins over letting clicks through.
        return refusal == ClickRefusal::None;
    });
    return refusal;
}

bool ClickDispatcher::Click(Button& button) {
    // Decided before any listener runs, so a disabled-tap listener that makes the button
    // interactable does not turn this same tap into a click.
    const ClickRefusal refusal = Check(button);
    if (refusal == ClickRefusal::NotInteractable) button.OnTapWhileDisabled().Invoke();
    if (refusal != ClickRefusal::None) return false;
    button.OnClick().Invoke();
    return true;
}

bool ClickDispatcher::Click(std::string_view path) {
    SceneObject* object = FindObject(path);
    if (!object) {
        Log::Warning(std::string(kTypeName) + ": no active object '" + std::string(path) + "' to click");
        return false;
    }
    Button* button = object->GetComponent<Button>();
    if (!button) {
        Log::Warning(std::string(kTypeName) + ": '" + std::string(path) + "' has no button to click");
        return false;
    }
    return Click(*button);
}

}  // namespace engine
