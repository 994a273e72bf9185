#pragma once
// The kind of a quest, of its objectives and of a progress report. Stored as its integer value.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/design/enum_names.h"

namespace gameplay {

enum class QuestsTypes : int32_t {
    UpgradePlayer = 0,
    ExchangeResources = 1,
    KillEnemies = 2,
    UnlockArea = 3,
    UpgradeFarm = 4,
    CollectResources = 5,
    LevelUp = 6,
    UpgradeMiniBot = 7,
    UpgradeBlackMarket = 8,
};

template <>
struct EnumNames<QuestsTypes> {
    static constexpr std::array<std::string_view, 9> names = {
        "UpgradePlayer", "ExchangeResources", "KillEnemies", "UnlockArea",        "UpgradeFarm",
        "CollectResources", "LevelUp",        "UpgradeMiniBot", "UpgradeBlackMarket"};
};

}  // namespace gameplay
