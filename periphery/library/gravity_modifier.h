#pragma once
// Lifts a rigid body along its own up axis: at start it gives the ConstantForce of its object the force
// (0, gravityFactor, 0) in the body's own frame; a floating body gets exactly the force that cancels the
// world's gravity. Without a ConstantForce on the object it logs an error and does nothing.
#include <string_view>

#include "engine/core/component.h"

namespace studio {

class GravityModifier : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "GravityModifier";

    bool isFloating = false;
    float gravityFactor = 0;

protected:
    void OnStart() override;
};

}  // namespace studio
