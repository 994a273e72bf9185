#pragma once
// One row of the farm menu: the next level of the farm's income or of its capacity, priced from the farm's
// table at its level. A purchase takes effect on the building at once.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/design/enum_names.h"
#include "core/design/farm_data.h"
#include "engine/core/object.h"
#include "menus/upgrades/upgrade_row.h"

namespace gameplay {

class FarmUpgradeManager;

class FarmUpgradePropertyPanel : public UpgradeRow {
public:
    static constexpr std::string_view kTypeName = "FarmUpgradePropertyPanel";

    enum class UpgradeType : int32_t { income = 0, capacity = 1 };

    UpgradeType type = UpgradeType::income;
    engine::Ref<FarmUpgradeManager> farmUpgradeManager;

    // Refreshes the row from `farmData`; another type does nothing.
    void SetData(std::shared_ptr<FarmData> farmData);
    void UpdateData(const FarmUpgradeProperty& property);
    // The description of `property` of `farm` for the row of `type`.
    static std::string Description(UpgradeType type, const FarmData& farm, const FarmUpgradeProperty& property);

protected:
    std::optional<RowOffer> CurrentOffer() override;
    bool VideoAllowed() const override;
    AdsType VideoType() const override { return AdsType::farmUpgrade; }
    void Buy() override;
    void RefreshMenu() override;
    std::string RowName() const override;
    std::string PressLog() const override { return {}; }

private:
    // The asset's own record of the row; null for another type.
    FarmUpgradeProperty* Record() const;
    RowOffer OfferOf(const FarmUpgradeProperty& property) const;

    std::shared_ptr<FarmData> _farmData;
};

template <>
struct EnumNames<FarmUpgradePropertyPanel::UpgradeType> {
    static constexpr std::array<std::string_view, 2> names = {"income", "capacity"};
};

}  // namespace gameplay
