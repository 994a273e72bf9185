#pragma once
// A mini-bot asset's record in the save file: its upgrade record whole (own copies of the properties).
#include "core/design/mini_bot_data.h"

namespace gameplay {

struct MiniBotDataSerializable {
    MiniBotUpgradeData mrUpgradeData;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("mrUpgradeData", self.mrUpgradeData);
    }
};

}  // namespace gameplay
