#pragma once
#include "engine/math/vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// One hit of a Physics query. The pointers are valid for the current call only (the handler or routine step that
// made the query): keep a Ref<Collider> to hold on to a collider.
struct RaycastHit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body, or null
    // The node of the collider's body when it has one, else the collider's own node.
    Transform* transform = nullptr;
};

}  // namespace engine
