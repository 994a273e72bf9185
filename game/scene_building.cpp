/*
 * Holds the shared steps for placing objects and giving them colliders and bodies. The functions
 * set up what they are given and return the new part, so the caller can go on adjusting it;
 * AddHangingBall returns nothing, and its parts are fetched from the object.
 */
#include "game/scene_building.h"

#include <string>

#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/spring_joint.h"

namespace game {

// Takes a world position, where CreateChild takes one relative to the parent. Under an unrotated,
// unscaled parent at x = 10, a position of x = 2 lands at world x = 2 here and at world x = 12
// there.
engine::SceneObject* CreateAt(std::string_view name, engine::SceneObject* parent,
                              const engine::Vector3& worldPosition) {
    engine::SceneObject* object = engine::SceneObject::Create(std::string(name), parent);
    object->GetTransform().SetPosition(worldPosition);
    return object;
}

engine::SceneObject* CreateChild(std::string_view name, engine::SceneObject* parent,
                                 const engine::Vector3& localPosition) {
    engine::SceneObject* object = engine::SceneObject::Create(std::string(name), parent);
    object->GetTransform().SetLocalPosition(localPosition);
    return object;
}

// An existing child is returned as it stands: `localPosition` counts only when the child has to be
// made.
engine::SceneObject& EnsureChild(engine::SceneObject& parent, std::string_view name,
                                 const engine::Vector3& localPosition) {
    if (engine::Transform* found = parent.GetTransform().Find(name)) return found->Owner();
    return *CreateChild(name, &parent, localPosition);
}

engine::BoxCollider* AddBox(engine::SceneObject& object, const engine::Vector3& size, const engine::Vector3& center,
                            bool trigger) {
    auto* box = object.AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(center);
    box->SetTrigger(trigger);
    return box;
}

engine::SphereCollider* AddSphere(engine::SceneObject& object, float radius, const engine::Vector3& center,
                                  bool trigger) {
    auto* sphere = object.AddComponent<engine::SphereCollider>();
    sphere->SetTrigger(trigger);
    sphere->SetCenter(center);
    sphere->SetRadius(radius);
    return sphere;
}

engine::Rigidbody* AddAnchorBody(engine::SceneObject& object) {
    auto* body = object.AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    return body;
}

// The ball is solid, not a trigger. A kinematic body is not moved by forces, so the mass, drag and
// spring set here take effect only once the kinematic flag is cleared.
void AddHangingBall(engine::SceneObject& object) {
    AddSphere(object, 0.3f, {0, 0, 0}, false);
    auto* body = object.AddComponent<engine::Rigidbody>();
    body->SetMass(0.5f);
    body->SetDrag(2);
    body->SetIsKinematic(true);
    auto* spring = object.AddComponent<engine::SpringJoint>();
    spring->SetSpring(40);
    spring->SetDamper(4);
}

}  // namespace game
