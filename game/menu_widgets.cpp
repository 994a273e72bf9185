/*
 * Assembles small trees of interface objects for the menu builders and hands back the object or
 * button that the caller still has to wire up. The helpers build on one another: a popup is a
 * panel under a fresh canvas, and upgrade rows and zone panels take their button from the same
 * button helper. Widgets are stored in the row or zone passed in, while their object names form
 * the paths by which other code finds them.
 */
#include "game/menu_widgets.h"

#include <string>

#include "core/world/zone_trigger.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pulse.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/scene_building.h"
#include "menus/upgrades/click_detector.h"
#include "menus/upgrades/upgrade_row.h"

namespace game {

using engine::SceneObject;

SceneObject* Panel(std::string_view name, SceneObject* parent) {
    SceneObject* object = SceneObject::Create(std::string(name), parent);
    object->AddComponent<engine::RectTransform>();
    return object;
}

SceneObject* MenuCanvas(std::string_view name) {
    SceneObject* canvas = Panel(name, nullptr);
    canvas->AddComponent<engine::Canvas>();
    canvas->SetActive(false);
    return canvas;
}

engine::Button* AddButton(std::string_view name, SceneObject* parent) {
    auto* button = CreateWidget<engine::Button>(name, parent);
    auto* image = button->Owner()->AddComponent<engine::Image>();
    button->SetTargetGraphic(image);
    return button;
}

// Canvas and panel both start inactive, so both must be switched on before anything shows. Each
// call makes a new canvas, even for a canvas name already used.
SceneObject* Popup(std::string_view canvas, std::string_view name) {
    SceneObject* popup = Panel(name, MenuCanvas(canvas));
    popup->SetActive(false);
    return popup;
}

SceneObject* MenuPanel(std::string_view canvas, std::string_view name) { return Popup(canvas, name); }

void BuildUpgradeRowWidgets(gameplay::UpgradeRow& row, SceneObject& object, int specialSlots) {
    row.Title = CreateWidget<engine::Text>("Title", &object);
    row.Level = CreateWidget<engine::Text>("Level", &object);
    row.Desc = CreateWidget<engine::Text>("Desc", &object);
    row.CostText = CreateWidget<engine::Text>("Cost", &object);
    row.icon = CreateWidget<engine::Image>("Icon", &object);
    row.resourceIcon = CreateWidget<engine::Image>("ResourceIcon", &object);
    // The three lists grow together, so index i means the same slot in each: with two slots,
    // Special0 and Special1 land at 0 and 1. The lists are appended to, so a row should be built
    // only once.
    for (int i = 0; i < specialSlots; ++i) {
        SceneObject* slot = Panel("Special" + std::to_string(i), &object);
        row.SpecialCost.push_back(slot);
        row.SpecialCostText.push_back(CreateWidget<engine::Text>("Amount", slot));
        row.specialCostIcon.push_back(CreateWidget<engine::Image>("Icon", slot));
        slot->SetActive(false);
    }
    engine::Button* button = AddButton("Button", &object);
    button->Owner()->AddComponent<gameplay::ClickDetector>();
    button->Owner()->AddComponent<engine::Pulse>();
    Panel("Price", button->Owner());
    // Price stays active and Video starts hidden, so a new row begins in price mode.
    Panel("Video", button->Owner())->SetActive(false);
    row.buttonUpgrade = button;
}

engine::Button* AddZonePanel(gameplay::ZoneTrigger& zone, SceneObject& hud, std::string_view name) {
    SceneObject* panel = Panel(name, &hud);
    panel->AddComponent<engine::CanvasGroup>();
    zone.CanvaGroup = panel;
    engine::Button* button = AddButton("Button", panel);
    zone.ButonClick = button;
    return button;
}

}  // namespace game
