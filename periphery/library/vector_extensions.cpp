/*
 * Both overloads draw from the one default generator, so each call also moves on the sequence that
 * its other users see.
 */
#include "periphery/library/vector_extensions.h"

#include "engine/math/random.h"

namespace studio {

engine::Vector3 VectorExtensions::RandomVector3(const engine::Vector3&, float X, float Y, float Z) {
    engine::Random& r = engine::Random::Default();
    // X, Y and Z are half-widths: X = 2 draws between -2 and 2. Separate statements fix the draw
    // order.
    const float x = r.Range(-X, X);
    const float y = r.Range(-Y, Y);
    const float z = r.Range(-Z, Z);
    return {x, y, z};
}

engine::Vector3 VectorExtensions::RandomVector3(const engine::Vector3&, float minX, float maxX, float minY, float maxY,
                                                float minZ, float maxZ) {
    engine::Random& r = engine::Random::Default();
    const float x = r.Range(minX, maxX);
    const float y = r.Range(minY, maxY);
    const float z = r.Range(minZ, maxZ);
    return {x, y, z};
}

}  // namespace studio
