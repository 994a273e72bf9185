#pragma once
// The optional selectors of a quest progress report. Each sender sets only the one its kind compares (the
// mini-bots set both the bot type and the property); an absent selector never equals anything.
#include <cstdint>
#include <optional>

#include "core/design/bm_upgrade_type.h"
#include "core/design/farm_property.h"
#include "core/design/mini_bot_type.h"
#include "core/design/minibot_property.h"
#include "core/design/player_upgrade_type.h"
#include "core/design/quests_types.h"
#include "core/economy/resource_type.h"
#include "core/world/areas_manager.h"

namespace gameplay {

struct QuestFilters {
    std::optional<ResourceType> resourceType = std::nullopt;
    std::optional<PlayerUpgradeType> playerProperty = std::nullopt;
    std::optional<FarmProperty> farmProperty = std::nullopt;
    std::optional<BMUpgradeType> bmProperty = std::nullopt;
    std::optional<AreasManager::AreaType> areaType = std::nullopt;
    std::optional<MiniBotType> minibotType = std::nullopt;
    std::optional<MinibotProperty> miniBotProperty = std::nullopt;
};

// One progress report: its kind, its amount (64 bits: a carried stock can pass 2^31) and its selectors.
struct QuestReport {
    QuestsTypes Questtype = QuestsTypes::UpgradePlayer;
    int64_t amount = 0;
    QuestFilters filters;
};

}  // namespace gameplay
