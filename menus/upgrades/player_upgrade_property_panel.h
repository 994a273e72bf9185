#pragma once
// One row of the player upgrade menu: sells the next level of one of the spider's seven upgrades, then
// reloads the gameplay value it changes and reports the quest progress.
#include <memory>
#include <string>
#include <string_view>

#include "core/design/player_data.h"
#include "core/design/player_upgrade_type.h"
#include "engine/core/object.h"
#include "menus/upgrades/upgrade_row.h"

namespace gameplay {

class PlayerUpgradeManager;

class PlayerUpgradePropertyPanel : public UpgradeRow {
public:
    static constexpr std::string_view kTypeName = "PlayerUpgradePropertyPanel";
    static constexpr std::string_view kTutorialKey = "TutoUpgradeMenu";
    using UpgradeType = PlayerUpgradeType;

    UpgradeType type = UpgradeType::catchingSpeed;
    engine::Ref<PlayerUpgradeManager> playerUpgradeManager;

    // Refreshes the row from `playerData`.
    void SetData(std::shared_ptr<PlayerData> playerData);
    // The labels, the description with the current and the next value.
    void UpdateData(const UpgradeProperty& property);
    // The description text of `type` for `property`.
    static std::string Description(UpgradeType type, const UpgradeProperty& property);

protected:
    std::optional<RowOffer> CurrentOffer() override;
    bool VideoAllowed() const override;
    AdsType VideoType() const override { return AdsType::playerUpgrade; }
    void Buy() override;
    void RefreshMenu() override;
    std::string RowName() const override;

private:
    std::shared_ptr<UpgradeProperty> SelectedProperty() const;
    void HideTutorialHint();
    std::shared_ptr<PlayerData> _playerData;
};

}  // namespace gameplay
