#pragma once
// Selects one of a mini-bot kind's five upgrades (icons, quest objectives).
#include <array>
#include <cstdint>
#include <string_view>

#include "core/design/enum_names.h"

namespace gameplay {

enum class MinibotProperty : int32_t { MaxCargo = 0, Count = 1, ExtraSilk = 2, CatchingSpeed = 3, MoveSpeed = 4 };

template <>
struct EnumNames<MinibotProperty> {
    static constexpr std::array<std::string_view, 5> names = {"MaxCargo", "Count", "ExtraSilk", "CatchingSpeed",
                                                              "MoveSpeed"};
};

}  // namespace gameplay
