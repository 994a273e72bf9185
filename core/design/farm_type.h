#pragma once
// The three farm buildings; each name is also the preference key of its store.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/design/enum_names.h"

namespace gameplay {

enum class FarmType : int32_t { farmMeat = 0, smallMeatFarm = 1, purpleFragmentFarm = 2 };

template <>
struct EnumNames<FarmType> {
    static constexpr std::array<std::string_view, 3> names = {"farmMeat", "smallMeatFarm", "purpleFragmentFarm"};
};

}  // namespace gameplay
