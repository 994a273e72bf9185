/*
 * Schedules its owner's removal on enabling, so delay must be set before then.
 */
#include "core/props/destroy.h"

#include "engine/core/scene_object.h"

namespace gameplay {

void Destroy::OnEnable() {
    Invoke([this] { Destroydelayed(); }, delay, "Destroydelayed");
}

void Destroy::Destroydelayed() { engine::SceneObject::Destroy(Owner()); }

}  // namespace gameplay
