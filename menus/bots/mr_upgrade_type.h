#pragma once
// What a row of the mini-bot menu shows. Only CatchingSpeed, Count and MaxCargo are sold; firerate and push
// show their property but sell nothing; the boost rows are never filled.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/design/enum_names.h"

namespace gameplay {

enum class MRUpgradeType : int32_t {
    CatchingSpeed = 0,
    Count = 1,
    firerate = 2,
    push = 3,
    MaxCargo = 4,
    speedboost = 5,
    damageboost = 6,
    firerateboost = 7,
};

template <>
struct EnumNames<MRUpgradeType> {
    static constexpr std::array<std::string_view, 8> names = {"CatchingSpeed", "Count",       "firerate",   "push",
                                                              "MaxCargo",      "speedboost", "damageboost", "firerateboost"};
};

}  // namespace gameplay
