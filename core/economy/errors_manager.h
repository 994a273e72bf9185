#pragma once
// Reconciles the design data assets with the preference keys when it wakes: where a key exists it wins over
// the asset, and a missing key is restored from the asset (which holds what the save file restored). It wakes
// after the components of default order, so after the data manager has loaded the save file.
//
// Steps, in order: experience, level and area flags (then a flush of the preference store); currencies (each
// entry's amount key seeded when missing, and its live amount copied into the entry's seed, so that the next
// save file carries it); player upgrades; the black market's level record and upgrades; the mini-bots'
// upgrades. Upgrade levels are read through their accessor, so a level kept only under the older key
// "UpgradePropertyCurrentLevel" + title moves to the current key instead of being overwritten by the seed.
#include <memory>
#include <string_view>
#include <vector>

#include "core/design/bm_data.h"
#include "core/design/game_data.h"
#include "core/design/mini_bot_data.h"
#include "core/design/player_data.h"
#include "core/design/resources_data.h"
#include "engine/core/component.h"

namespace gameplay {

class ErrorsManager : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ErrorsManager";

    // Left unset (or empty), they are the data manager's current assets.
    std::shared_ptr<GameData> gd;
    std::shared_ptr<ResourcesData> rd;
    std::shared_ptr<PlayerData> pd;
    std::shared_ptr<BMData> bm;
    std::vector<std::shared_ptr<MiniBotData>> miniRobots;

    int ExecutionOrder() const override { return 100; }

protected:
    void OnWake() override;

private:
    void ResolveAssets();
    void ReconcileProgress();
    void ReconcileCurrencies();
    void ReconcilePlayerUpgrades();
    void ReconcileBlackMarket();
    void ReconcileMiniBots();
};

}  // namespace gameplay
