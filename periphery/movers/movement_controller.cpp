/*
 * Start computes the speed from the upgrades and finds the body. Each frame then reads the
 * joystick, sets the body's velocity and swings the rotator round to the stick's heading, with
 * canMove gating the last two.
 */
#include "periphery/movers/movement_controller.h"

#include <cmath>

#include "core/design/bm_data.h"
#include "core/design/player_data.h"
#include "core/flow/game_manager.h"
#include "engine/core/scene_query.h"
#include "engine/core/time.h"
#include "engine/input/joystick.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/physics/rigidbody.h"

namespace gameplay {

using engine::Vector3;

void MovementController::OnStart() {
    LoadSpeedData();
    canMove = true;
    rigidbody = GetComponent<engine::Rigidbody>();
}

void MovementController::LoadSpeedData() {
    GameManager* game = GameManager::Instance();
    // Without a game manager maxSpeed also keeps its value, but nothing is logged.
    if (!game) return;
    const auto playerData = game->GetPlayerData();
    const auto bmData = game->GetBMData();
    if (!playerData || !playerData->playerData.moveSpeed || !bmData || !bmData->bmUpgradeData.turboSpeed) {
        engine::Log::Error("MovementController: the move-speed or turbo-speed upgrade is missing; keeping speed " +
                           std::to_string(maxSpeed) + ".");
        return;
    }
    // With upgrade values 3 and 2 and speedCoeff 2 this gives 10; OnFrame multiplies again, so
    // full tilt moves at 20.
    maxSpeed = (playerData->playerData.moveSpeed->currentValue() +
                bmData->GetCurrentValue(*bmData->bmUpgradeData.turboSpeed)) *
               speedCoeff;
}

void MovementController::OnFrame() {
    if (!joystick) joystick = engine::FindObjectOfType<engine::Joystick>();
    const engine::Joystick* stick = joystick.Get();
    inputMovementRaw = stick ? stick->Direction() : engine::Vector2();
    const float h = inputMovementRaw.x;
    const float v = inputMovementRaw.y;
    if (!canMove) return;
    // The stick's magnitude is put back after normalizing, so half tilt gives half speed.
    if (engine::Rigidbody* body = rigidbody.Get())
        body->SetVelocity(Vector3(h, 0, v).Normalized() * inputMovementRaw.Magnitude() * maxSpeed * speedCoeff);
    // With no input atan2 would give 0 and turn the rotator to yaw 0; returning keeps the last
    // heading.
    if (h == 0.0f && v == 0.0f) return;
    if (engine::SceneObject* rotator = m_Rotator.Get()) {
        engine::Transform& node = rotator->GetTransform();
        const float heading = std::atan2(h, v) * 57.29578f;
        // The product is the fraction of the remaining turn made per frame, not an angle: 10 with
        // a fixed step of 0.02 covers a fifth of it.
        node.SetRotation(engine::Quaternion::Slerp(node.Rotation(), engine::Quaternion::Euler(0, heading, 0),
                                                   maxAngularSpeed * engine::Time::FixedDeltaTime()));
    }
}

}  // namespace gameplay
