#pragma once
// The shot of a Ranged creature: a trigger volume carried by its rigid body. It holds its damage; it does not
// yet hit the spider.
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
