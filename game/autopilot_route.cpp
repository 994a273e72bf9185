/*
 * Asks the navigation mesh for a path at floor height and picks the first corner not yet reached,
 * computing it afresh on each call.
 */
#include "game/autopilot_route.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_path.h"
#include "engine/navigation/navigation_system.h"

namespace game {

engine::Vector3 AutopilotRoute::NextPoint(const engine::Vector3& from, const engine::Vector3& to) {
    const engine::NavigationSystem* navigation = engine::NavigationSystem::Find();
    if (!navigation || !navigation->Mesh().IsBuilt()) return to;
    const engine::Vector3 start(from.x, kFloorHeight, from.z);
    const engine::Vector3 end(to.x, kFloorHeight, to.z);
    const engine::NavPath path = navigation->Mesh().CalculatePath(start, end);
    // Two corners are just the start and the end, a straight line.
    if (path.status == engine::NavPathStatus::Invalid || path.corners.size() <= 2) return to;
    for (const engine::Vector3& corner : path.corners) {
        // Measured on the floor plane, so the spider's height does not count. This also skips the
        // path's first corner, which lies at the spider's own position.
        const engine::Vector3 leg(corner.x - from.x, 0.0f, corner.z - from.z);
        if (leg.Magnitude() > kCornerReach) return corner;
    }
    return to;
}

}  // namespace game
