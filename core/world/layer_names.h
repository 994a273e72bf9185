#pragma once
// The names of the scene layers, as the scenes and design data write them.
#include <optional>
#include <string_view>

namespace gameplay {

class LayerNames {
public:
    // The layer of that exact name; none for a name no layer has.
    static std::optional<int> ToLayer(std::string_view name);
};

}  // namespace gameplay
