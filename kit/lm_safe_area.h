#pragma once
// Fits an interface rectangle to the screen's safe area when it wakes: its anchors become the safe area's
// corners as fractions of the screen's size. Objects without an interface rectangle are left alone.
#include <string_view>

#include "engine/core/component.h"

namespace kit {

class SafeArea : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "SafeArea";
    void Fit();

protected:
    void OnWake() override { Fit(); }
};

}  // namespace kit
