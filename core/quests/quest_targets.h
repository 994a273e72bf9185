#pragma once
// The point the camera visits in the introduction of the quest titled `QuestTitle` (exact, case-sensitive).
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace gameplay {

struct QuestTargets {
    engine::Ref<engine::SceneObject> target;
    std::string QuestTitle;
};

}  // namespace gameplay
