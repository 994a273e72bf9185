#pragma once
// Vectors as the log shows them: "(x, y)" and "(x, y, z)", two decimals each.
#include <string>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace gameplay {

class VectorText {
public:
    static std::string Of(const engine::Vector2& v);
    static std::string Of(const engine::Vector3& v);
};

}  // namespace gameplay
