#pragma once
// A colour gradient as design data describes it: colour keys and alpha keys, each at a position in 0..1,
// in order.
#include <vector>

#include "engine/math/color.h"

namespace studio {

struct ColorGradient {
    struct ColorKey {
        engine::Color color;
        float time = 0;
    };
    struct AlphaKey {
        float alpha = 1;
        float time = 0;
    };

    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;
};

}  // namespace studio
