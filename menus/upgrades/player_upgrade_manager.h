#pragma once
// The player upgrade menu: its rows, refreshed together when the menu opens or closes, after every purchase
// and whenever the exchange popup closes.
#include <memory>
#include <string_view>
#include <vector>

#include "core/design/player_data.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace gameplay {

class PlayerUpgradePropertyPanel;

class PlayerUpgradeManager : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PlayerUpgradeManager";

    std::vector<engine::Ref<PlayerUpgradePropertyPanel>> property;
    std::shared_ptr<PlayerData> playerData;

    void UpdateData();

protected:
    void OnStart() override;
};

}  // namespace gameplay
