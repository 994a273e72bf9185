#pragma once
// Helpers that build interface widgets for scene builders: panels with a layout rectangle, root canvases that
// start hidden, and buttons whose image is their target graphic.
#include <string_view>

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"

namespace game::ui {

engine::SceneObject* Panel(std::string_view name, engine::SceneObject* parent);
// A root canvas, hidden until the first of its menus opens.
engine::SceneObject* MenuCanvas(std::string_view name);
// A hidden panel under a canvas of its own.
engine::SceneObject* Popup(std::string_view canvas, std::string_view name);
engine::Button* AddButton(std::string_view name, engine::SceneObject* parent);

}  // namespace game::ui
