#pragma once
// A keyboard character: walks with the "Horizontal" and "Vertical" input axes, faces where it walks, jumps with
// the "Jump" button while grounded, and falls under its own gravity, all through a character controller that it
// adds to its object when it wakes.
#include <string_view>

#include "engine/core/component.h"
#include "engine/log/log_once.h"
#include "engine/core/object.h"
#include "engine/math/vector3.h"

namespace engine {
class CharacterController;
}

namespace gameplay {

class SimplyControls : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "SimplyControls";

    engine::Ref<engine::CharacterController> controller;
    engine::Vector3 playerVelocity{0, 0, 0};
    bool groundedPlayer = false;
    float playerSpeed = 2;
    float jumpHeight = 1;
    float gravityValue = -9.81f;

    // The vertical speed a jump adds: sqrt(jumpHeight x -3 x gravityValue), 0 when that is not a real number.
    float JumpSpeed();

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    engine::LogOnce jumpReport_;
};

}  // namespace gameplay
