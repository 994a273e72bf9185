#pragma once
// Describes a grid of background elements; it builds nothing itself.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace gameplay {

class BackgroundGenerator : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BackgroundGenerator";

    std::string element;  // template name
    engine::Ref<engine::SceneObject> m_BackgroundHolder;
    engine::Vector2 GridSpacing{6, 6};
    engine::Vector3 elementScale{4, 20, 4};
    int32_t RowCount = 100;
    int32_t ColumnCount = 40;
    float YOffset = -30;
    float YVariation = 20;
};

}  // namespace gameplay
