/*
 * Names the game's states twice, as contiguous enumerators from 0 to 6 and as strings whose index
 * equals the value, so both lists must change together.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "core/design/enum_names.h"

namespace gameplay {

enum class GameStates : int32_t { Idle = 0, Playing = 1, Zone1 = 2, Zone2 = 3, Zone3 = 4, Zone4 = 5, Zone5 = 6 };

}  // namespace gameplay

template <>
struct gameplay::EnumNames<gameplay::GameStates> {
    static constexpr std::array<std::string_view, 7> names = {"Idle",  "Playing", "Zone1", "Zone2",
                                                              "Zone3", "Zone4",   "Zone5"};
};
