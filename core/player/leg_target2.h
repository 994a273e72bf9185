#pragma once
// Pins its object to a stored world position every frame.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector3.h"

namespace gameplay {

class LegTarget2 : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LegTarget2";

    engine::Vector3 position{0, 0, 0};

    engine::Vector3 Position() const { return position; }
    void SetPosition(const engine::Vector3& value) { position = value; }

protected:
    void OnFrame() override { GetTransform().SetPosition(position); }
};

}  // namespace gameplay
