#pragma once
// A spring between a point of the Rigidbody on this object and a point of `ConnectedBody()` (or a fixed point in
// the world when there is none). While the two points are closer than MinDistance() or farther than
// MaxDistance(), a force of spring × (excess length) + damper × (speed of separation) pulls them back into that
// range. Connected bodies still collide with each other.
//
// The joint acts while it is enabled on an active object and both bodies are in the world; it is built at the
// next physics step after that. With AutoConfigureConnectedAnchor() (the default) the connected anchor is worked
// out when the joint is built, so that the spring starts slack at the poses of that moment; a joint is built
// again (and re-configured) whenever one of its bodies leaves and comes back or its bodies or anchors change. A
// connected body that was set and is destroyed leaves the joint without effect.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "engine/physics/physics_ids.h"

namespace engine {

class PhysicsSystem;
class Rigidbody;

class SpringJoint final : public Component {
public:
    static constexpr std::string_view kTypeName = "SpringJoint";

    Ref<Rigidbody> ConnectedBody() const { return connectedBody_; }
    void SetConnectedBody(Ref<Rigidbody> body);
    // In the frame of this object's body.
    Vector3 Anchor() const { return anchor_; }
    void SetAnchor(const Vector3& anchor);
    // In the frame of the connected body, or a world point; with auto-configuration, the worked-out value once the
    // joint is built.
    Vector3 ConnectedAnchor() const;
    void SetConnectedAnchor(const Vector3& connectedAnchor);
    bool AutoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool autoConfigure);
    // Defaults 10 and 0.2; distances default to 0.
    float Spring() const { return spring_; }
    void SetSpring(float spring);
    float Damper() const { return damper_; }
    void SetDamper(float damper);
    float MinDistance() const { return minDistance_; }
    void SetMinDistance(float distance);
    float MaxDistance() const { return maxDistance_; }
    void SetMaxDistance(float distance);

    // Whether the joint acts now.
    bool InWorld() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;

    // Spring, damper and distances go to a built joint at once; anything else rebuilds it at the next step.
    void PushLimits();
    void Rebuild();

    Ref<Rigidbody> connectedBody_;
    Vector3 anchor_{0, 0, 0};
    Vector3 connectedAnchor_{0, 0, 0};
    bool autoConfigure_ = true;
    float spring_ = 10.0f;
    float damper_ = 0.2f;
    float minDistance_ = 0.0f;
    float maxDistance_ = 0.0f;
    // The joint in the world and what it was built with.
    SpringJointId id_ = SpringJointId::None;
    BodyId builtBody_ = BodyId::None;
    BodyId builtConnected_ = BodyId::None;
    bool stale_ = false;
};

}  // namespace engine
