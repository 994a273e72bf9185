#pragma once
// Keeps its object at an offset from a target (in the target's own space or in world axes) and either looks at
// a point or takes the target's rotation.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector3.h"

namespace gameplay {

class TransformFollower : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TransformFollower";
    enum class Space { Self, World };

    engine::Ref<engine::SceneObject> target;
    // The object looked at; the target itself when unset.
    engine::Ref<engine::SceneObject> targetLookAt;
    engine::Vector3 offsetPosition{0, 0, 0};
    engine::Vector3 offsetRotation{0, 0, 0};  // added to the looked-at position
    Space offsetPositionSpace = Space::Self;
    bool lookAt = true;

    void Refresh();

protected:
    void OnFrame() override { Refresh(); }
};

}  // namespace gameplay
