#pragma once
// Selects a farm's level or one of its two upgrades (icons, quest objectives).
#include <array>
#include <cstdint>
#include <string_view>

#include "core/design/enum_names.h"

namespace gameplay {

enum class FarmProperty : int32_t { level = 0, income = 1, capacity = 2 };

template <>
struct EnumNames<FarmProperty> {
    static constexpr std::array<std::string_view, 3> names = {"level", "income", "capacity"};
};

}  // namespace gameplay
