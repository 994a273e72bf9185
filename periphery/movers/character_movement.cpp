/*
 * Each frame turns the input axes into a step along the path's axes, applies it, then measures the
 * new position in the path's space and undoes the step if it is out of bounds.
 */
#include "periphery/movers/character_movement.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"

namespace gameplay {

using engine::Vector3;

void CharacterMovement::MovePlayer() {
    // Normalizing keeps diagonals from being faster: (1, 0, 1) becomes about (0.71, 0, 0.71).
    const Vector3 input =
        Vector3(engine::Input::GetAxis(HORIZONTAL), 0, engine::Input::GetAxis(VERTICAL)).Normalized();
    if (input == Vector3::Zero()) return;
    engine::SceneObject* path = pathMinionPlayer.Get();
    if (!path) {
        pathReport_.Error("CharacterMovement: no path reference; the character stays put.");
        return;
    }
    engine::Transform& self = GetTransform();
    const engine::Transform& pathNode = path->GetTransform();
    // Saved before the move, both for the undo below and for GetSpeedCharacter.
    m_v3LastCharacterPosition = self.Position();
    const Vector3 move = pathNode.Forward() * (input.z * joysticSensitivityZ) +
                         pathNode.Right() * (input.x * joysticSensitivityX);
    self.SetPosition(self.Position() + move * engine::Time::DeltaTime());
    m_v3RelativePositionFromMinion = pathNode.InverseTransformPoint(self.Position());
    // A refused step loses its forward part too.
    if (m_v3RelativePositionFromMinion.x < limitXMin || m_v3RelativePositionFromMinion.x > limitXMax)
        self.SetPosition(m_v3LastCharacterPosition);
    self.SetRotation(engine::Quaternion::Euler(0, std::atan2(move.x, move.z) * 57.29578f, 0));
}

// A distance, not divided by frame time; 0 after a refused move.
float CharacterMovement::GetSpeedCharacter() const {
    return Vector3::Distance(GetTransform().Position(), m_v3LastCharacterPosition);
}

}  // namespace gameplay
