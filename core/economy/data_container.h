#pragma once
// The root of the save file "data.json": one record per design data asset, in this order.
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

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("GameDataSerializable", self.GameDataSerializable);
        v("MiniBotCatcherDataSerializable", self.MiniBotCatcherDataSerializable);
        v("MiniBotDeliverDataSerializable", self.MiniBotDeliverDataSerializable);
        v("FarmDataSerializable", self.FarmDataSerializable);
        v("SmallMeatFarmDataSerializable", self.SmallMeatFarmDataSerializable);
        v("PurpleFragmentFarmDataSerializable", self.PurpleFragmentFarmDataSerializable);
        v("BMDataSerializable", self.BMDataSerializable);
        v("PlayerUpgradeDataSerializable", self.PlayerUpgradeDataSerializable);
        v("ResourcesDataSerializable", self.ResourcesDataSerializable);
        v("QuestDataSerializable", self.QuestDataSerializable);
    }
};

}  // namespace gameplay
