#pragma once
// Moves the player's spider over any surface of the level: floors, slopes, walls and ceilings alike. It uses
// no physics forces. Every physics step it casts eight short segments around the body (two per side), sums the
// normals of what they hit into a surface normal, turns the body so that its up axis follows that normal,
// keeps the body at the height of the hits, applies its own gravity when nothing holds it, and moves the body
// forward along the surface. The joystick (or the keyboard) sets the target heading relative to the main
// camera's heading; the joystick's deflection sets the speed.
//
// One instance exists, on the player object; a second one destroys itself when it wakes. The clip event
// "PlayStepAudio" of the spider's animator plays the step sound.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_event_receiver.h"
#include "engine/animation/leg_animator.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "library/unique_instance.h"
#include "engine/core/object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"

namespace engine {
class Animator;
class AudioSource;
class Joystick;
class SceneObject;
}  // namespace engine

namespace gameplay {

class UpgradeProperty;

class NewSpiderController : public engine::Component, public engine::AnimationEventReceiver {
public:
    static constexpr std::string_view kTypeName = "NewSpiderController";
    static constexpr int kCasterCount = 4;
    static constexpr int kCounterCount = 2 * kCasterCount;
    static constexpr int kAppliedCapacity = 16;

    // What one cast hit. Kept from step to step, so the collider is held weakly.
    struct SurfaceHit {
        engine::Vector3 point;
        engine::Vector3 normal;
        float distance = 0;  // 0: no hit
        engine::Ref<engine::Collider> collider;
    };

    // One casting direction (1 front, 2 back, 3 right, 4 left): a first segment tilted down and outwards, and
    // a second one that starts part-way along the first and points back under the body.
    struct SpiderRaycaster {
        SurfaceHit firstHit;
        SurfaceHit secondaryHit;
        // The last real hit of each cast, kept for the hit memory; cleared when forgotten.
        SurfaceHit lastDetectedFirst;
        SurfaceHit lastDetectedSec;
        // Where that last real hit lay in the body's frame when it was hit.
        engine::Vector3 lastFirstHitLocal;
        engine::Vector3 lastSecHitLocal;
        // One of this step's casts really hit (a remembered hit does not count).
        bool anyHit = false;

        void Reset();
        // The first and second cast directions of caster `k` in the casting frame, for the tilt angles in
        // degrees. Straight down for k = 0 and zero for any other k outside 1..4.
        static engine::Vector3 GetRaycastDir1(int k, float firstAngle, float collapseSides);
        static engine::Vector3 GetRaycastDir2(int k, float secondAngle, float collapseSides);
    };

    struct RaycastCounter {
        engine::Vector3 normal;
        int32_t count = 0;  // how often this exact normal was hit this step
    };

    // The registered controller; null when there is none.
    static NewSpiderController* Instance() { return studio::UniqueInstance<NewSpiderController>::Get(); }

    // Scene references. ToRotate defaults to this object at start; the joystick is found in the scenes when
    // unset.
    engine::Ref<engine::SceneObject> ToRotate;
    engine::Ref<engine::SceneObject> ToOffset;
    engine::Ref<engine::Animator> Mecanim;
    engine::Ref<engine::LegAnimator> ToAssignHelperVars;
    engine::Ref<engine::Joystick> joystick;
    engine::Ref<engine::AudioSource> audioS;
    std::string legAudioclip;
    engine::PelvisImpulseSettings ToJumpImpulse;

    // Editor values.
    float MovementSpeed = 2;
    float SpeedOnShift = 3;
    float RotateToSpeed = 0.75f;
    uint32_t GroundMask = 0;
    float JumpPower = 3;
    float GroundAlignSpeed = 0.8f;
    float GravityPower = 1;
    float UpAxisAngle = 0;
    bool StrafeMode = false;
    engine::Vector3 OriginOffset{0, 1, 0};
    float FirstRayDistance = 1;
    float SecondRayDistance = 1;
    float FirstAngle = 45;
    float SecondAngle = 45;
    float SecondCastAlong = 0.75f;
    float CollapseSides = 0;
    float HitMemoryDistance = 0.1f;
    float CounterOffsets = 0.1f;
    float SkipSimilar = 0;
    float GroundingCatchRange = 0.01f;

    // State, readable for the HUD, the camera and tests.
    engine::Quaternion raycastRotation = engine::Quaternion::Identity();
    engine::Quaternion modelRotation = engine::Quaternion::Identity();
    engine::Vector3 rotationNormal = engine::Vector3::Up();
    engine::Vector3 raycastUp = engine::Vector3::Up();
    engine::Vector2 moveDirectionLocal;
    engine::Vector3 moveDirectionWorld;
    engine::Vector2 inputMovementRaw;
    float acceleration = 0;
    float sd_accel = 0;
    float sd_upAxis = 0;
    engine::Vector3 sd_targetOffset;
    float lastTargetAngle = 0;
    float jumpRequest = 0;
    float jumpCulldown = 0;
    float jumpIn = 0;
    bool isGrounded = true;
    bool canMove = false;
    engine::Vector3 gravityVelo;
    std::array<SpiderRaycaster, kCasterCount> spiderCasters;
    std::vector<RaycastCounter> raycastCounters;
    int32_t currentNormalIDs = 0;
    std::array<engine::Vector3, kAppliedCapacity> applied{};
    int32_t appliedCount = 0;
    engine::Vector3 lowestLocal;
    engine::Vector3 highestLocal;
    // The surface normal of the latest step (zero when nothing was hit).
    engine::Vector3 surfaceNormal;

    // MovementSpeed from the move-speed and turbo-speed upgrades, then the camera's speed zoom.
    void LoadSpeedData();
    void StopMovements(bool stop);
    void Jump(float power);
    void SetGrounded(bool grounded);
    void PlayStepAudio();
    void OnAnimationEvent(std::string_view handlerName) override;
    void ReloadRaycastCounter() { currentNormalIDs = 0; }

    engine::Vector3 TransformPoint(const engine::Vector3& point) const;
    engine::Vector3 InversePoint(const engine::Vector3& point) const;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnFixedStep() override;

private:
    void ReadInput(float dt);
    void UpdateHeading(float dt);
    void Cast(SpiderRaycaster& caster, int k, const engine::Vector3& origin) const;
    void CastSegment(const engine::Vector3& start, const engine::Vector3& end, SurfaceHit& hit, SurfaceHit& last,
                     engine::Vector3& lastLocal, bool& anyHit) const;
    void AnalyseHit(const SurfaceHit& hit, const engine::Vector3& local);
    void CountNormal(const engine::Vector3& normal);
    engine::Vector3 SumNormals();
    engine::Vector3 GroundedOffsetTarget() const;
    // Re-reads the speed when the move-speed or turbo-speed upgrade changes level.
    void OnUpgradeLevelChanged(const UpgradeProperty& changed);

    engine::Subscription upgradeLevels_;

};

}  // namespace gameplay
