#include "game/zone_building.h"

#include <string>

#include "core/world/layers.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/level_builder.h"
#include "game/scene_building.h"

namespace game {

gameplay::ZoneTrigger* BuildBaseZone(const level::BuiltLevel& built, engine::SceneObject& hud, std::string_view name,
                                     std::string_view panelName, gameplay::ZoneTrigger::ZoneTriggerType type,
                                     const engine::Vector3& offset, const engine::Vector3& size) {
    engine::SceneObject* base = built.base.Get();
    if (!base) return nullptr;
    engine::SceneObject* zoneObject = CreateAt(name, base, base->GetTransform().Position() + offset);
    zoneObject->SetLayer(gameplay::Layers::Zone);
    AddBox(*zoneObject, size, {0, 0, 0}, true);
    auto* zone = zoneObject->AddComponent<gameplay::ZoneTrigger>();
    zone->zoneType = type;

    engine::SceneObject* panel = engine::SceneObject::Create(std::string(panelName), &hud);
    panel->AddComponent<engine::RectTransform>();
    panel->AddComponent<engine::CanvasGroup>();
    zone->CanvaGroup = panel;
    auto* button = CreateWidget<engine::Button>("Button", panel);
    button->SetTargetGraphic(button->Owner()->AddComponent<engine::Image>());
    zone->ButonClick = button;
    return zone;
}

}  // namespace game
