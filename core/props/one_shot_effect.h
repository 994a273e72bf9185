#pragma once
// Places a one-shot effect from its template (a death burst, an experience number) and removes it when it
// has played, so that effects never pile up in the scene.
#include <string>

#include "engine/math/vector3.h"

namespace engine {
class SceneObject;
}

namespace gameplay {

class OneShotEffect {
public:
    // How long a one-shot effect plays before it is removed.
    static constexpr float kLifetimeSeconds = 2.0f;

    // The new effect at `position`; null when `templateName` is empty or unknown.
    static engine::SceneObject* Spawn(const std::string& templateName, const engine::Vector3& position);
};

}  // namespace gameplay
