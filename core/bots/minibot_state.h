#pragma once
// What a mini-bot is about: hunting (Following a spawner's waypoints), catching (Attacking) or going home.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/design/enum_names.h"

namespace gameplay {

enum class MinibotState : int32_t { Following = 0, Attacking = 1, GoingToDeposite = 2 };

template <>
struct EnumNames<MinibotState> {
    static constexpr std::array<std::string_view, 3> names = {"Following", "Attacking", "GoingToDeposite"};
};

}  // namespace gameplay
