#pragma once
// The root of the save file "data.json": one record per design data asset, in this order.
#include "core/design/bm_data_serializable.h"
#include "core/design/farm_data_serializable.h"
#include "core/design/game_data_serializable.h"
#include "core/design/mini_bot_data_serializable.h"
#include "core/design/player_upgrade_data_serializable.h"
#include "core/design/quest_data_serializable.h"
#include "core/design/resources_data_serializable.h"

struct DataContainer {
    ::GameDataSerializable GameDataSerializable;
    MiniBotDataSerializable MiniBotCatcherDataSerializable;
    MiniBotDataSerializable MiniBotDeliverDataSerializable;
    ::FarmDataSerializable FarmDataSerializable;
    ::FarmDataSerializable SmallMeatFarmDataSerializable;
    ::FarmDataSerializable PurpleFragmentFarmDataSerializable;
    ::BMDataSerializable BMDataSerializable;
    ::PlayerUpgradeDataSerializable PlayerUpgradeDataSerializable;
    ::ResourcesDataSerializable ResourcesDataSerializable;
    ::QuestDataSerializable QuestDataSerializable;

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
