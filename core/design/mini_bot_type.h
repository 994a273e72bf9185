#pragma once
// The two kinds of mini-bot: catchers hunt creatures, deliverers carry cargo to the base.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/design/enum_names.h"

namespace gameplay {

enum class MiniBotType : int32_t { Catcher = 0, Deliver = 1 };

template <>
struct EnumNames<MiniBotType> {
    static constexpr std::array<std::string_view, 2> names = {"Catcher", "Deliver"};
};

}  // namespace gameplay
