#pragma once
// The interface pieces the menu builders share: panels, root canvases, popups, buttons, and the widgets of an
// upgrade row (labels, icons, special-cost slots and the purchase button with its price and video children).
#include <string_view>

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"

namespace gameplay {
class UpgradeRow;
class ZoneTrigger;
}

namespace game {

// A new interface object under `parent`.
engine::SceneObject* Panel(std::string_view name, engine::SceneObject* parent);
// A root canvas, switched on by the first of its menus that opens.
engine::SceneObject* MenuCanvas(std::string_view name);
// A button with its image.
engine::Button* AddButton(std::string_view name, engine::SceneObject* parent);
// A hidden panel under its own canvas.
engine::SceneObject* Popup(std::string_view canvas, std::string_view name);
// A hidden menu panel named `name` under a new root canvas `canvas`.
engine::SceneObject* MenuPanel(std::string_view canvas, std::string_view name);

// The row's widgets under `object`: Title, Level, Desc, Cost, Icon, ResourceIcon, `specialSlots` slots
// Special<i>/{Amount,Icon}, and Button (a click detector and a pulse) with the children Price and Video.
void BuildUpgradeRowWidgets(gameplay::UpgradeRow& row, engine::SceneObject& object, int specialSlots);

// The HUD panel `name` of a zone's button (a canvas group that the zone fades in while the spider stands in it),
// with its Button, which the zone listens to.
engine::Button* AddZonePanel(gameplay::ZoneTrigger& zone, engine::SceneObject& hud, std::string_view name);

}  // namespace game
