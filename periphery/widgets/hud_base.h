#pragma once
// A screen of the heads-up display, known by its screen id; opening shows its object, closing hides it.
#include <cstdint>
#include <string_view>

#include "engine/core/component.h"

namespace gameplay {

enum class eScreens : int32_t { Shop = 0, Popup = 1 };

class HudBase : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "HudBase";

    eScreens Screen = eScreens::Shop;

    virtual void OpenScreen();
    virtual void CloseScreen();
};

}  // namespace gameplay
