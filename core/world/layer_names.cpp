/*
 * Finds a layer number by scanning a small fixed table; the comparison is case-sensitive, so
 * "Ground" gives 6 and "ground" gives none.
 */
#include "core/world/layer_names.h"

#include <array>
#include <utility>

#include "core/world/layers.h"

namespace gameplay {

std::optional<int> LayerNames::ToLayer(std::string_view name) {
    // Keep the size equal to the number of rows: a spare row would have an empty name and match an
    // empty query.
    static constexpr std::array<std::pair<std::string_view, int>, 11> kNames{{
        {"Default", Layers::Default},
        {"TransparentFX", 1},
        {"Ignore Raycast", 2},
        {"Water", 4},
        {"UI", 5},
        {"Ground", Layers::Ground},
        {"Enemy", Layers::Enemy},
        {"Player", Layers::Player},
        {"MiniBot", Layers::MiniBot},
        {"Zone", Layers::Zone},
        {"Obstacle", Layers::Obstacle},
    }};
    for (const auto& [layerName, layer] : kNames)
        if (layerName == name) return layer;
    return std::nullopt;
}

}  // namespace gameplay
