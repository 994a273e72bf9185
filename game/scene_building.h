#pragma once
// The small steps every scene builder repeats: objects placed in the world or under a parent, objects made
// together with their one component, interface widgets, colliders and the bodies that springs hang from.
// Each builder keeps its own names, sizes and positions; these only put them on the objects.
#include <string_view>

#include "engine/core/scene_object.h"
#include "engine/math/vector3.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class BoxCollider;
class Rigidbody;
class SphereCollider;
}  // namespace engine

namespace game {

// A new object under `parent` (a root when null) placed at `worldPosition`.
engine::SceneObject* CreateAt(std::string_view name, engine::SceneObject* parent,
                              const engine::Vector3& worldPosition);
// A new object under `parent` (a root when null) at `localPosition` from it.
engine::SceneObject* CreateChild(std::string_view name, engine::SceneObject* parent,
                                 const engine::Vector3& localPosition = {0, 0, 0});
// The child of `parent` named `name`; made at `localPosition` when there is none.
engine::SceneObject& EnsureChild(engine::SceneObject& parent, std::string_view name,
                                 const engine::Vector3& localPosition = {0, 0, 0});

// A new object under `parent` (a root when null) with a new component T.
template <typename T>
T* CreateWith(std::string_view name, engine::SceneObject* parent = nullptr) {
    return engine::SceneObject::Create(std::string(name), parent)->AddComponent<T>();
}

// A new interface object under `parent`: its RectTransform, then a new component T.
template <typename T>
T* CreateWidget(std::string_view name, engine::SceneObject* parent) {
    engine::SceneObject* object = engine::SceneObject::Create(std::string(name), parent);
    object->AddComponent<engine::RectTransform>();
    return object->AddComponent<T>();
}

// The component T of `object`; added when it has none.
template <typename T>
T* Ensure(engine::SceneObject& object) {
    if (T* existing = object.GetComponent<T>()) return existing;
    return object.AddComponent<T>();
}

engine::BoxCollider* AddBox(engine::SceneObject& object, const engine::Vector3& size, const engine::Vector3& center,
                            bool trigger);
engine::SphereCollider* AddSphere(engine::SceneObject& object, float radius, const engine::Vector3& center,
                                  bool trigger);
// A kinematic body without gravity: the object moves by its own rules, the body anchors the springs tied to it.
engine::Rigidbody* AddAnchorBody(engine::SceneObject& object);
// A small kinematic ball on a spring (a cocoon, or a drop point's body); whoever uses it ties the spring.
void AddHangingBall(engine::SceneObject& object);

}  // namespace game
