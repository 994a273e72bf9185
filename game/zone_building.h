#pragma once
// A building zone beside the home base: a trigger box on the zone layer with a ZoneTrigger of the given type,
// and its button panel (a canvas group and a button) on the HUD.
#include <string_view>

#include "core/world/zone_trigger.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector3.h"

namespace level {
struct BuiltLevel;
}

namespace game {

// The zone `name` under the base at the base's position + `offset`, with its panel `panelName` under `hud`;
// null when the level has no base.
gameplay::ZoneTrigger* BuildBaseZone(const level::BuiltLevel& built, engine::SceneObject& hud, std::string_view name,
                                     std::string_view panelName, gameplay::ZoneTrigger::ZoneTriggerType type,
                                     const engine::Vector3& offset, const engine::Vector3& size);

}  // namespace game
