#pragma once
// Labels that the building menus (black market, farms, exchanger) share.
#include <cstdint>

#include "core/economy/resource_type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace gameplay {

struct BuildingMenuLabels {
    // The held amount of `type` in the game's counter format.
    static void Stock(engine::Text* label, ResourceType type);
    // "bought/needed" and its fill (never NaN; a need of 0 reads full).
    static void SubLevel(engine::Text* label, engine::Image* fill, int32_t bought, int32_t needed);
};

}  // namespace gameplay
