#pragma once
// The camera rig's presets and its shake, as design data: a preset poses the rig for one game state or one
// custom camera state; the shake says how long and how hard the cameras tremble.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/design/enum_names.h"
#include "core/flow/game_states.h"
#include "engine/math/vector3.h"

namespace gameplay {

enum class CameraStates : int32_t { Custom1 = 0, Custom2 = 1, Custom3 = 2, Custom4 = 3 };
// Whether a preset is keyed by a game state or by a custom camera state.
enum class StateType : int32_t { GameState = 0, CustomState = 1 };

template <>
struct EnumNames<CameraStates> {
    static constexpr std::array<std::string_view, 4> names = {"Custom1", "Custom2", "Custom3", "Custom4"};
};
template <>
struct EnumNames<StateType> {
    static constexpr std::array<std::string_view, 2> names = {"GameState", "CustomState"};
};

// One pose of the rig: the hand's local position, the rotator's local Euler angles (degrees) and the zoom
// node's local z, reached in TweenDuration seconds.
struct CameraData {
    StateType stateType = StateType::GameState;
    CameraStates cameraState = CameraStates::Custom1;
    GameStates gameState = GameStates::Idle;
    engine::Vector3 Position{0, 0, 0};
    engine::Vector3 Rotation{0, 0, 0};
    float ZoomValue = 0;
    float TweenDuration = 1;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("StateType", self.stateType);
        v("CameraState", self.cameraState);
        v("GameState", self.gameState);
        v("Position", self.Position);
        v("Rotation", self.Rotation);
        v("ZoomValue", self.ZoomValue);
        v("TweenDuration", self.TweenDuration);
    }
};

// The preset list; the first entry of a key wins (FindPreset).
struct CameraDatas {
    std::vector<CameraData> CameraPositions;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("CameraPositions", self.CameraPositions);
    }
};

struct CameraShakeData {
    float Delay = 0;
    float PositionMagnitude = 0.1f;
    float RotationMagnitude = 5;
    float Durration = 0.2f;
    bool ShakeRotation = false;
    bool ShakePosition = true;
    engine::Vector3 PositionAxis{1, 1, 0};
    engine::Vector3 RotationAxis{1, 1, 1};
    // The magnitude factor for the remaining fraction of the shake (1 at its start, 0 at its end); none: that
    // fraction itself, so the shake dies away evenly.
    std::function<float(float)> EaseCurve;

    float Ease(float remaining) const { return EaseCurve ? EaseCurve(remaining) : remaining; }
};

// The first preset of a game state, or of a custom camera state; none when no entry matches.
inline const CameraData* FindPreset(const std::vector<CameraData>& presets, GameStates state) {
    for (const CameraData& data : presets)
        if (data.stateType == StateType::GameState && data.gameState == state) return &data;
    return nullptr;
}
inline const CameraData* FindPreset(const std::vector<CameraData>& presets, CameraStates state) {
    for (const CameraData& data : presets)
        if (data.stateType == StateType::CustomState && data.cameraState == state) return &data;
    return nullptr;
}

}  // namespace gameplay
