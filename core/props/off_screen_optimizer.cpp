/*
 * Turns parts of an object off when its viewport point leaves the camera's view and on again when
 * it returns. OnStart picks a pair of actions by type; OnFrame tests the position and runs one of
 * them only when the result differs from isOn, then raises the matching event. As nothing is
 * switched between those changes, isOn has to agree with the real state of the parts.
 */
#include "core/props/off_screen_optimizer.h"

#include "core/creatures/enemy_controller.h"
#include "core/player/skin_controller.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace gameplay {

namespace {

template <typename T>
void Switch(const engine::Component& self, bool active) {
    // A component the object lacks is skipped, so one action can serve objects with different
    // parts.
    if (T* component = self.GetComponent<T>()) component->SetEnabled(active);
}

}  // namespace

bool OffScreenOptimizer::InView(const engine::Vector3& viewport, float offsetX, float offsetY) {
    // With offsets 0.1 and 0, the point (1.05, 0.5, 3) is in view because 1.05 < 1.1, while (0.5,
    // 1.05, 3) is not. The z test rejects points behind the camera, whose x and y can still fall
    // inside the range.
    return viewport.z > 0 && viewport.x > -offsetX && viewport.x < 1 + offsetX && viewport.y > -offsetY &&
           viewport.y < 1 + offsetY;
}

engine::Vector3 OffScreenOptimizer::WorldPosition() const {
    const engine::Transform& node = GetTransform();
    // An empty stamp forces the first read. After that position_ is reused until the node's pose
    // changes later than the stamp taken here.
    if (!positionStamp_ || node.PoseChangedSince(*positionStamp_)) {
        position_ = node.Position();
        positionStamp_ = engine::Transform::LatestChangeStamp();
    }
    return position_;
}

bool OffScreenOptimizer::IsInCameraView(const engine::Camera& camera, float offsetX, float offsetY) const {
    return InView(camera.WorldToViewportPoint(WorldPosition()), offsetX, offsetY);
}

void OffScreenOptimizer::OnStart() {
    mainCamera = engine::Camera::Main();
    // Starting as on lets an object that is out of view take the leaving branch on its first
    // frame. Starting as off, it would match neither branch and keep running until it had been
    // seen once.
    isOn = true;
    viewportOffsetX = kViewportOffsetX;
    viewportOffsetY = 0;
    switch (type) {
        case ElementType::DestructableProps:
        case ElementType::ExplosiveProps:
        case ElementType::Props:
            onOffScreen = [this] { ComponentActivation(false); };
            onInScreen = [this] { ComponentActivation(true); };
            break;
        case ElementType::LineRenderer:
            onOffScreen = [this] { Switch<engine::LineRenderer>(*this, false); };
            onInScreen = [this] { Switch<engine::LineRenderer>(*this, true); };
            break;
        case ElementType::Sprite:
            onOffScreen = [this] { Switch<engine::SpriteRenderer>(*this, false); };
            onInScreen = [this] { Switch<engine::SpriteRenderer>(*this, true); };
            break;
        case ElementType::Fx:
            onOffScreen = [this] { Fx(false); };
            onInScreen = [this] { Fx(true); };
            break;
        case ElementType::Enemy:
            if (auto* skin = GetComponent<SkinController>()) skinController = skin;
            if (auto* enemy = GetComponent<EnemyController>()) enemyController = enemy;
            onOffScreen = [this] { EnemyActivation(false); };
            onInScreen = [this] { EnemyActivation(true); };
            break;
    }
}

void OffScreenOptimizer::OnFrame() {
    const engine::Camera* camera = mainCamera.Get();
    // The fallback is not stored, so it is looked up again each frame while mainCamera is empty.
    // With no camera at all, the object keeps its present state.
    if (!camera) camera = engine::Camera::Main();
    if (!camera) return;
    const bool inView = IsInCameraView(*camera, viewportOffsetX, viewportOffsetY);
    if (inView && !isOn) {
        // The action comes before the event, so listeners find the parts already switched; isOn
        // still holds the old value while they run.
        if (onInScreen) onInScreen();
        InScreen.Raise();
        isOn = true;
    } else if (!inView && isOn) {
        if (onOffScreen) onOffScreen();
        OffScreen.Raise();
        isOn = false;
    }
}

void OffScreenOptimizer::ComponentActivation(bool active) {
    Switch<engine::MeshRenderer>(*this, active);
    Switch<engine::Collider>(*this, active);
    Switch<engine::NavMeshObstacle>(*this, active);
    Switch<engine::Animator>(*this, active);
}

void OffScreenOptimizer::Fx(bool show) {
    engine::ParticleSystem* effect = GetComponent<engine::ParticleSystem>();
    if (!effect) return;
    if (show)
        effect->Play();
    else
        effect->Stop(true, true);
}

void OffScreenOptimizer::EnemyActivation(bool active) {
    ComponentActivation(active);
    for (const auto& object : ObjectToOptimise)
        if (engine::SceneObject* live = object.Get()) live->SetActive(active);
    // DisableEnemy takes the opposite sense, hence the negation.
    if (EnemyController* enemy = enemyController.Get()) enemy->DisableEnemy(!active);
    // The effect is read through the skin at each switch, so the one currentFx holds at that
    // moment is the one affected.
    if (SkinController* skin = skinController.Get())
        if (engine::SceneObject* effect = skin->currentFx.Get()) effect->SetActive(active);
}

}  // namespace gameplay
