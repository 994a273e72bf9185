#pragma once
// Built-in stand-ins for design data assets whose file is missing or broken. They keep the identities the
// game and the player's progress rely on (titles, markets, farm names and currencies, one experience level)
// and otherwise do as little as possible: every upgrade is at its maximum (nothing is sold, and a price asked
// anyway is out of reach), farms produce nothing, no mini-bot is hatched.
#include "core/design/bm_data.h"
#include "core/design/farm_data.h"
#include "core/design/farm_type.h"
#include "core/design/game_data.h"
#include "core/design/mini_bot_data.h"
#include "core/design/player_data.h"
#include "core/design/quest_data.h"
#include "core/design/resources_data.h"

namespace gameplay {

class DesignDataDefaults {
public:
    // A price no player can gather.
    static constexpr double kOutOfReachPrice = 1e15;

    static GameData Game();
    static PlayerData Player();
    static BMData BlackMarket();
    static FarmData Farm(FarmType type);
    static MiniBotData MiniBot(MiniBotType type);
    static ResourcesData Resources();
    static QuestData Quests() { return {}; }
};

}  // namespace gameplay
