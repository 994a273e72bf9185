/*
 * Steers the guide arrow each frame: it moves under the followed object, tests the target against
 * the viewport, then either turns towards the target or hides the sprite. IsOn remembers the
 * sprite's state, so SetActive is called only on a change.
 */
#include "core/world/arrow.h"

#include "core/props/off_screen_optimizer.h"
#include "core/world/areas_manager.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"

namespace gameplay {

bool Arrow::OnScreen(const engine::Vector3& viewport, float offsetX, float offsetY) {
    return OffScreenOptimizer::InView(viewport, offsetX, offsetY);
}

void Arrow::OnWake() {
    // Only a different live instance makes this one give way; an empty reference lets it register.
    if (Arrow* registered = instance_.Get(); registered && registered != this) {
        engine::SceneObject::Destroy(this);
        return;
    }
    instance_ = this;
}

void Arrow::OnStart() {
    showArrow = true;
    // Starting as on makes the first frame with the target in view hide the sprite.
    IsOn = true;
    mainCamera = engine::Camera::Main();
    if (AreasManager* areas = AreasManager::InstanceOrNull(); areas && !areas->IsAreaLocked(AreasManager::AreaType::area1))
        target = mainZone;
}

void Arrow::OnFrame() {
    engine::SceneObject* aim = target.Get();
    if (!showArrow || !aim) return;
    if (engine::SceneObject* followed = AttachToObject.Get()) {
        const engine::Vector3 at = followed->GetTransform().Position();
        // Only x and z are followed; the height stays 0 even when the followed object is above the
        // ground.
        GetTransform().SetPosition({at.x, 0, at.z});
    }
    const engine::Camera* camera = mainCamera.Get();
    if (!camera) camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Vector3 aimAt = aim->GetTransform().Position();
    engine::SceneObject* sprite = arrowSprite.Get();
    if (!OnScreen(camera->WorldToViewportPoint(aimAt), viewportOffsetX, viewportOffsetY)) {
        if (!IsOn) {
            if (sprite) sprite->SetActive(true);
            IsOn = true;
        }
        const engine::Vector3 facing = aimAt - GetTransform().Position();
        // A zero vector has no direction to look along, so the arrow keeps its last rotation when
        // it stands exactly on the target.
        if (!facing.IsZero()) GetTransform().SetRotation(engine::Quaternion::LookRotation(facing));
    } else if (IsOn) {
        if (sprite) sprite->SetActive(false);
        IsOn = false;
    }
}

}  // namespace gameplay
