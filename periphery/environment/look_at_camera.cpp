/*
 * Turns an object to match the main camera's orientation late in the frame and, if asked, scales
 * it with the joystick. OnStart captures the base scale and the camera that OnLateFrame then
 * relies on.
 */
#include "periphery/environment/look_at_camera.h"

#include <algorithm>

#include "engine/core/scene_query.h"
#include "engine/core/time.h"
#include "engine/input/joystick.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"

namespace gameplay {

void LookAtCamera::OnStart() {
    startScale = GetTransform().LocalScale();
    engine::Camera* camera = engine::Camera::Main();
    cameraTransform = camera ? camera->Owner() : nullptr;
}

void LookAtCamera::OnLateFrame() {
    const engine::SceneObject* camera = cameraTransform.Get();
    if (!camera) {
        report_.Error("LookAtCamera: no main camera to face.");
        return;
    }
    engine::Transform& self = GetTransform();
    const engine::Transform& view = camera->GetTransform();
    // The look point is the object's own position plus the view direction, so the camera's
    // position has no effect on the angle.
    self.LookAt(self.Position() + view.Forward(), view.Up());
    if (!changeScaleWithZoom) return;
    if (!joystick) joystick = engine::FindObjectOfType<engine::Joystick>();
    const engine::Joystick* stick = joystick.Get();
    const float deflection = stick ? stick->Direction().Magnitude() : 0.0f;
    // With coef 1.4, half deflection gives 0.5 * 0.4 + 1 = 1.2 times startScale; no stick gives
    // startScale itself.
    targetScale = startScale * (deflection * (coef - 1.0f) + 1.0f);
    self.SetLocalScale(engine::Vector3::Lerp(self.LocalScale(), targetScale,
                                             std::clamp(scaleSmoothness * engine::Time::DeltaTime(), 0.0f, 1.0f)));
}

}  // namespace gameplay
