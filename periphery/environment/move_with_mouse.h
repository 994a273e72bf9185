#pragma once
// An object that follows the pointer's point in the world at a chosen depth, easing towards it, while the
// pointer is above a fraction of the screen's height; below it, the object stays and can hide a companion.
// The depth is the object's own z, a fixed z (overrideZ), or the z where the pointer's ray meets the layer of a
// reference object (overrideTargetZ).
#include <string_view>

#include "engine/core/component.h"
#include "engine/log/log_once.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector3.h"

namespace engine {
class Camera;
}

namespace gameplay {

class MoveWithMouse : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "MoveWithMouse";
    static constexpr float kRayLength = 1000.0f;

    engine::Ref<engine::Camera> cameraRef;
    float speedMove = 0;
    engine::Vector3 offset{0, 0, 0};
    float screenLimit = 0;  // fraction of the screen's height
    bool hideIfOffLimit = false;
    engine::Ref<engine::SceneObject> objectToHide;
    bool isInScreenLimit = false;
    bool overrideZ = false;
    float overrideZValue = 0;
    bool overrideTargetZ = false;
    engine::Ref<engine::SceneObject> overrideTargetZValue;
    engine::Vector3 m_v3MousePosition{0, 0, 0};

    void MoveItem();
    void InstantMove();

protected:
    void OnStart() override { MoveItem(); }
    void OnFrame() override;

private:
    // The pointer's world point at the chosen depth; false without a camera.
    bool PointerTarget(engine::Vector3& target);

    engine::LogOnce report_;
};

}  // namespace gameplay
