#pragma once
// Switches off what the camera cannot see. Every frame the object's viewport point is tested (in front of
// the camera, x within (-0.1, 1.1), y within (0, 1)); on leaving the screen the off-screen action of its type
// runs and OffScreen is raised, on coming back the on-screen action and InScreen. An object that starts off
// screen is culled on its first frame.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector3.h"

namespace engine {
class Camera;
}

namespace gameplay {

class EnemyController;
class SkinController;

class OffScreenOptimizer : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "OffScreenOptimizer";
    static constexpr float kViewportOffsetX = 0.1f;

    enum class ElementType : int32_t {
        DestructableProps = 0,
        LineRenderer = 1,
        Sprite = 2,
        Enemy = 3,
        ExplosiveProps = 4,
        Props = 5,
        Fx = 6,
    };

    ElementType type = ElementType::Props;
    engine::Ref<engine::Camera> mainCamera;
    engine::Event<> InScreen;
    engine::Event<> OffScreen;
    std::function<void()> onInScreen;
    std::function<void()> onOffScreen;
    bool isOn = false;
    float viewportOffsetX = kViewportOffsetX;
    float viewportOffsetY = 0;
    engine::Ref<SkinController> skinController;
    engine::Ref<EnemyController> enemyController;
    std::vector<engine::Ref<engine::SceneObject>> ObjectToOptimise;

    // Enables or disables each of the object's own mesh renderer, collider, navigation obstacle and animator.
    void ComponentActivation(bool active);
    // Plays, or stops with its children and clears, the object's own particle effect.
    void Fx(bool show);
    void EnemyActivation(bool active);
    bool IsInCameraView(const engine::Camera& camera, float offsetX, float offsetY) const;
    // The viewport test alone.
    static bool InView(const engine::Vector3& viewport, float offsetX, float offsetY);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    // The node's world position, composed again only when the node or an ancestor has moved since.
    engine::Vector3 WorldPosition() const;
    mutable std::optional<std::uint64_t> positionStamp_;
    mutable engine::Vector3 position_;
};

}  // namespace gameplay
