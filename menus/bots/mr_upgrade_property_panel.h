#pragma once
// One row of the mini-bot menu: sells the next level of one upgrade of a bot kind (count, cargo, catching
// speed), then lets the bot manager apply it. A Count purchase closes the menu, so that the hatching can be
// seen. Rows that sell nothing (firerate, push) show their property with no video offer and no enabled
// button; the boost rows are never filled.
#include <memory>
#include <string>
#include <string_view>

#include "core/design/mini_bot_data.h"
#include "engine/core/object.h"
#include "menus/bots/mr_upgrade_type.h"
#include "menus/upgrades/upgrade_row.h"

namespace gameplay {

class MRUpgradeManager;

class MRUpgradePropertyPanel : public UpgradeRow {
public:
    static constexpr std::string_view kTypeName = "MRUpgradePropertyPanel";
    using UpgradeType = MRUpgradeType;

    UpgradeType type = UpgradeType::CatchingSpeed;
    engine::Ref<MRUpgradeManager> mrUpgradeManager;

    // Refreshes the row from the asset of its block.
    void SetData(std::shared_ptr<MiniBotData> mrData);
    // The generated description for the row type and bot kind; empty where the row keeps its own.
    static std::string Description(UpgradeType type, MiniBotType kind, const UpgradeProperty& property);
    // The property shown by a row type; null for the boost rows.
    static std::shared_ptr<UpgradeProperty> Shown(UpgradeType type, const MiniBotUpgradeData& data);
    static bool Sells(UpgradeType type);

protected:
    std::optional<RowOffer> CurrentOffer() override;
    bool VideoAllowed() const override;
    AdsType VideoType() const override { return AdsType::botUpgrade; }
    void Buy() override;
    void RefreshMenu() override;
    std::string RowName() const override;
    std::string PressLog() const override { return "Upgrade MR" + RowName(); }

private:
    // The property the row sells; none for the rows that sell nothing.
    std::shared_ptr<UpgradeProperty> SelectedProperty();
    MiniBotType Kind() const;
    std::shared_ptr<MiniBotData> _mrData;
};

}  // namespace gameplay
