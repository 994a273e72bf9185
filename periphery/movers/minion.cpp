/*
 * Each frame snaps the object to the road point nearest the target, then takes its facing from the
 * road at that point.
 */
#include "periphery/movers/minion.h"

#include "engine/math/quaternion.h"
#include "engine/navigation/spline_path.h"

namespace gameplay {

void Minion::OnFrame() {
    const engine::SplinePath* road = path.Get();
    const engine::SceneObject* followed = target.Get();
    if (!road || !followed) {
        report_.Error("Minion: needs a path and a target; it stays put.");
        return;
    }
    engine::Transform& self = GetTransform();
    self.SetPosition(road->ClosestPoint(followed->GetTransform().Position()));
    // The distance along the road is looked up from the object's new position, so the move must
    // come first.
    const engine::Vector3 euler =
        road->RotationAtDistance(road->ClosestDistance(self.Position()), /*wrap=*/true).EulerAngles();
    self.SetEulerAngles({euler.x, euler.y, 0});
}

bool Minion::ItsOutOfTheRoad(const engine::Transform& other) { return ItsOutOfTheRoad(other.Position()); }

// Measured in this object's own space, so its rotation counts. With width 9 and unit scale, x = 9
// is still on the road and 9.5 is off.
bool Minion::ItsOutOfTheRoad(const engine::Vector3& position) {
    m_v3RelativePositionFromMinion = GetTransform().InverseTransformPoint(position);
    return m_v3RelativePositionFromMinion.x < -m_fWidthRoad || m_v3RelativePositionFromMinion.x > m_fWidthRoad;
}

}  // namespace gameplay
