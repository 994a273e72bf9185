#pragma once
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace gameplay {

// One object of a Pool and whether it is available.
struct ItemPool {
    engine::Ref<engine::SceneObject> ItemObject;
    bool Free = true;
};

}  // namespace gameplay
