/*
 * Moves the rig in two ways: the root is eased toward the target on each fixed step, while the
 * inner nodes and the two cameras move by tweens whose handles are kept so that a newer move can
 * stop an older one. A preset reaches the rotator, hand and zoom node through MoveTo; a zoom value
 * reaches the cameras through SetZoom and UpdateZoom. m_ShakeRoutine arbitrates between zoom and
 * shake: while it is set, UpdateZoom starts no tween and the shake routine places the cameras
 * itself from m_ZoomValue.
 */
#include "core/sequences/camera_manager.h"

#include <algorithm>

#include "core/flow/game_manager.h"
#include "engine/core/scene_query.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "library/halvex_tools.h"
#include "library/routine_host.h"

namespace gameplay {

namespace {

using engine::Vector3;

constexpr float kZoomSeconds = 1.0f;
// A squared distance: 1e-10 stands for 1e-5 units, and nearer than that the root's position is no
// longer written.
constexpr float kOnTargetSquared = 1e-10f;

// The caller's handle is emptied too, so a second call on it does nothing.
void Stop(engine::RoutineHandle& tween) {
    if (tween) studio::RoutineHost::StopOne(tween);
    tween = {};
}

// Each component stays within magnitude times its axis factor: magnitude 0.1 with axis {1, 1, 0}
// gives x and y between -0.1 and 0.1, and z 0.
Vector3 RandomOffset(float magnitude, const Vector3& axis) {
    engine::Random& random = engine::Random::Default();
    const float r1 = random.Range(-1.0f, 1.0f);
    const float r2 = random.Range(-1.0f, 1.0f);
    const float r3 = random.Range(-1.0f, 1.0f);
    return {magnitude * r1 * axis.x, magnitude * r2 * axis.y, magnitude * r3 * axis.z};
}

}  // namespace

// --- life cycle ----------------------------------------------------------------------------------------------

void CameraManager::OnEnable() {
    if (cameraDatas) CameraPositions = cameraDatas->CameraPositions;
    // The order decides the winner: MoveTo stops earlier moves, so when both presets exist the
    // game-state one replaces the camera-state one just started.
    ApplyPosition();
    ApplyPositionGameState();
    gameStateChange_ = GameManager::OnGameStateChange().Subscribe([this] { ApplyPositionGameState(); });
}

// Ends the callback, which holds a bare `this`.
void CameraManager::OnDisable() { gameStateChange_ = {}; }

void CameraManager::OnFixedStep() {
    engine::SceneObject* target = Target.Get();
    engine::SceneObject* holder = m_Holder.Get();
    if (!target || !holder) return;
    engine::Transform& root = holder->GetTransform();
    const engine::Transform& goal = target->GetTransform();
    // The share of the remaining gap closed in one step: smoothness 5 with a 0.02 s step gives
    // 0.1, so a gap of 10 becomes 9, then 8.1.
    const float step = m_Smoothness * engine::Time::FixedDeltaTime();
    const Vector3 to = goal.Position();
    const Vector3 from = root.Position();
    if ((to - from).SqrMagnitude() >= kOnTargetSquared) root.SetPosition(Vector3::Lerp(from, to, step));
    if (m_isFollow_Rotation) root.SetRotation(engine::Quaternion::Slerp(root.Rotation(), goal.Rotation(), step));

    // With the default values this is -5 - 10 = -15 while steering and -10 at rest. It is asked
    // for on every step; SetZoom ignores a repeated value, so a running zoom tween is not
    // restarted.
    const float wanted = Steering() ? zoomCoeffSpeed - zoomOut : -zoomOut;
    SetZoom(wanted);
}

// Searches the scene as long as the reference is empty and keeps what it finds. Without a joystick
// the player counts as not steering.
bool CameraManager::Steering() {
    if (!joystick) joystick = engine::FindObjectOfType<engine::Joystick>();
    const engine::Joystick* stick = joystick.Get();
    return stick && stick->Direction().SqrMagnitude() > 0.0f;
}

// --- presets -------------------------------------------------------------------------------------------------

void CameraManager::SetCameraState(CameraStates state) {
    // A repeated state moves nothing, even if a game-state preset has posed the rig in between.
    if (state == m_CameraState) return;
    m_CameraState = state;
    ApplyPosition();
}

void CameraManager::ApplyPositionGameState() {
    const GameManager* game = GameManager::InstanceOrNull();
    if (!game) return;
    if (const CameraData* preset = FindPreset(CameraPositions, game->GameState())) MoveTo(*preset);
}

void CameraManager::ApplyPosition() {
    if (const CameraData* preset = FindPreset(CameraPositions, m_CameraState)) MoveTo(*preset);
}

void CameraManager::MoveTo(const CameraData& preset) {
    // All three stop before any new move starts, so no node keeps heading for the old pose.
    Stop(rotatorTween_);
    Stop(handTween_);
    Stop(zoomTween_);
    if (auto* rotator = m_Rotator.Get())
        rotatorTween_ = studio::HalvexTools::LocalEuler(rotator->GetTransform(), preset.Rotation, preset.TweenDuration);
    if (auto* hand = m_Hand.Get())
        handTween_ = studio::HalvexTools::LocalPosition(hand->GetTransform(), preset.Position, preset.TweenDuration);
    if (auto* zoom = m_Zoom.Get()) {
        // The preset supplies z alone; x and y stay where the node stands once its old tween has
        // stopped.
        Vector3 end = zoom->GetTransform().LocalPosition();
        end.z = preset.ZoomValue;
        zoomTween_ = studio::HalvexTools::LocalPosition(zoom->GetTransform(), end, preset.TweenDuration);
    }
}

// --- zoom ----------------------------------------------------------------------------------------------------

void CameraManager::SetZoom(float value) {
    if (value == m_ZoomValue) return;
    m_ZoomValue = value;
    UpdateZoom();
}

void CameraManager::UpdateZoom() {
    // Stopped even when a shake is running, so that no tween pulls against it.
    Stop(gameCameraTween_);
    Stop(canvasCameraTween_);
    // A running shake holds the cameras; it leaves them on the newest zoom when it ends.
    if (IsShaking()) return;
    if (auto* camera = GameCamera.Get())
        gameCameraTween_ = studio::HalvexTools::LocalPosition(camera->GetTransform(), ZoomOffset(), kZoomSeconds);
    if (auto* camera = CanvasCamera.Get())
        canvasCameraTween_ = studio::HalvexTools::LocalPosition(camera->GetTransform(), ZoomOffset(), kZoomSeconds);
}

void CameraManager::LoadZoomCoeffSpeed() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    const auto playerData = game->GetPlayerData();
    if (!playerData || !playerData->playerData.moveSpeed) return;
    // The whole division comes before the cast: level 12 gives 2, hence -7. Without player data or
    // the upgrade, the earlier coefficient stays.
    zoomCoeffSpeed = -5.0f - static_cast<float>(playerData->playerData.moveSpeed->CurrentLevel() / 5);
}

// --- target --------------------------------------------------------------------------------------------------

bool CameraManager::IsCameraOnTarget(float minDistance) const {
    const engine::SceneObject* target = Target.Get();
    const engine::SceneObject* holder = m_Holder.Get();
    if (!target || !holder) return false;
    return Vector3::Distance(target->GetTransform().Position(), holder->GetTransform().Position()) < minDistance;
}

void CameraManager::SetPositionOnTarget() {
    engine::SceneObject* target = Target.Get();
    engine::SceneObject* holder = m_Holder.Get();
    if (target && holder) holder->GetTransform().SetPosition(target->GetTransform().Position());
}

// --- shake ---------------------------------------------------------------------------------------------------

void CameraManager::Shake(float i_Magnitude) { DoShakeRoutine(ShakeData, i_Magnitude); }

void CameraManager::DoShakeRoutine(CameraShakeData i_Shake, float i_PositionMagnitude) {
    // Stored before the check below, so a refused shake still changes the default magnitude.
    // i_Shake is a separate copy and needs the value as well.
    if (i_PositionMagnitude != 0.0f) {
        ShakeData.PositionMagnitude = i_PositionMagnitude;
        i_Shake.PositionMagnitude = i_PositionMagnitude;
    }
    // A request during a running shake, its delay included, is dropped rather than queued.
    if (!IsShakeAllowed || IsShaking()) return;
    m_ShakeRoutine = StartRoutine(ShakeRoutine(std::move(i_Shake)));
}

void CameraManager::SetCameras(const Vector3& localPosition, const Vector3& localEuler) {
    for (const auto* camera : {&GameCamera, &CanvasCamera})
        if (auto* object = camera->Get()) {
            object->GetTransform().SetLocalPosition(localPosition);
            object->GetTransform().SetLocalEulerAngles(localEuler);
        }
}

engine::Routine CameraManager::ShakeRoutine(CameraShakeData shake) {
    if (shake.Delay > 0.0f) co_await engine::WaitForSeconds(shake.Delay);
    // The shake holds the cameras: an earlier zoom move would fight it.
    Stop(gameCameraTween_);
    Stop(canvasCameraTween_);
    float timeLeft = shake.Durration;
    SetCameras(ZoomOffset(), Vector3());
    while (timeLeft > 0.0f && IsShakeAllowed) {
        // With a duration of 0.2 and 0.15 s left this is 0.75; without a curve, a magnitude of 0.1
        // then gives offsets up to 0.075.
        const float remaining = shake.Durration > 0.0f ? timeLeft / shake.Durration : 0.0f;
        const float factor = shake.Ease(remaining);
        const Vector3 position =
            shake.ShakePosition ? RandomOffset(factor * shake.PositionMagnitude, shake.PositionAxis) : Vector3();
        const Vector3 euler =
            shake.ShakeRotation ? RandomOffset(factor * shake.RotationMagnitude, shake.RotationAxis) : Vector3();
        // The zoom offset is read anew each frame, so a zoom changed during the shake shows at
        // once.
        SetCameras(ZoomOffset() + position, euler);
        co_await engine::WaitForEndOfFrame();
        timeLeft -= engine::Time::DeltaTime();
    }
    // This wait suspends the routine even when the loop never ran, so the handle is cleared below
    // only after DoShakeRoutine has stored it.
    co_await engine::NextFrame();
    SetCameras(ZoomOffset(), Vector3());
    m_ShakeRoutine = {};
}

}  // namespace gameplay
