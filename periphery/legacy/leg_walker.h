#pragma once
// A procedural walker: a body with legs in a ring, each leg a foot target that steps to a new ground point when
// the body has moved too far from it. Every frame each leg casts its ground ray; the body's target is placed
// above the mean of the ray points, tilted with their mean normal and leaned into the motion, and moved by the
// on-screen joystick. The walker moves only the body target, the foot targets and the plane that carries the
// ray origins; the body follows the target through scene set-up (a joint, for example).
//
// Each leg is planted or stepping. A planted leg starts a step (1 / speed seconds of frame time, arcing
// stepHeight high) when its ray point is more than stepLength from its foot and at least one of its two ring
// neighbours is planted; while stepping, its end point follows the moving ray point, and it ends planted there.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/log/log_once.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector3.h"

namespace engine {
class AudioSource;
class Camera;
class Joystick;
class Rigidbody;
struct RaycastHit;
}  // namespace engine

namespace gameplay {

class LegTarget2;

class LegWalker : public engine::Component {
public:
    struct LegData {
        engine::Ref<engine::SceneObject> RaycastOrigin;  // the ray runs along its forward axis
        engine::Ref<LegTarget2> target2;                  // the foot target
        std::optional<engine::Vector3> TargetPosition;    // set while stepping: the ground point stepped to
    };

    std::vector<LegData> legs;  // in ring order: each leg's neighbours are the previous and next entries
    engine::Ref<engine::SceneObject> RaycastsPlane;
    float speed = 10;
    float stepLength = 0.5f;
    float stepHeight = 0.1f;
    float raycastsOffset = 1;  // seconds of planar velocity the ray plane is placed ahead
    float heightAboveGround = 0.75f;
    engine::Ref<engine::SceneObject> MovementTarget;
    engine::Ref<engine::SceneObject> enemyTransform;
    float Lean = 1;  // degrees per unit of planar speed
    float initHeight = 0;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::SceneObject> ForwardWorld;  // right and forward axes of the joystick steering
    engine::Vector3 inputMovement{0, 0, 0};
    engine::Ref<engine::Camera> mainCamera;
    std::string legAudioclip;
    engine::Ref<engine::AudioSource> audioS;
    std::vector<engine::Ref<engine::SceneObject>> enemyTargetedTransforms;
    engine::Ref<engine::Joystick> joystick;  // found in the scene when not set

    void SetEnemyTransform(std::vector<engine::Ref<engine::SceneObject>> transforms);
    // Sets the base body height (the death pose lowers it).
    void Death(float height);
    // Replaces the body's velocity with an instant change of `direction`.
    void Push(const engine::Vector3& direction);
    // Starts the step of leg `index` towards `point`.
    void StartMovement(int index, const engine::Vector3& point);

    bool IsStepping(int index) const;

protected:
    void OnStart() final;
    void OnFrame() final;

    // The layers the ground rays hit.
    virtual uint32_t RayMask() const;
    // Whether the frame's work runs.
    virtual bool Walks() const { return true; }
    virtual void OnWalkerStart() {}
    // The walker's name in its logged messages.
    virtual std::string_view WalkerName() const = 0;

private:
    bool CastLeg(const LegData& leg, engine::RaycastHit& hit) const;
    bool HasReferences();
    engine::Routine Step(int index, engine::Vector3 point);

    engine::LogOnce referencesReport_;
    engine::LogOnce cameraReport_;
};

}  // namespace gameplay
