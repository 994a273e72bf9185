/*
 * Each frame builds a velocity from the stick and the path's axes, moves the object by it and may
 * turn the object. The three direction vectors keep the last applied move, which the debug methods
 * can print afterwards.
 */
#include "periphery/movers/runner_movement.h"

#include <algorithm>
#include <cmath>

#include "periphery/movers/vector_text.h"
#include "engine/core/time.h"
#include "engine/input/joystick.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/text/number_format.h"

namespace gameplay {

using engine::Vector3;

void RunnerMovement::MoveRelativeToWorld() {
    const engine::Joystick* stick = joystick.Get();
    const engine::SceneObject* path = m_Tpath.Get();
    if (!stick || !path) {
        report_.Error("RunnerMovement: needs a joystick and a path; it stays put.");
        return;
    }
    const engine::Vector2 d = stick->Direction();
    // With both flags off, a pull back of -0.8 becomes 0, while sideways movement stays.
    const float y = !canGoBackward && !lookAtDirection ? std::clamp(d.y, 0.0f, 1.0f) : d.y;
    // The dead zone tests the raw stick, before the clamp above; a magnitude equal to the minimum
    // still counts as no input.
    if (d.Magnitude() <= joystickMinMagnitude || !canMove) return;
    const engine::Transform& pathNode = path->GetTransform();
    m_v3RightDirection = pathNode.Right() * (d.x * joystickXSpeed);
    m_v3ForwardDirection = pathNode.Forward() * (y * joystickYSpeed);
    m_v3NextDirection = m_v3ForwardDirection + m_v3RightDirection;
    engine::Transform& self = GetTransform();
    // The step is capped at one second's worth, so a 3-second stall moves the object no further
    // than a 1-second one.
    self.SetPosition(self.Position() + m_v3NextDirection * std::clamp(engine::Time::DeltaTime(), 0.0f, 1.0f));
    // The yaw comes from the stick alone, in world axes: full right (1, 0) gives 90 degrees
    // whichever way the path points.
    if (lookAtDirection) self.SetRotation(engine::Quaternion::Euler(0, std::atan2(d.x, d.y) * 57.29578f, 0));
}

void RunnerMovement::DebugJoystickInformations() const {
    const engine::Joystick* stick = joystick.Get();
    const engine::Vector2 d = stick ? stick->Direction() : engine::Vector2();
    engine::Log::Info("Joystick Horizontal Axis = " + engine::NumberFormat::Format(d.x) +
                      ", Joystick Vertical Axis = " + engine::NumberFormat::Format(d.y));
    engine::Log::Info("Joystick Direction = " + VectorText::Of(d) +
                      ", Joystick Direction Magnitude = " + engine::NumberFormat::Format(d.Magnitude()));
}

// These are speeds per second, before scaling by frame time, and stay unchanged while the stick
// rests.
void RunnerMovement::DebugMovementInformations() const {
    engine::Log::Info("Forward Direction = " + VectorText::Of(m_v3ForwardDirection) +
                      ", Right Direction = " + VectorText::Of(m_v3RightDirection));
    engine::Log::Info("Next Direction = " + VectorText::Of(m_v3NextDirection));
}

}  // namespace gameplay
