#pragma once
// A tutorial step (the design data's Tutorial record) with the scene object the camera flies to.
#include "core/design/game_data.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace gameplay {

struct TutorialsTargets {
    Tutorial tutorialStep;
    engine::Ref<engine::SceneObject> Target;
};

}  // namespace gameplay
