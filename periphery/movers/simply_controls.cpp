/*
 * Each frame makes two controller moves, first the walk and then the vertical velocity, which
 * carries over between frames.
 */
#include "periphery/movers/simply_controls.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/physics/character_controller.h"

namespace gameplay {

using engine::Vector3;

void SimplyControls::OnWake() { controller = Owner()->AddComponent<engine::CharacterController>(); }

float SimplyControls::JumpSpeed() {
    // The defaults give 1 x -3 x -9.81 = 29.43, so a speed of about 5.42. A positive gravity with
    // a positive height turns this negative.
    const float squared = jumpHeight * -3.0f * gravityValue;
    if (squared >= 0.0f) return std::sqrt(squared);
    jumpReport_.Error("SimplyControls: jumpHeight and gravityValue give no real jump speed; jumps add nothing.");
    return 0.0f;
}

void SimplyControls::OnFrame() {
    engine::CharacterController* body = controller.Get();
    if (!body) return;
    const float dt = engine::Time::DeltaTime();
    groundedPlayer = body->IsGrounded();
    // Stops fall speed from piling up on the ground; an upward speed is left alone so that a jump
    // is not cancelled.
    if (groundedPlayer && playerVelocity.y < 0) playerVelocity.y = 0;
    const Vector3 move(engine::Input::GetAxis("Horizontal"), 0, engine::Input::GetAxis("Vertical"));
    body->Move(move * dt * playerSpeed);
    if (move != Vector3::Zero()) GetTransform().SetRotation(engine::Quaternion::LookRotation(move));
    if (engine::Input::GetButtonDown("Jump") && groundedPlayer) playerVelocity.y += JumpSpeed();
    playerVelocity.y += gravityValue * dt;
    body->Move(playerVelocity * dt);
}

}  // namespace gameplay
