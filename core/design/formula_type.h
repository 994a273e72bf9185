#pragma once
// Kinds of value and cost formulas, and the built-in curves and tables of the Custom kind.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/design/enum_names.h"

namespace gameplay {

enum class FormulaType : int32_t { ValueMultiplier = 0, ValueAdditioner = 1, Custom = 2, Polynomial = 3 };

enum class FormulaTypeCustom : int32_t {
    MoveSpeed = 0,
    CathingSpeed = 1,
    Cargo = 2,
    CatchingRadius = 3,
    HP = 4,
    CacthingTentacle = 5,
    GroupAttack = 6,
};

template <>
struct EnumNames<FormulaType> {
    static constexpr std::array<std::string_view, 4> names = {"ValueMultiplier", "ValueAdditioner", "Custom",
                                                              "Polynomial"};
};

template <>
struct EnumNames<FormulaTypeCustom> {
    static constexpr std::array<std::string_view, 7> names = {
        "MoveSpeed", "CathingSpeed", "Cargo", "CatchingRadius", "HP", "CacthingTentacle", "GroupAttack"};
};

}  // namespace gameplay
