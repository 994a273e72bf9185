#pragma once
// The shot of a Ranged creature: a trigger volume carried by its rigid body. The spider it touches takes its
// damage and the shot is gone; everything else (walls, the floor, zones, creatures) is flown through, and a
// shot that has flown for kLifetimeSeconds without touching the spider is gone too.
#include <string_view>

#include "engine/core/component.h"

namespace gameplay {

class Projectile : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Projectile";
    static constexpr float kLifetimeSeconds = 4.0f;

    float damage = 0;

    void SetDamage(float dmg) { damage = dmg; }

protected:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace gameplay
