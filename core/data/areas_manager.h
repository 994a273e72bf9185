#pragma once
// Owner of the map's areas and of their unlocking. For now it only declares the area types that the game
// data names; the manager's behaviour is still to come.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/data/enum_names.h"
#include "library/behaviour_singleton.h"

class AreasManager : public BehaviourSingleton<AreasManager> {
public:
    static constexpr std::string_view kTypeName = "AreasManager";

    enum class AreaType : int32_t {
        areaFTUE = 0,
        area1 = 1,
        area2 = 2,
        area3 = 3,
        area4 = 4,
        area5 = 5,
        area6 = 6,
        area7 = 7,
    };
};

template <>
struct EnumNames<AreasManager::AreaType> {
    static constexpr std::array<std::string_view, 8> names = {"areaFTUE", "area1", "area2", "area3",
                                                              "area4",    "area5", "area6", "area7"};
};
