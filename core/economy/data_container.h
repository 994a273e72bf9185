#pragma once
// The records of the save file "data.json": one per design data asset. Which member of the file holds which
// record, and their order, are the record kinds' (core/design/record_kinds.h).
#include "core/design/bm_data_serializable.h"
#include "core/design/farm_data_serializable.h"
#include "core/design/game_data_serializable.h"
#include "core/design/mini_bot_data_serializable.h"
#include "core/design/player_upgrade_data_serializable.h"
#include "core/design/quest_data_serializable.h"
#include "core/design/resources_data_serializable.h"

namespace gameplay {

struct DataContainer {
    gameplay::GameDataSerializable GameDataSerializable;
    MiniBotDataSerializable MiniBotCatcherDataSerializable;
    MiniBotDataSerializable MiniBotDeliverDataSerializable;
    gameplay::FarmDataSerializable FarmDataSerializable;
    gameplay::FarmDataSerializable SmallMeatFarmDataSerializable;
    gameplay::FarmDataSerializable PurpleFragmentFarmDataSerializable;
    gameplay::BMDataSerializable BMDataSerializable;
    gameplay::PlayerUpgradeDataSerializable PlayerUpgradeDataSerializable;
    gameplay::ResourcesDataSerializable ResourcesDataSerializable;
    gameplay::QuestDataSerializable QuestDataSerializable;
};

}  // namespace gameplay
