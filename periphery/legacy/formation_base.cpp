/*
 * Samples noise by ground position: y plays no part, and a _noise of 0 gives the same offset
 * everywhere.
 */
#include "periphery/legacy/formation_base.h"

#include "engine/math/perlin_noise.h"

namespace gameplay {

engine::Vector3 FormationBase::GetNoise(const engine::Vector3& position) const {
    const float n = engine::mathf::PerlinNoise(position.x * _noise, position.z * _noise);
    return {n, 0, n};
}

}  // namespace gameplay
