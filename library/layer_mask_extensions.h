#pragma once
#include <cstdint>

namespace studio {

class LayerMaskExtensions {
public:
    // True when bit `layer` of the mask is set; the layer is taken modulo 32.
    static constexpr bool Contains(uint32_t mask, int layer) { return (mask & (1u << (layer & 31))) != 0; }
};

}  // namespace studio
