#pragma once
// Base of the formation samples: a noise offset over the ground plane, the same value along x and z.
#include <string_view>

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace gameplay {

class FormationBase : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "FormationBase";

    float _noise = 0;
    float Spread = 1;

    // n = 2D Perlin noise at (x * _noise, z * _noise); the result is (n, 0, n).
    engine::Vector3 GetNoise(const engine::Vector3& position) const;
};

}  // namespace gameplay
