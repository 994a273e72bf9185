#pragma once
// The answer to a path query: how far it gets and the straight-line corners from start to end.
#include <vector>

#include "engine/math/vector3.h"

namespace engine {

enum class NavPathStatus {
    Complete,  // reaches the requested destination
    Partial,   // ends at the reachable point nearest the destination
    Invalid,   // no path: no mesh, or an end with no mesh within the search extents
};

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    // Start, every turn, end; empty when the path is invalid.
    std::vector<Vector3> corners;

    // Sum of the straight segments between corners.
    float Length() const;
};

}  // namespace engine
