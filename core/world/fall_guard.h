#pragma once
// Puts a spider that has left the level back at the respawn position (GameManager), standing still: one that
// has fallen below the level, so that it is never lost in a fall without end, and, in a level closed by a
// roof, one that has got above the roof.
#include <limits>
#include <string_view>

#include "engine/core/component.h"

namespace gameplay {

class FallGuard : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "FallGuard";

    // World height below which the spider counts as fallen out of the level.
    float fallHeight = -30.0f;
    // World height above which the spider counts as out of the level (over its roof).
    float escapeHeight = std::numeric_limits<float>::infinity();

protected:
    void OnFixedStep() override;
};

}  // namespace gameplay
