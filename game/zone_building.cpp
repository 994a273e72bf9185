/*
 * Creates a zone beside the home base together with its HUD panel, and returns the trigger so the
 * caller can set it up further.
 */
#include "game/zone_building.h"

#include "core/world/layers.h"
#include "game/level_builder.h"
#include "game/menu_widgets.h"
#include "game/scene_building.h"

namespace game {

gameplay::ZoneTrigger* BuildBaseZone(const level::BuiltLevel& built, engine::SceneObject& hud, std::string_view name,
                                     std::string_view panelName, gameplay::ZoneTrigger::ZoneTriggerType type,
                                     const engine::Vector3& offset, const engine::Vector3& size) {
    engine::SceneObject* base = built.base.Get();
    // Leaves before anything is created, so a level without a base gets no stray panel on the HUD.
    if (!base) return nullptr;
    // The offset is added to the base's position unrotated: a base at (10, 0, 5) with offset (3,
    // 0, 0) puts the zone at (13, 0, 5).
    engine::SceneObject* zoneObject = CreateAt(name, base, base->GetTransform().Position() + offset);
    zoneObject->SetLayer(gameplay::Layers::Zone);
    AddBox(*zoneObject, size, {0, 0, 0}, true);
    auto* zone = zoneObject->AddComponent<gameplay::ZoneTrigger>();
    zone->zoneType = type;
    AddZonePanel(*zone, hud, panelName);
    return zone;
}

}  // namespace game
