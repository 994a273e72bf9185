#pragma once
// The camera rig: a root (m_Holder) that follows Target with smoothing, under it a rotator, a hand and a zoom
// node posed by presets, and at the end the world camera and the interface camera, whose local z carries the
// zoom offset (further out while the player steers) and whose local pose carries a shake.
//
// Enabling applies the custom-state preset, then the game-state preset, and follows the game state's changes
// until disabled. Following and the choice of zoom run in the fixed step, and only while Target is set; a
// zoom move starts only when the wanted zoom changes.
//
// Tweens belong to one node each: a new preset move stops the earlier moves of the rotator, hand and zoom
// node; a zoom change stops only the cameras' earlier zoom moves. A shake trembles around the cameras' zoom
// offset and leaves them on it (and on the newest zoom, when it changed meanwhile).
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/input/joystick.h"
#include "library/singleton.h"
#include "core/sequences/camera_data.h"

namespace gameplay {

class CameraManager : public studio::HalvexSingleton::Singleton<CameraManager> {
public:
    static constexpr std::string_view kTypeName = "CameraManager";

    // The rig, each node under the previous one.
    engine::Ref<engine::SceneObject> m_Holder;
    engine::Ref<engine::SceneObject> m_Rotator;
    engine::Ref<engine::SceneObject> m_Hand;
    engine::Ref<engine::SceneObject> m_Zoom;
    engine::Ref<engine::SceneObject> GameCamera;
    engine::Ref<engine::SceneObject> CanvasCamera;
    // The joystick whose direction tells whether the player steers; found in the scene when unset.
    engine::Ref<engine::Joystick> joystick;

    // The preset asset; its list is taken over whenever the component is enabled.
    std::shared_ptr<const CameraDatas> cameraDatas;
    std::vector<CameraData> CameraPositions;

    // What the root follows; none: no following and no zoom choice.
    engine::Ref<engine::SceneObject> Target;
    float m_Smoothness = 5;  // follow rate per second
    bool m_isFollow_Rotation = false;
    float zoomOut = 10;          // zoom-out distance at rest
    float zoomCoeffSpeed = -5;   // extra zoom while steering (negative: further out)
    bool IsShakeAllowed = true;
    CameraShakeData ShakeData;

    CameraStates CameraState() const { return m_CameraState; }
    // A different value is stored and its preset applied.
    void SetCameraState(CameraStates state);
    void ReturnFromCameraState() { ApplyPositionGameState(); }

    float ZoomValue() const { return m_ZoomValue; }
    // A different value is stored and the cameras move to it in 1 s.
    void SetZoom(float value);

    // Moves the rig to the preset of the game manager's game state; nothing moves without one.
    void ApplyPositionGameState();
    // Moves the rig to the preset of the camera state; nothing moves without one.
    void ApplyPosition();

    // -5 minus the move-speed upgrade level divided by 5 (whole division): levels 0-4 give -5, 5-9 give -6.
    void LoadZoomCoeffSpeed();

    // Whether the root is closer than `minDistance` to Target (false without a target or a root).
    bool IsCameraOnTarget(float minDistance) const;
    void SetPositionOnTarget();

    // Starts the default shake; a non-zero magnitude becomes the default shake's position magnitude for good.
    void Shake(float i_Magnitude = 0);
    void DoShakeRoutine(CameraShakeData i_Shake, float i_PositionMagnitude);
    bool IsShaking() const { return static_cast<bool>(m_ShakeRoutine); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedStep() override;

private:
    void MoveTo(const CameraData& preset);
    void UpdateZoom();
    void SetCameras(const engine::Vector3& localPosition, const engine::Vector3& localEuler);
    engine::Vector3 ZoomOffset() const { return {0, 0, m_ZoomValue}; }
    bool Steering();
    engine::Routine ShakeRoutine(CameraShakeData shake);

    CameraStates m_CameraState = CameraStates::Custom1;
    float m_ZoomValue = 0;
    engine::RoutineHandle rotatorTween_;
    engine::RoutineHandle handTween_;
    engine::RoutineHandle zoomTween_;
    engine::RoutineHandle gameCameraTween_;
    engine::RoutineHandle canvasCameraTween_;
    engine::RoutineHandle m_ShakeRoutine;
    engine::Subscription gameStateChange_;
};

}  // namespace gameplay
