#pragma once
// Moves its object with the on-screen joystick along a path's right and forward axes and turns it to the
// joystick's heading; forward only when it may neither go backward nor look where it goes.
#include <string_view>

#include "engine/core/component.h"
#include "engine/log/log_once.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector3.h"

namespace engine {
class Joystick;
}

namespace gameplay {

class RunnerMovement : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "RunnerMovement";

    engine::Ref<engine::SceneObject> m_Tpath;
    engine::Ref<engine::Joystick> joystick;
    float joystickXSpeed = 5;
    float joystickYSpeed = 5;
    float joystickMinMagnitude = 0.1f;
    bool canMove = true;
    bool lookAtDirection = true;
    bool canGoBackward = true;
    engine::Vector3 m_v3ForwardDirection{0, 0, 0};
    engine::Vector3 m_v3RightDirection{0, 0, 0};
    engine::Vector3 m_v3NextDirection{0, 0, 0};

    void MoveRelativeToWorld();
    void DebugJoystickInformations() const;
    void DebugMovementInformations() const;

protected:
    void OnFrame() override { MoveRelativeToWorld(); }

private:
    engine::LogOnce report_;
};

}  // namespace gameplay
