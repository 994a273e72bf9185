#pragma once
// One row of the black-market menu: sells the next level of one of the market's eleven upgrades at the
// market's price, locked until the market reaches the upgrade's level. Bought levels reload the gameplay value
// they change and count toward the market's next level.
#include <memory>
#include <string>
#include <string_view>

#include "core/design/bm_data.h"
#include "core/design/bm_upgrade_type.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "menus/upgrades/upgrade_row.h"

namespace gameplay {

class BMUpgradeManager;

class BMUpgradePropertyPanel : public UpgradeRow {
public:
    static constexpr std::string_view kTypeName = "BMUpgradePropertyPanel";
    using BMUpgradeType = gameplay::BMUpgradeType;

    BMUpgradeType type = BMUpgradeType::turboSpeed;
    engine::Ref<BMUpgradeManager> bmUpgradeManager;
    // Shown while the market is below the upgrade's level.
    engine::Ref<engine::SceneObject> LockPanel;
    // One child star per market level; the first marquetLvlRequiere of them show `unlockStar`.
    engine::Ref<engine::SceneObject> StarsLockPanel;
    std::string unlockStar = "StarUnlocked";

    // Refreshes the row from `bmData`; an unknown type logs an error and does nothing else.
    void SetData(std::shared_ptr<BMData> bmData);
    // Labels, lock and description of `property`.
    void UpdateData(const BMUpgradeProperty& property);
    // The description of `property` at market level `marketLevel` for the row of `type`.
    static std::string Description(BMUpgradeType type, const BMUpgradeProperty& property, int32_t marketLevel);

protected:
    std::optional<RowOffer> CurrentOffer() override;
    bool VideoAllowed() const override { return true; }
    AdsType VideoType() const override { return AdsType::BMUpgrade; }
    void Buy() override;
    void RefreshMenu() override;
    std::string RowName() const override;
    std::string PressLog() const override { return "Upgrade BM" + RowName(); }

private:
    std::shared_ptr<BMUpgradeProperty> SelectedProperty() const;
    RowOffer OfferOf(const BMUpgradeProperty& property) const;

    std::shared_ptr<BMData> _bmData;
};

}  // namespace gameplay
