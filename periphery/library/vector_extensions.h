#pragma once
// Random vectors; the receiver's value is not used. Components are drawn in the order x, y, z.
#include "engine/math/vector3.h"

namespace studio {

class VectorExtensions {
public:
    static engine::Vector3 RandomVector3(const engine::Vector3& vec, float X, float Y, float Z);
    static engine::Vector3 RandomVector3(const engine::Vector3& vec, float minX, float maxX, float minY, float maxY,
                                         float minZ, float maxZ);
};

}  // namespace studio
