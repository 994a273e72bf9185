#pragma once
#include "engine/math/vector3.h"
#include "engine/physics/physics_ids.h"

namespace engine {

// A spring between a point of `body` and a point of `connectedBody` (or a fixed point in the world). While the
// two points are closer than minDistance or farther than maxDistance, a force of
// spring * (excess length) + damper * (speed of separation) pulls them back into that range, applied at the
// points (so it also turns the bodies). Connected bodies still collide with each other.
struct SpringJointSettings {
    BodyId body = BodyId::None;
    BodyId connectedBody = BodyId::None;  // None: the world
    Vector3 anchor{0, 0, 0};              // in the frame of `body`
    // When set, connectedAnchor is computed on creation so that both points coincide at the current poses.
    bool autoConfigureConnectedAnchor = true;
    Vector3 connectedAnchor{0, 0, 0};  // in the frame of `connectedBody`, or a world point
    float spring = 10.0f;
    float damper = 0.2f;
    float minDistance = 0.0f;
    float maxDistance = 0.0f;
};

}  // namespace engine
