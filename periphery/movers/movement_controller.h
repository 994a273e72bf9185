#pragma once
// Moves its rigid body with the on-screen joystick at the speed of the move-speed and turbo-speed upgrades and
// turns a rotator towards the heading. The first one to wake is the registered instance; a later one removes
// itself when it wakes.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector2.h"
#include "library/unique_instance.h"

namespace engine {
class Joystick;
class Rigidbody;
}  // namespace engine

namespace gameplay {

class MovementController : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "MovementController";

    static MovementController* Instance() { return studio::UniqueInstance<MovementController>::Get(); }

    float maxSpeed = 1;
    // Scales the upgrade speed and again the velocity, so it acts twice.
    float speedCoeff = 0;
    float maxAngularSpeed = 1;
    engine::Ref<engine::Rigidbody> rigidbody;
    bool canMove = false;
    engine::Vector2 inputMovementRaw;
    engine::Ref<engine::SceneObject> m_Rotator;
    engine::Ref<engine::Joystick> joystick;  // found in the scene when not set

    // maxSpeed = (move-speed value + turbo-speed value) x speedCoeff, from the game manager's data.
    void LoadSpeedData();
    void EnableMovement(bool enable) { canMove = enable; }
    bool IsMoving() const { return canMove; }

protected:
    void OnWake() override { studio::UniqueInstance<MovementController>::Register(*this); }
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace gameplay
