/*
 * Walks a body over floors, walls and edges without a rigid body. Each physics step turns input
 * into a smoothed heading, probes the surroundings with two-segment casts, merges the normals they
 * hit into one surface normal, and then tilts the model and moves the body along that surface, or
 * lets it fall when nothing holds it. The steps depend on their order: the casts use the
 * raycastRotation left by the previous step, and the hits they record decide grounding, tilt and
 * height before the new position is written once at the end.
 */
#include "core/player/new_spider_controller.h"

#include <cmath>
#include <limits>

#include "core/design/bm_data.h"
#include "core/design/upgrade_level_subscription.h"
#include "core/flow/game_manager.h"
#include "core/design/player_data.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/joystick.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/camera.h"
#include "core/sequences/camera_manager.h"

namespace gameplay {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
namespace mathf = engine::mathf;

namespace {

// Compared with squared lengths, so it treats vectors shorter than about 0.00001 as zero.
constexpr float kZeroSqr = 9.9999994e-11f;

// Turns `from` towards `to` by the fraction t (clamped) of the angle between them, the length going from one to
// the other alike. A zero `to` leaves `from` as it is: there is no direction to turn to.
Vector3 SlerpDirection(const Vector3& from, const Vector3& to, float t) {
    t = mathf::Clamp01(t);
    const float fromLength = from.Magnitude();
    const float toLength = to.Magnitude();
    if (toLength < 1e-5f) return from;
    // A zero start has no direction to turn from, so the result grows straight along the goal:
    // with t 0.25 it is a quarter of it.
    if (fromLength < 1e-5f) return to * t;
    // Taking a share of the full turn keeps the angular steps even: for a right angle and t 0.5
    // the turn is 45 degrees.
    const Quaternion turn = Quaternion::Slerp(Quaternion::Identity(), Quaternion::FromToRotation(from, to), t);
    return (turn * (from / fromLength)) * mathf::Lerp(fromLength, toLength, t);
}

float Heading(const engine::Transform& transform) { return transform.EulerAngles().y; }

}  // namespace

// --- casters -------------------------------------------------------------------------------------------------

void NewSpiderController::SpiderRaycaster::Reset() { *this = SpiderRaycaster{}; }

// Unit directions in the cast frame: 1 forward, 2 back, 3 right, 4 left, each dipping below the
// horizontal by firstAngle. At 30 degrees the forward one is (0, -0.5, 0.87).
Vector3 NewSpiderController::SpiderRaycaster::GetRaycastDir1(int k, float firstAngle, float collapseSides) {
    const float a = firstAngle * mathf::Deg2Rad;
    // Scales the dip of the side casts alone: 0 leaves them horizontal, 1 gives them the same dip
    // as the front and back.
    const float aw = firstAngle * collapseSides * mathf::Deg2Rad;
    switch (k) {
        case 0: return Vector3::Down();
        case 1: return {0, -std::sin(a), std::cos(a)};
        case 2: return {0, -std::sin(a), -std::cos(a)};
        case 3: return {std::cos(aw), -std::sin(aw), 0};
        case 4: return {-std::cos(aw), -std::sin(aw), 0};
        default: return Vector3::Zero();
    }
}

// The second segments point mostly down for small angles and lean back under the body, opposite to
// their first segment. This lets a cast reach around an edge that the first segment has passed.
// The angle is measured from straight down.
Vector3 NewSpiderController::SpiderRaycaster::GetRaycastDir2(int k, float secondAngle, float collapseSides) {
    const float b = secondAngle * mathf::Deg2Rad;
    // The side lean runs from half the angle to all of it: 40 degrees becomes 20 with
    // collapseSides 0 and stays 40 with 1.
    const float bf = secondAngle * (0.5f + 0.5f * mathf::Clamp01(collapseSides)) * mathf::Deg2Rad;
    switch (k) {
        case 0: return Vector3::Down();
        case 1: return {0, -std::cos(b), -std::sin(b)};
        case 2: return {0, -std::cos(b), std::sin(b)};
        case 3: return {-std::sin(bf), -std::cos(bf), 0};
        case 4: return {std::sin(bf), -std::cos(bf), 0};
        default: return Vector3::Zero();
    }
}

void NewSpiderController::CastSegment(const Vector3& start, const Vector3& end, SurfaceHit& hit, SurfaceHit& last,
                                      Vector3& lastLocal, bool& anyHit) const {
    engine::RaycastHit raw;
    // A distance above 0 is the mark of a valid hit wherever hits are tested here, so a
    // zero-distance result is handled as a miss.
    if (engine::Physics::Linecast(start, end, raw, GroundMask, engine::QueryTriggerInteraction::Ignore) &&
        raw.distance > 0.0f) {
        hit = {raw.point, raw.normal, raw.distance, raw.collider};
        anyHit = true;
        last = hit;
        // Stored in the body's frame, so that turning it back into world space later shows how far
        // the body has moved or turned since the hit.
        lastLocal = InversePoint(hit.point);
        return;
    }
    hit = SurfaceHit{};
    if (last.distance > 0.0f) {
        // A surface lost by a hair (an edge, a seam) still counts while its remembered point, carried along with
        // the body, stays close to where it was hit.
        if (Vector3::Distance(TransformPoint(lastLocal), last.point) < HitMemoryDistance) {
            // The remembered hit does not set anyHit. It therefore counts in OnFixedStep only when
            // the caster's other segment really hit something in the same step.
            hit = last;
        } else {
            // Once forgotten, the surface has to be hit anew before it can be remembered again.
            last = SurfaceHit{};
        }
    }
}

void NewSpiderController::Cast(SpiderRaycaster& caster, int k, const Vector3& origin) const {
    caster.anyHit = false;
    const Vector3 d1 = SpiderRaycaster::GetRaycastDir1(k, FirstAngle, CollapseSides);
    const Vector3 d2 = SpiderRaycaster::GetRaycastDir2(k, SecondAngle, CollapseSides);
    const Vector3 firstDirection = raycastRotation * d1;
    const Vector3 flatDirection = raycastRotation * Vector3(d1.x, 0, d1.z);

    // Starting a little behind the origin, on the flat opposite side, lets the segment still cross
    // a wall that stands right at the origin.
    const Vector3 firstStart = origin - flatDirection * CounterOffsets;
    const Vector3 firstEnd = origin + firstDirection * FirstRayDistance;
    CastSegment(firstStart, firstEnd, caster.firstHit, caster.lastDetectedFirst, caster.lastFirstHitLocal,
                caster.anyHit);

    // Starts at a share of the planned first segment, whether or not that one hit: a length of 2
    // and a share of 0.5 put it 1 unit out.
    const Vector3 secondStart = origin + firstDirection * (FirstRayDistance * SecondCastAlong);
    const Vector3 secondEnd = secondStart + (raycastRotation * d2) * SecondRayDistance;
    CastSegment(secondStart, secondEnd, caster.secondaryHit, caster.lastDetectedSec, caster.lastSecHitLocal,
                caster.anyHit);
}

// --- life cycle ----------------------------------------------------------------------------------------------

void NewSpiderController::OnWake() {
    studio::UniqueInstance<NewSpiderController>::Register(*this);
    upgradeLevels_ = SubscribeToUpgradeLevels(*this, &NewSpiderController::OnUpgradeLevelChanged);
}

void NewSpiderController::OnUpgradeLevelChanged(const UpgradeProperty& changed) {
    GameManager* game = GameManager::InstanceOrNull();
    if (!game) return;
    const auto playerData = game->GetPlayerData();
    const auto bmData = game->GetBMData();
    if (SharesLevelWithAny(changed, {playerData ? playerData->playerData.moveSpeed.get() : nullptr,
                                     bmData ? bmData->bmUpgradeData.turboSpeed.get() : nullptr}))
        LoadSpeedData();
}

void NewSpiderController::OnStart() {
    canMove = true;
    if (!ToRotate) ToRotate = Owner();
    const engine::Transform& body = GetTransform();
    raycastRotation = body.Rotation();
    UpAxisAngle = Heading(body);
    // Equal current and target headings keep the body from turning until the first input.
    lastTargetAngle = UpAxisAngle;
    for (SpiderRaycaster& caster : spiderCasters) caster.Reset();
    rotationNormal = body.Up();
    LoadSpeedData();
}

// --- operations ----------------------------------------------------------------------------------------------

void NewSpiderController::LoadSpeedData() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    const auto playerData = game->GetPlayerData();
    const auto bmData = game->GetBMData();
    if (!playerData || !playerData->playerData.moveSpeed || !bmData || !bmData->bmUpgradeData.turboSpeed) {
        engine::Log::Error("NewSpiderController: the move-speed or turbo-speed upgrade is missing; keeping speed " +
                           std::to_string(MovementSpeed) + ".");
        return;
    }
    // With a move speed of 10 and a turbo value of 4 this gives 5 + 8 + 2 = 15. OnFixedStep halves
    // the stored speed again when it walks.
    const float speed = playerData->playerData.moveSpeed->currentValue() * 0.5f + 8.0f +
                        bmData->GetCurrentValue(*bmData->bmUpgradeData.turboSpeed) * 0.5f;
    // A value that is not finite would spread into the body's position with the next move.
    if (!std::isfinite(speed)) {
        engine::Log::Error("NewSpiderController: the speed upgrades give no finite speed; keeping speed " +
                           std::to_string(MovementSpeed) + ".");
        return;
    }
    MovementSpeed = speed;
    if (CameraManager* cameraRig = CameraManager::Instance()) cameraRig->LoadZoomCoeffSpeed();
}

// Stopping skips the whole physics step, so casts, falling and turning freeze along with walking.
// The smoothing state is kept and resumes from there.
void NewSpiderController::StopMovements(bool stop) {
    canMove = !stop;
    inputMovementRaw = Vector2();
}

void NewSpiderController::Jump(float power) {
    const Vector3 up = Vector3::Up();
    // Blends 30 percent world up with 70 percent surface up: on a wall whose normal is (1, 0, 0)
    // the push is (0.7, 0.3, 0) times the power.
    gravityVelo = (up + (raycastUp - up) * 0.7f) * power;
    SetGrounded(false);
    // For this many seconds AnalyseHit demands a much higher contact point before it grounds the
    // body; without it the surface just left would cancel the jump.
    jumpCulldown = 0.6f;
}

void NewSpiderController::SetGrounded(bool grounded) {
    isGrounded = grounded;
    if (auto* animator = Mecanim.Get()) animator->SetBool("IsGrounded", grounded);
    if (auto* legs = ToAssignHelperVars.Get()) legs->SetGrounded(grounded);
}

void NewSpiderController::PlayStepAudio() {
    if (auto* source = audioS.Get()) source->PlayOneShot(legAudioclip);
}

void NewSpiderController::OnAnimationEvent(std::string_view handlerName) {
    if (handlerName == "PlayStepAudio") PlayStepAudio();
}

Vector3 NewSpiderController::TransformPoint(const Vector3& point) const { return GetTransform().TransformPoint(point); }

Vector3 NewSpiderController::InversePoint(const Vector3& point) const {
    return GetTransform().InverseTransformPoint(point);
}

// --- the physics step ----------------------------------------------------------------------------------------

void NewSpiderController::ReadInput(float dt) {
    using engine::Input;
    using engine::KeyCode;

    // Looked up again in each step for as long as no joystick is present, so one that appears
    // later is picked up.
    if (!joystick) joystick = engine::FindObjectOfType<engine::Joystick>();
    if (auto* stick = joystick.Get()) {
        inputMovementRaw = {stick->Horizontal(), stick->Vertical()};
    } else {
        inputMovementRaw = Vector2();
    }

    jumpIn -= dt;
    // Grounding here is still the result of the previous step, since the casts run after the
    // input.
    if (jumpIn <= 0.0f && isGrounded && Input::GetKeyDown(KeyCode::Space)) {
        if (auto* legs = ToAssignHelperVars.Get()) {
            // With a leg animator the jump waits 0.2 seconds while the pelvis impulse plays;
            // without one it starts in this same step.
            jumpIn = 0.2f;
            legs->AddPelvisImpulse(ToJumpImpulse, 1.0f, 1.0f);
        }
        jumpRequest = JumpPower;
    }

    moveDirectionLocal = Vector2();
    // Opposite keys do not cancel out: left wins over right, and forward over back.
    if (Input::GetKey(KeyCode::A) || Input::GetKey(KeyCode::LeftArrow)) {
        moveDirectionLocal.x -= 1;
    } else if (Input::GetKey(KeyCode::D) || Input::GetKey(KeyCode::RightArrow)) {
        moveDirectionLocal.x += 1;
    }
    if (Input::GetKey(KeyCode::W) || Input::GetKey(KeyCode::UpArrow)) {
        moveDirectionLocal.y += 1;
    } else if (Input::GetKey(KeyCode::S) || Input::GetKey(KeyCode::DownArrow)) {
        moveDirectionLocal.y -= 1;
    }
    // Keys and stick add up, so a right key against a stick pushed fully left gives 0 on that
    // axis.
    if (inputMovementRaw.SqrMagnitude() >= kZeroSqr) moveDirectionLocal = moveDirectionLocal + inputMovementRaw;
}

void NewSpiderController::UpdateHeading(float dt) {
    auto* animator = Mecanim.Get();
    auto* legs = ToAssignHelperVars.Get();
    if (moveDirectionLocal.SqrMagnitude() < kZeroSqr) {
        if (animator) animator->SetBool("IsMoving", false);
        if (legs) legs->SetMoving(false);
        // Fading acceleration stops both the walk and the turn, because the turn target below is
        // scaled by it. The last target angle is kept for the next start.
        acceleration = mathf::SmoothDamp(acceleration, 0.0f, sd_accel, 0.04f, 10000.0f, dt);
    } else {
        // Only the direction counts here; how far the stick is pushed enters later through the
        // speed.
        const Vector2 direction = moveDirectionLocal.Normalized();
        const engine::Camera* camera = engine::Camera::Main();
        const float cameraHeading = camera ? Heading(camera->GetTransform()) : 0.0f;
        moveDirectionWorld = Quaternion::AngleAxis(cameraHeading, Vector3::Up()) * Vector3(direction.x, 0, direction.y);
        // The angle is measured from +Z towards +X, hence x before z: (0, 0, 1) gives 0 and (1, 0,
        // 0) gives 90.
        lastTargetAngle = std::atan2(moveDirectionWorld.x, moveDirectionWorld.z) * 57.29578f;
        if (animator) animator->SetBool("IsMoving", true);
        if (legs) legs->SetMoving(true);
        acceleration = mathf::SmoothDamp(acceleration, 1.0f, sd_accel, 0.1f, 10000.0f, dt);
    }

    // Goes the short way round: from 350 towards 10 the difference is 20, so an acceleration of
    // 0.5 aims at 360, not at 180.
    const float target = UpAxisAngle + mathf::Clamp01(acceleration) * mathf::DeltaAngle(UpAxisAngle, lastTargetAngle);
    // RotateToSpeed 0 means 0.6 seconds and at most 1000 degrees per second; 1 means 0.0005
    // seconds and 10000.
    const float smoothTime = 0.6f - 0.5995f * mathf::Clamp01(RotateToSpeed);
    UpAxisAngle = mathf::SmoothDamp(UpAxisAngle, UpAxisAngle + mathf::DeltaAngle(UpAxisAngle, target), sd_upAxis,
                                    smoothTime, RotateToSpeed * 9000.0f + 1000.0f, dt);

    if (legs) legs->SetDesiredDirection(moveDirectionWorld);
}

// Merges equal normals so that SumNormals weighs surfaces rather than rays: four rays on a floor
// and one on a wall make two entries, and their sum points halfway between the two.
void NewSpiderController::CountNormal(const Vector3& normal) {
    for (int32_t i = 0; i < currentNormalIDs; ++i) {
        RaycastCounter& counter = raycastCounters[static_cast<size_t>(i)];
        if ((counter.normal - normal).SqrMagnitude() < kZeroSqr) {
            ++counter.count;
            return;
        }
    }
    // At most two hits per caster reach here, so the list always has room.
    if (currentNormalIDs >= static_cast<int32_t>(raycastCounters.size())) return;
    raycastCounters[static_cast<size_t>(currentNormalIDs)] = {normal, 1};
    ++currentNormalIDs;
}

void NewSpiderController::AnalyseHit(const SurfaceHit& hit, const Vector3& local) {
    if (!(hit.distance > 0.0f)) return;
    CountNormal(hit.normal);
    const float y = local.y;
    // y is the hit's height in the body's frame. With a catch range of 0.5, a point 0.4 below the
    // body grounds it and one 0.6 below does not; during the jump cooldown the point must lie more
    // than 1.0 above.
    if (y > -GroundingCatchRange && (!(jumpCulldown > 0.0f) || y > 2.0f * GroundingCatchRange)) SetGrounded(true);
    // The first hit of a step becomes the lowest, as the start value is the largest float. The
    // highest is set by a later hit that is not a new lowest.
    if (y < lowestLocal.y) {
        lowestLocal = local;
    } else if (y > highestLocal.y) {
        highestLocal = local;
    }
}

Vector3 NewSpiderController::SumNormals() {
    // Only the counters filled in this step: the list is reused, and what earlier steps left in it is stale.
    Vector3 sum;
    appliedCount = 0;
    for (int32_t i = 0; i < currentNormalIDs; ++i) {
        const Vector3& normal = raycastCounters[static_cast<size_t>(i)].normal;
        // A tolerance this small turns the angle filter off, and every distinct normal is added.
        if (SkipSimilar < 0.1f) {
            sum = sum + normal;
            continue;
        }
        // Compared with the normals already used, not with skipped ones: at a tolerance of 10
        // degrees, normals tilted in one plane by 0, 6 and 14 degrees leave 0 and 14.
        bool similar = false;
        for (int32_t j = 0; j < appliedCount && !similar; ++j)
            similar = Vector3::Angle(applied[static_cast<size_t>(j)], normal) < SkipSimilar;
        if (similar || appliedCount >= kAppliedCapacity) continue;
        applied[static_cast<size_t>(appliedCount++)] = normal;
        sum = sum + normal;
    }
    return sum.Normalized();
}

Vector3 NewSpiderController::GroundedOffsetTarget() const {
    // The average of the first-cast points that hold the body, in its frame: the visible body leans towards
    // where its legs stand. Without such a point it rests at the body's origin.
    Vector3 sum;
    int count = 0;
    for (const SpiderRaycaster& caster : spiderCasters) {
        // Needs a real hit of either segment in this step, while the first-cast point itself may
        // be a remembered one.
        if (!caster.anyHit || !(caster.lastDetectedFirst.distance > 0.0f)) continue;
        sum = sum + caster.lastFirstHitLocal;
        ++count;
    }
    return count > 0 ? sum / static_cast<float>(count) : Vector3::Zero();
}

void NewSpiderController::OnFixedStep() {
    if (!canMove) return;
    const float dt = engine::Time::DeltaTime();
    engine::Transform& body = GetTransform();
    const Vector3 up = Vector3::Up();

    ReadInput(dt);
    UpdateHeading(dt);

    // The offset follows the body's scale and the surface orientation of the previous step, so on
    // a wall it points away from the wall.
    const Vector3 origin = body.Position() + raycastRotation * Vector3::Scale(OriginOffset, body.LocalScale());
    // Cast numbers start at 1, which leaves out the straight-down direction 0; the array index is
    // one less.
    for (int k = 1; k <= kCasterCount; ++k) Cast(spiderCasters[static_cast<size_t>(k - 1)], k, origin);

    if (raycastCounters.size() != static_cast<size_t>(kCounterCount)) raycastCounters.resize(kCounterCount);
    currentNormalIDs = 0;

    // Without any hit these extremes fail both height tests below, and the body keeps its height
    // apart from falling.
    lowestLocal.y = std::numeric_limits<float>::max();
    highestLocal.y = -std::numeric_limits<float>::max();
    // Grounding is decided afresh in each step; one suitable hit in AnalyseHit sets it again.
    isGrounded = false;

    for (const SpiderRaycaster& caster : spiderCasters) {
        if (!caster.anyHit) continue;
        AnalyseHit(caster.firstHit, caster.lastFirstHitLocal);
        AnalyseHit(caster.secondaryHit, caster.lastSecHitLocal);
    }

    surfaceNormal = SumNormals();
    // The heading is applied first and the tilt second, so forward ends up lying along the
    // surface.
    raycastRotation = Quaternion::FromToRotation(up, surfaceNormal) * Quaternion::AngleAxis(UpAxisAngle, up);
    raycastUp = raycastRotation * up;

    // Ranges from 4 to 24. At 24 and a step of 0.02 seconds the model turns by 0.6 of the
    // remaining angle when grounded and by 0.24 in the air.
    const float alignSpeed = 4.0f + 20.0f * mathf::Clamp01(GroundAlignSpeed);
    if (isGrounded) {
        rotationNormal = SlerpDirection(rotationNormal, surfaceNormal, alignSpeed * dt * 1.25f);
    } else {
        rotationNormal = SlerpDirection(rotationNormal, up, alignSpeed * dt * 0.5f);
    }
    // The model uses the smoothed normal while the casts use the raw one, so probing reacts at
    // once and the visible body follows softly.
    modelRotation = Quaternion::FromToRotation(up, rotationNormal) * Quaternion::AngleAxis(UpAxisAngle, up);
    if (auto* rotated = ToRotate.Get()) rotated->GetTransform().SetRotation(modelRotation);

    Vector3 p = body.Position();
    if (highestLocal.y > 0.0f) {
        Vector3 local = InversePoint(p);
        // Closes part of the gap per step: with 0.02 seconds and a highest point 0.5 above, the
        // body rises by 0.1 along its own up axis.
        local.y = mathf::Lerp(local.y, highestLocal.y, dt * 10.0f);
        p = TransformPoint(local);
    }
    if (lowestLocal.y < 0.0f) {
        // Works on the already raised point. The body itself has not moved yet, so both
        // corrections use the same frame.
        Vector3 local = InversePoint(p);
        local.y = mathf::Lerp(local.y, lowestLocal.y, dt * 10.0f);
        p = TransformPoint(local);
    }

    auto* offset = ToOffset.Get();
    if (isGrounded) {
        // Clears the fall speed on contact, so the next fall starts from rest.
        gravityVelo = Vector3::Zero();
        if (offset) {
            engine::Transform& node = offset->GetTransform();
            node.SetLocalPosition(
                mathf::SmoothDamp(node.LocalPosition(), GroundedOffsetTarget(), sd_targetOffset, 0.05f, 10000.0f, dt));
        }
    } else {
        if (offset) {
            engine::Transform& node = offset->GetTransform();
            node.SetLocalPosition(
                mathf::SmoothDamp(node.LocalPosition(), Vector3::Zero(), sd_targetOffset, 0.035f, 10000.0f, dt));
        }
        gravityVelo.y += dt * engine::Physics::Gravity().y;
        // Sideways speed from a jump off a slope fades by 4.4 percent in a step of 0.02 seconds,
        // whereas the vertical part is left to gravity.
        gravityVelo.x = mathf::Lerp(gravityVelo.x, 0.0f, dt * 2.2f);
        gravityVelo.z = mathf::Lerp(gravityVelo.z, 0.0f, dt * 2.2f);
        p = p + gravityVelo * (dt * GravityPower);
    }

    const bool shift = engine::Input::GetKey(engine::KeyCode::LeftShift);
    // Walking scales with the stick: a speed of 15 and a half-pushed stick give 15 * 0.5 * 0.5 =
    // 3.75. Shift replaces all of that with a fixed speed.
    const float speed = shift ? SpeedOnShift : MovementSpeed * 0.5f * inputMovementRaw.Magnitude();
    p = p + (raycastRotation * Vector3::Forward()) * (dt * acceleration * speed);
    jumpCulldown -= dt;
    // Must come after the grounded branch, which would otherwise wipe out the new jump velocity. A
    // request of 0 means none is waiting.
    if ((!ToAssignHelperVars || !(jumpIn > 0.0f)) && jumpRequest != 0.0f) {
        Jump(jumpRequest);
        jumpRequest = 0;
        // Lifts the body by the catch range at once, so that the surface just left starts out
        // farther away.
        p = p + raycastUp * GroundingCatchRange;
    }

    body.SetPosition(p);
}

}  // namespace gameplay
