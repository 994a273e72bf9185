#pragma once
// Moves its object with the "Horizontal" and "Vertical" input axes along a path's forward and right axes, and
// refuses a move that would leave the lateral band [limitXMin, limitXMax] of the path's own space.
#include <string_view>

#include "engine/core/component.h"
#include "engine/log/log_once.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector3.h"

namespace gameplay {

class CharacterMovement : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "CharacterMovement";
    static constexpr std::string_view HORIZONTAL = "Horizontal";
    static constexpr std::string_view VERTICAL = "Vertical";

    engine::Ref<engine::SceneObject> pathMinionPlayer;  // forward and right axes and the lateral reference
    float joysticSensitivityX = 5;
    float joysticSensitivityZ = 5;
    float speedX = 1;
    float speedZ = 1;
    float limitXMin = 0;
    float limitXMax = 0;
    engine::Vector3 m_v3RelativePositionFromMinion{0, 0, 0};
    engine::Vector3 m_v3LastCharacterPosition{0, 0, 0};

    void MovePlayer();
    // How far the last move went.
    float GetSpeedCharacter() const;

protected:
    void OnFrame() override { MovePlayer(); }

private:
    engine::LogOnce pathReport_;
};

}  // namespace gameplay
