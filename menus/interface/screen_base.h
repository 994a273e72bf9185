#pragma once
// Marks a full-screen interface object with the game state in which it is shown.
#include <string_view>

#include "core/flow/game_states.h"
#include "engine/core/component.h"

namespace gameplay {

class ScreenBase : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ScreenBase";

    GameStates ScreenState = GameStates::Idle;
};

}  // namespace gameplay
