#pragma once
// A chest that opens when chosen: its own image goes, its open state and its particles show.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace gameplay {

class ChestSelect : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ChestSelect";

    engine::Ref<engine::SceneObject> open;
    engine::Ref<engine::SceneObject> parti;

    void Chest();
};

}  // namespace gameplay
