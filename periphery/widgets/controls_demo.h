#pragma once
// The controls' counterpart of the widgets demo; it has nothing to show.
#include <string_view>

#include "engine/core/component.h"

namespace gameplay {

class ControlsDemo : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ControlsDemo";
};

}  // namespace gameplay
