#pragma once
// Holds its object at a fixed world rotation, whatever its parents do.
#include <string_view>

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace gameplay {

class LockRotation : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LockRotation";

    engine::Vector3 rotaionToLock{0, 0, 0};  // Euler angles in degrees

protected:
    void OnFrame() override { GetTransform().SetEulerAngles(rotaionToLock); }
};

}  // namespace gameplay
