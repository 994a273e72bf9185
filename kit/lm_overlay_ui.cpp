/*
 * Builds simple overlay panels from scene objects and switches their visibility. CreatePanel makes
 * the root with its canvas and group, AddText and AddButton hang children under it, and SetShown
 * works on the finished panel.
 */
#include "kit/lm_overlay_ui.h"

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace kit {

engine::SceneObject* LMOverlayUi::CreatePanel(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject* panel = engine::SceneObject::Create(name, &parent);
    panel->AddComponent<engine::RectTransform>();
    // The sorting order sits on the panel's own canvas, so texts and buttons placed under the
    // panel need none of their own.
    panel->AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);
    panel->AddComponent<engine::CanvasGroup>();
    return panel;
}

engine::Text* LMOverlayUi::AddText(engine::SceneObject& parent, const std::string& name, const std::string& text) {
    engine::SceneObject* o = engine::SceneObject::Create(name, &parent);
    o->AddComponent<engine::RectTransform>();
    engine::Text* t = o->AddComponent<engine::Text>();
    t->SetText(text);
    return t;
}

engine::Button* LMOverlayUi::AddButton(engine::SceneObject& parent, const std::string& name, const std::string& label,
                                       std::function<void()> onClick) {
    engine::SceneObject* o = engine::SceneObject::Create(name, &parent);
    o->AddComponent<engine::RectTransform>();
    engine::Button* b = o->AddComponent<engine::Button>();
    b->OnClick().AddListener(std::move(onClick));
    // The label is a child object of the button, named "Label", not a text component on the button
    // itself.
    AddText(*o, "Label", label);
    return b;
}

void LMOverlayUi::SetShown(engine::SceneObject& panel, bool shown) {
    // The group is optional here: a panel without one is still switched by SetActive below.
    if (auto* group = panel.GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(shown ? 1.0f : 0.0f);
        group->SetInteractable(shown);
        group->SetBlocksRaycasts(shown);
    }
    panel.SetActive(shown);
}

}  // namespace kit
