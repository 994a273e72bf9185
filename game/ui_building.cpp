/*
 * Builds interface objects in layers: a panel is an object with a layout rectangle, a menu canvas
 * is a panel without a parent, and a popup is a panel under a new canvas.
 */
#include "game/ui_building.h"

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/scene_building.h"

namespace game::ui {

engine::SceneObject* Panel(std::string_view name, engine::SceneObject* parent) {
    engine::SceneObject* object = engine::SceneObject::Create(std::string(name), parent);
    object->AddComponent<engine::RectTransform>();
    return object;
}

engine::SceneObject* MenuCanvas(std::string_view name) {
    engine::SceneObject* canvas = Panel(name, nullptr);
    canvas->AddComponent<engine::Canvas>();
    canvas->SetActive(false);
    return canvas;
}

// Canvas and popup are both inactive, so both must be activated before the popup shows. The canvas
// is reached as the popup's parent.
engine::SceneObject* Popup(std::string_view canvas, std::string_view name) {
    engine::SceneObject* popup = Panel(name, MenuCanvas(canvas));
    popup->SetActive(false);
    return popup;
}

engine::Button* AddButton(std::string_view name, engine::SceneObject* parent) {
    auto* button = CreateWidget<engine::Button>(name, parent);
    auto* image = button->Owner()->AddComponent<engine::Image>();
    button->SetTargetGraphic(image);
    return button;
}

}  // namespace game::ui
