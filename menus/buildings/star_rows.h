#pragma once
// The star rows of the building menus: one child star per level of the building.
#include <cstdint>
#include <string_view>

#include "engine/core/scene_object.h"

namespace gameplay {

struct StarRow {
    // Shows the first `shown` children of `row` and gives the first `reached` of them `sprite`; stars beyond
    // are left as they are.
    static void Fill(engine::SceneObject* row, int32_t shown, int32_t reached, std::string_view sprite);
};

}  // namespace gameplay
