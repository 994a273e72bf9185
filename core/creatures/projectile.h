#pragma once
// The shot of a Ranged creature: a trigger volume carried by its rigid body. For now it holds its damage; the
// hit on the spider comes with the scene props.
#include <string_view>

#include "engine/core/component.h"

namespace gameplay {

class Projectile : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Projectile";

    float damage = 0;

    void SetDamage(float dmg) { damage = dmg; }
};

}  // namespace gameplay
