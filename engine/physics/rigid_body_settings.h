#pragma once
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

enum class ForceMode {
    Force,           // mass * distance / s^2, spread over the next step
    Acceleration,    // distance / s^2, spread over the next step, whatever the mass
    Impulse,         // mass * distance / s, at once
    VelocityChange,  // distance / s, at once, whatever the mass
};

// Rotation about a world axis that the solver may not change.
struct FreezeRotation {
    bool x = false;
    bool y = false;
    bool z = false;
    bool operator==(const FreezeRotation&) const = default;
};

// A body's origin is its centre of mass. Drag scales the velocity by 1 / (1 + drag * dt) each step (angular
// drag likewise for the angular velocity). A kinematic body ignores mass, gravity, forces and joints; it moves
// only by pose writes and pushes dynamic bodies out of its way.
struct RigidBodySettings {
    float mass = 1.0f;
    bool isKinematic = false;
    bool useGravity = true;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    FreezeRotation freezeRotation;
    Vector3 position{0, 0, 0};
    Quaternion rotation = Quaternion::Identity();
};

}  // namespace engine
