#pragma once
// Puts a spider that has fallen below the level back at the respawn position (GameManager), standing still,
// so that a spider that left the walkable surfaces somehow is never lost in a fall without end.
#include <string_view>

#include "engine/core/component.h"

namespace gameplay {

class FallGuard : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "FallGuard";

    // World height below which the spider counts as fallen out of the level.
    float fallHeight = -30.0f;

protected:
    void OnFixedStep() override;
};

}  // namespace gameplay
