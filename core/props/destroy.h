#pragma once
// Removes its object `delay` seconds after it is enabled.
#include <string_view>

#include "engine/core/component.h"

namespace gameplay {

class Destroy : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Destroy";

    float delay = 0;

    void Destroydelayed();

protected:
    void OnEnable() override;
};

}  // namespace gameplay
