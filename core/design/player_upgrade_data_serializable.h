#pragma once
// The player asset's record in the save file: the seven upgrades whole (own copies).
#include "core/design/player_data.h"

namespace gameplay {

struct PlayerUpgradeDataSerializable {
    PlayerUpgradeData playerData;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("playerData", self.playerData);
    }
};

}  // namespace gameplay
