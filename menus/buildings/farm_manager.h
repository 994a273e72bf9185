#pragma once
// One farm building. It only declares the farm types by which the game manager hands out the farm assets; it
// produces nothing.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/design/enum_names.h"
#include "library/behaviour_singleton.h"

namespace gameplay {

class FarmManager : public studio::BehaviourSingleton<FarmManager> {
public:
    static constexpr std::string_view kTypeName = "FarmManager";

    enum class FarmType : int32_t { farmMeat = 0, smallMeatFarm = 1, purpleFragmentFarm = 2 };
};

template <>
struct EnumNames<FarmManager::FarmType> {
    static constexpr std::array<std::string_view, 3> names = {"farmMeat", "smallMeatFarm", "purpleFragmentFarm"};
};

}  // namespace gameplay
