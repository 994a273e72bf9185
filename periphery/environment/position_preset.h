#pragma once
// A placement for a backdrop: local position, Euler rotation in degrees and scale.
#include "engine/math/vector3.h"

namespace gameplay {

struct Position_Preset {
    engine::Vector3 Position{0, 0, 0};
    engine::Vector3 Rotation{0, 0, 0};
    engine::Vector3 Scale{1, 1, 1};
};

}  // namespace gameplay
