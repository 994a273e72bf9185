#pragma once
// One mini-bot kind's five upgrades.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/design/mini_bot_type.h"
#include "core/design/minibot_property.h"
#include "core/design/upgrade_property.h"

namespace gameplay {

struct MiniBotDataSerializable;

// The upgrades are shared: a copy of the record refers to the same properties.
struct MiniBotUpgradeData {
    MiniBotType type = MiniBotType::Catcher;
    std::shared_ptr<UpgradeProperty> Count = std::make_shared<UpgradeProperty>();
    std::shared_ptr<UpgradeProperty> CatchingSpeed = std::make_shared<UpgradeProperty>();
    std::shared_ptr<UpgradeProperty> MaxCargo = std::make_shared<UpgradeProperty>();
    std::shared_ptr<UpgradeProperty> MoveSpeed = std::make_shared<UpgradeProperty>();
    std::shared_ptr<UpgradeProperty> ExtraSilk = std::make_shared<UpgradeProperty>();

    // The five in field order.
    std::array<std::shared_ptr<UpgradeProperty>, 5> All() const {
        return {Count, CatchingSpeed, MaxCargo, MoveSpeed, ExtraSilk};
    }
    // Null for a value outside the enumeration.
    std::shared_ptr<UpgradeProperty> Get(MinibotProperty property) const;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("type", self.type);
        v("Count", self.Count);
        v("CatchingSpeed", self.CatchingSpeed);
        v("MaxCargo", self.MaxCargo);
        v("MoveSpeed", self.MoveSpeed);
        v("ExtraSilk", self.ExtraSilk);
    }
};

class MiniBotData {
public:
    static constexpr std::string_view kTypeName = "MiniBotData";

    MiniBotUpgradeData mrUpgradeData;

    // The property's live level + 1.
    void UpgradeProperty(gameplay::UpgradeProperty& property);
    // The matching upgrade's icon; none for other values.
    std::string GetIcon(MinibotProperty property) const;
    void SetMRMUpgradeData(MiniBotUpgradeData data) { mrUpgradeData = std::move(data); }

    // The save record: the upgrade record with copies of the five properties.
    MiniBotDataSerializable Serialize() const;
    // Takes the five upgrades' seed levels (currentlvl) only.
    void Deserialize(const MiniBotDataSerializable& record);

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("mrUpgradeData", self.mrUpgradeData);
    }
};

}  // namespace gameplay
