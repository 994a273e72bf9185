#pragma once
// The rules a design data asset must meet before the game plays with it, beyond the shape of its file:
// identities (titles, markets, currency names and order) and table sizes that the game's lookups rely on.
// Each problem is added as "path: problem".
#include "core/design/bm_data.h"
#include "engine/storage/record_json.h"
#include "core/design/farm_data.h"
#include "core/design/game_data.h"
#include "core/design/mini_bot_data.h"
#include "core/design/player_data.h"
#include "core/design/quest_data.h"
#include "core/design/resources_data.h"

namespace gameplay {

class DesignDataValidator {
public:
    // At least one experience level, seeds inside the table, no area type twice, tint index inside the tints.
    static void Validate(const GameData& data, engine::record_json::Problems& problems);
    // Seven player upgrades with distinct titles.
    static void Validate(const PlayerData& data, engine::record_json::Problems& problems);
    // Eleven market upgrades offered at existing market levels, a maximum and enough value formulas for every
    // market level from the upgrade's own on.
    static void Validate(const BMData& data, engine::record_json::Problems& problems);
    // A value row and a price row for every farm level, each long enough for every upgrade level.
    static void Validate(const FarmData& data, engine::record_json::Problems& problems);
    static void Validate(const MiniBotData& data, MiniBotType expectedType, engine::record_json::Problems& problems);
    // Exactly the twelve currencies, in enumeration order, named as the enumeration.
    static void Validate(const ResourcesData& data, engine::record_json::Problems& problems);
    static void Validate(const QuestData& data, engine::record_json::Problems& problems);
};

}  // namespace gameplay
