#pragma once
// A billboard: after the frame's updates it lies parallel to the main camera's view plane; with
// changeScaleWithZoom it also eases its scale towards coef times its start scale as the joystick deflects.
#include <string_view>

#include "engine/core/component.h"
#include "engine/log/log_once.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector3.h"

namespace engine {
class Joystick;
}

namespace gameplay {

class LookAtCamera : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LookAtCamera";

    engine::Ref<engine::SceneObject> cameraTransform;
    bool changeScaleWithZoom = false;
    float coef = 1;
    engine::Vector3 startScale{1, 1, 1};
    float scaleSmoothness = 0.5f;
    engine::Vector3 targetScale{1, 1, 1};
    engine::Ref<engine::Joystick> joystick;  // found in the scene when not set

protected:
    void OnStart() override;
    void OnLateFrame() override;

private:
    engine::LogOnce report_;
};

}  // namespace gameplay
