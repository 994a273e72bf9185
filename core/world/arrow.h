#pragma once
// The guide arrow on the ground: it stands below the object it follows (the spider) and, while its target
// (normally the base) is off screen, shows and points at it; on screen it hides. Sequences switch it off
// with showArrow. One instance: a second one destroys itself when it wakes.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector3.h"

namespace engine {
class Camera;
}

namespace gameplay {

class Arrow : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Arrow";

    engine::Ref<engine::SceneObject> AttachToObject;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::SceneObject> mainZone;
    engine::Ref<engine::SceneObject> arrowSprite;
    engine::Ref<engine::Camera> mainCamera;
    bool IsOn = false;
    float viewportOffsetX = 0;
    float viewportOffsetY = 0;
    bool showArrow = false;

    static Arrow* Instance() { return instance_.Get(); }

    void SetTarget(engine::SceneObject* targetToLookAt) { target = targetToLookAt; }
    void SetToBase() { target = mainZone; }
    void ShowArrow(bool show) { showArrow = show; }

    // Whether the viewport point lies in front of the camera with x within (-offsetX, 1 + offsetX) and y
    // within (-offsetY, 1 + offsetY).
    static bool OnScreen(const engine::Vector3& viewport, float offsetX, float offsetY);

protected:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

private:
    static inline engine::Ref<Arrow> instance_;
};

}  // namespace gameplay
