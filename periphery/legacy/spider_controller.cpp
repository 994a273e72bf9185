/*
 * Turns the excluded layer names into the bit mask for the walker's ground rays.
 */
#include "periphery/legacy/spider_controller.h"

#include "core/world/layer_names.h"

namespace gameplay {

uint32_t SpiderController::RayMask() const {
    uint32_t mask = ~0u;
    // Excluding layer 3 clears the bit worth 8; an empty list leaves all bits set.
    for (const std::string& name : excludedLayerNames)
        if (const auto layer = LayerNames::ToLayer(name)) mask &= ~(1u << (*layer & 31));
    return mask;
}

}  // namespace gameplay
