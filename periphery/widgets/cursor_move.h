#pragma once
// A cursor image that follows the pointer at an offset, tilts while the primary pointer button is held and
// takes its second colour while Space is held.
#include <array>
#include <string_view>

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace gameplay {

class CursorMove : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "CursorMove";
    static constexpr float kPressedTilt = 40.0f;

    float x = 0;  // added to the pointer's x
    float y = 0;  // taken from the pointer's y
    std::array<engine::Color, 2> c{engine::Color::White(), engine::Color::White()};

protected:
    void OnFrame() override;
};

}  // namespace gameplay
