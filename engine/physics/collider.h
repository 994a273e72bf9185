#pragma once
// Base of the collider components. A collider is in the physics world while it is enabled on an active object
// (it joins on enable, leaves on disable and on destroy); only then do queries and triggers see it. Leaving sends
// no trigger exit, so that enabling it again with something inside sends enter again.
//
// The shape sits at `Center()` in the frame of the object's node and moves with the node; the node's scale
// stretches it (a sphere by the largest axis, a capsule's radius by the larger of its two cross axes). A collider
// belongs to the nearest enabled Rigidbody on its object or up its parent chain, and then moves with that body;
// without one it stays where its node is. Layer and tag are those of the object; a change of layer is seen by
// the next physics step at the latest.
//
// Works with the current engine's PhysicsSystem; without one a collider is simply in no world.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/math/bounds.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/physics_ids.h"

namespace engine {

class PhysicsSystem;
class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    static constexpr std::string_view kTypeName = "Collider";

    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger);
    // In the frame of the node, before its scale.
    Vector3 Center() const { return center_; }
    void SetCenter(const Vector3& center);

    // The body this collider moves with, or null. Valid for the current call only.
    Rigidbody* AttachedRigidbody() const;
    int Layer() const;
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;
    // The world-space box around the shape at the node's current pose (about the shape's own box where the node
    // is turned), whether or not the collider is in the world.
    Bounds GetBounds() const;
    // Whether the collider is in the physics world now.
    bool InWorld() const { return id_ != ColliderId::None; }

protected:
    Collider() = default;

    // The geometry in the node's frame, before the centre offset and the node's scale.
    virtual ColliderShape MakeShape() const = 0;
    // The box around MakeShape() stretched by the node's `scale` as the world stretches it, in the node's frame
    // and before the centre offset.
    virtual Bounds ShapeBounds(const Vector3& scale) const = 0;
    // Hands a changed shape to the world when the collider is in it.
    void ShapeChanged();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsSystem;

    // The world this collider is in, or null.
    PhysicsWorld* JoinedWorld() const;

    bool isTrigger_ = false;
    Vector3 center_{0, 0, 0};
    ColliderId id_ = ColliderId::None;
};

}  // namespace engine
