/*
 * Walks a body on procedural legs. OnStart plants the feet; each OnFrame then casts the leg rays,
 * starts steps, and places first the ray plane and then the body target. Steps run as routines
 * across frames and share each leg's TargetPosition with OnFrame: its presence marks the leg as
 * stepping, OnFrame refreshes it and Step reads it. Derived walkers supply a name and can change
 * the ray layers, the start hook and whether the frame's work runs.
 */
#include "periphery/legacy/leg_walker.h"

#include <algorithm>
#include <cmath>

#include "core/player/leg_target2.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_query.h"
#include "engine/core/time.h"
#include "engine/input/joystick.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"

namespace gameplay {

using engine::Vector3;

namespace {
constexpr float kFootstepVolume = 0.1f;
constexpr float kRadToDeg = 57.29578f;

// Gives the part of v along unit, which must have length 1 or be zero, since the result is not
// divided by its squared length.
Vector3 ProjectOn(const Vector3& v, const Vector3& unit) {
    return unit == Vector3::Zero() ? Vector3::Zero() : unit * Vector3::Dot(v, unit);
}
}  // namespace

void LegWalker::SetEnemyTransform(std::vector<engine::Ref<engine::SceneObject>> transforms) {
    enemyTargetedTransforms = std::move(transforms);
}

void LegWalker::Death(float height) { initHeight = height; }

void LegWalker::Push(const Vector3& direction) {
    if (engine::Rigidbody* body = rigidbody.Get()) {
        // Clearing the velocity first makes the outcome the same whatever the body was doing
        // before.
        body->SetVelocity(Vector3::Zero());
        body->AddForce(direction, engine::ForceMode::VelocityChange);
    }
}

bool LegWalker::IsStepping(int index) const {
    return index >= 0 && index < static_cast<int>(legs.size()) && legs[index].TargetPosition.has_value();
}

uint32_t LegWalker::RayMask() const { return engine::Physics::kDefaultRaycastLayers; }

bool LegWalker::CastLeg(const LegData& leg, engine::RaycastHit& hit) const {
    engine::SceneObject* origin = leg.RaycastOrigin.Get();
    if (!origin) return false;
    const engine::Transform& node = origin->GetTransform();
    return engine::Physics::Raycast(node.Position(), node.Forward().Normalized(), hit, engine::Physics::kInfinity,
                                    RayMask());
}

void LegWalker::OnStart() {
    // The hook runs before the legs are cast, so changes a derived walker makes to them here count
    // for the planting below.
    OnWalkerStart();
    mainCamera = engine::Camera::Main();
    for (LegData& leg : legs) {
        engine::RaycastHit hit;
        // Planting the feet on their ray points keeps the first frames from starting steps out of
        // stale foot positions; a leg whose ray misses keeps its foot where it was.
        if (CastLeg(leg, hit))
            if (LegTarget2* foot = leg.target2.Get()) foot->position = hit.point;
    }
    rigidbody = GetComponent<engine::Rigidbody>();
}

bool LegWalker::HasReferences() {
    // A non-empty leg list is also what makes the divisions and remainders by n in OnFrame valid.
    if (!legs.empty() && RaycastsPlane && MovementTarget && ForwardWorld) return true;
    referencesReport_.Error(std::string(WalkerName()) +
                            ": needs at least one leg, a rays plane, a movement target and a forward reference; it "
                            "stands still until they are set.");
    return false;
}

void LegWalker::OnFrame() {
    if (!Walks() || !HasReferences()) return;
    const int n = static_cast<int>(legs.size());
    engine::Transform& self = GetTransform();
    engine::Transform& plane = RaycastsPlane->GetTransform();

    // Starting from the plane's current up keeps a usable normal when no ray hits, and damps
    // changes, since the plane is turned to the result below.
    Vector3 normalSum = plane.Up();
    Vector3 pointSum = Vector3::Zero();
    for (int i = 0; i < n; ++i) {
        engine::RaycastHit hit;
        if (!CastLeg(legs[i], hit)) continue;
        // A leg in mid-step just gets a new end point, which its running Step picks up; no second
        // routine is started.
        if (legs[i].TargetPosition) {
            // Adding n before the remainder wraps the ring: for four legs, leg 0 has neighbours 3
            // and 1.
            legs[i].TargetPosition = hit.point;
        } else if (!IsStepping((i - 1 + n) % n) || !IsStepping((i + 1) % n)) {
            LegTarget2* foot = legs[i].target2.Get();
            if (foot && Vector3::Distance(hit.point, foot->position) > stepLength) {
                if (engine::AudioSource* source = audioS.Get()) {
                    source->volume = kFootstepVolume;
                    source->PlayOneShot(legAudioclip);
                }
                StartMovement(i, hit.point);
            }
        }
        normalSum += hit.normal;
        pointSum += hit.point;
    }
    const Vector3 up = (normalSum / static_cast<float>(n)).Normalized();
    const Vector3 pointMean = pointSum / static_cast<float>(n);

    if (!joystick) joystick = engine::FindObjectOfType<engine::Joystick>();
    const engine::Joystick* stick = joystick.Get();
    const float h = stick ? stick->Horizontal() : 0.0f;
    const float v = stick ? stick->Vertical() : 0.0f;
    inputMovement = Vector3(h, 0, v);

    plane.SetRotation(engine::Quaternion::LookRotation(self.Forward(), up));
    const engine::Rigidbody* body = rigidbody.Get();
    const Vector3 velocity = body ? body->Velocity() : Vector3::Zero();
    // Removing the part along up leaves the motion along the ground, so falling or jumping neither
    // shifts the plane nor adds lean.
    const Vector3 planar = velocity - ProjectOn(velocity, up);
    plane.SetPosition(self.Position() + planar * raycastsOffset);

    // The ray normal's tilt from the vertical; acos is kept to its domain so that rounding never gives NaN.
    const float tilt = std::acos(std::clamp(Vector3::Dot(up, Vector3::Up()), -1.0f, 1.0f)) * kRadToDeg / 10.0f;
    // The sign tells downhill from uphill: a ground normal leaning towards the input means moving
    // down the slope.
    const float side = Vector3::Dot(up, inputMovement.Normalized()) >= 0.0f ? 1.0f : -1.0f;
    // A 14 degree slope gives a tilt of 1.4, so the body rides 0.2 lower going downhill and 0.2
    // higher going uphill.
    heightAboveGround = initHeight + (side * tilt) / -7.0f;

    // Just the height difference along up is kept; the sideways part would drag the body towards
    // the mean of the points.
    const Vector3 offset = ProjectOn(pointMean - self.Position(), up);
    const engine::Camera* camera = mainCamera.Get();
    if (!camera)
        cameraReport_.Error(std::string(WalkerName()) + ": no main camera; leaning along the walker's own forward axis.");
    const Vector3 viewForward = camera ? camera->GetTransform().Forward() : self.Forward();
    // Flattening the view direction onto the ground plane keeps the camera's pitch out of the
    // lean.
    const Vector3 f = (viewForward - ProjectOn(viewForward, up)).Normalized();

    engine::Transform& target = MovementTarget->GetTransform();
    const engine::Transform& steering = ForwardWorld->GetTransform();
    target.SetPosition(self.Position() + offset + up * heightAboveGround + steering.Right() * h +
                       steering.Forward() * v);
    // With up along y and f along z, Cross(up, f) is the x axis, so h leans sideways and v along
    // the view.
    const Vector3 d = f * v + Vector3::Cross(up, f) * h;
    // The axis is perpendicular to both up and the lean direction, so the rotation tips the body
    // along d.
    const Vector3 axis = Vector3::Cross(up, d);
    target.SetRotation(engine::Quaternion::AngleAxis(planar.Magnitude() * Lean, axis) * target.Rotation());
}

void LegWalker::StartMovement(int index, const Vector3& point) {
    if (index < 0 || index >= static_cast<int>(legs.size())) {
        engine::Log::Error(std::string(WalkerName()) + ": no leg " + std::to_string(index) + " to step; it has " +
                           std::to_string(legs.size()) + ".");
        return;
    }
    StartRoutine(Step(index, point));
}

engine::Routine LegWalker::Step(int index, Vector3 point) {
    // From here IsStepping reports this leg as stepping, which its neighbours consult before
    // starting their own steps.
    legs[index].TargetPosition = point;
    LegTarget2* foot = legs[index].target2.Get();
    // The start point is captured once while the goal is read again each frame, so the foot can
    // chase a moving end point without a jump at the start.
    const Vector3 from = foot ? foot->position : point;
    float t = 0;
    while (t < 1) {
        // The leg list may have been changed by the scene while this leg stepped.
        if (index >= static_cast<int>(legs.size())) co_return;
        // Speed 10 at 0.02 s a frame adds 0.2, so a step takes about five frames.
        t += engine::Time::DeltaTime() * speed;
        const float along = std::clamp(t, 0.0f, 1.0f);
        // The arc uses the clamped progress too, so that the foot lands on its point instead of above it.
        const float lift = 1.0f - 2.0f * std::abs(0.5f - along);
        // The passed point is the fallback if TargetPosition was cleared during the step.
        const Vector3 goal = legs[index].TargetPosition.value_or(point);
        // Lift is 0 at both ends and 1 halfway; squaring it gives a quarter of stepHeight at a
        // quarter of the way.
        if (LegTarget2* live = legs[index].target2.Get())
            live->position = from + (goal - from) * along + GetTransform().Up() * (stepHeight * lift * lift);
        co_await engine::NextFrame{};
    }
    // The size is tested again because the list may have shrunk during the last wait. Clearing the
    // value plants the leg and lets it step again.
    if (index < static_cast<int>(legs.size())) legs[index].TargetPosition.reset();
}

}  // namespace gameplay
