#pragma once
// Where the autopilot heads for on its way to a point: the next corner of the floor's walkable path round the
// walls and through open gates, as a player would walk, or the point itself where the floor gives no path
// (no navigation mesh, a point off it, or the path already straight).
#include "engine/math/vector3.h"

namespace game {

class AutopilotRoute {
public:
    // A corner this near counts as passed.
    static constexpr float kCornerReach = 1.0f;
    // The floor height that paths are asked for at (the spider may be on a wall or a ceiling above it).
    static constexpr float kFloorHeight = -0.77f;

    static engine::Vector3 NextPoint(const engine::Vector3& from, const engine::Vector3& to);
};

}  // namespace game
