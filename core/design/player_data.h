#pragma once
// The spider's seven upgrades.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/design/player_upgrade_type.h"
#include "core/economy/resource_type.h"
#include "core/design/upgrade_property.h"

namespace gameplay {

struct PlayerUpgradeDataSerializable;

// The upgrades are shared: a copy of the record refers to the same properties.
struct PlayerUpgradeData {
    std::shared_ptr<UpgradeProperty> catchingSpeed = std::make_shared<UpgradeProperty>();
    std::shared_ptr<UpgradeProperty> cargoCapacity = std::make_shared<UpgradeProperty>();
    std::shared_ptr<UpgradeProperty> catchingTentacles = std::make_shared<UpgradeProperty>();
    std::shared_ptr<UpgradeProperty> groupAttack = std::make_shared<UpgradeProperty>();
    std::shared_ptr<UpgradeProperty> moveSpeed = std::make_shared<UpgradeProperty>();
    std::shared_ptr<UpgradeProperty> catchingRadius = std::make_shared<UpgradeProperty>();
    std::shared_ptr<UpgradeProperty> maxHealth = std::make_shared<UpgradeProperty>();

    // The seven in field order, which is also the order of PlayerUpgradeType.
    std::array<std::shared_ptr<UpgradeProperty>, 7> All() const {
        return {catchingSpeed, cargoCapacity, catchingTentacles, groupAttack, moveSpeed, catchingRadius, maxHealth};
    }
    // Null for a value outside the enumeration.
    std::shared_ptr<UpgradeProperty> Get(PlayerUpgradeType type) const;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("catchingSpeed", self.catchingSpeed);
        v("cargoCapacity", self.cargoCapacity);
        v("catchingTentacles", self.catchingTentacles);
        v("groupAttack", self.groupAttack);
        v("moveSpeed", self.moveSpeed);
        v("catchingRadius", self.catchingRadius);
        v("maxHealth", self.maxHealth);
    }
};

class PlayerData {
public:
    static constexpr std::string_view kTypeName = "PlayerData";

    // Editor notes on the upgrades; nothing in the game reads them.
    struct PropertyData {
        std::string Name;
        std::string Description;
        int32_t currentlvl = 0;
        int32_t maxlvl = 0;
        float currentValue = 0;
        std::string icon;

        template <typename Visitor, typename Self>
        static void VisitFields(Visitor& v, Self& self) {
            v("Name", self.Name);
            v("Description", self.Description);
            v("currentlvl", self.currentlvl);
            v("maxlvl", self.maxlvl);
            v("currentValue", self.currentValue);
            v("icon", self.icon);
        }
    };
    struct ResourceAmount {
        ResourceType Type = ResourceType::Gems;
        int64_t Amount = 0;

        template <typename Visitor, typename Self>
        static void VisitFields(Visitor& v, Self& self) {
            v("Type", self.Type);
            v("Amount", self.Amount);
        }
    };
    struct LevelUpgrade {
        int32_t MinLvlRequired = 0;
        float Ratio = 0;
        std::vector<ResourceAmount> ResourcesType;

        template <typename Visitor, typename Self>
        static void VisitFields(Visitor& v, Self& self) {
            v("MinLvlRequired", self.MinLvlRequired);
            v("Ratio", self.Ratio);
            v("ResourcesType", self.ResourcesType);
        }
    };
    struct Property {
        PlayerData::PropertyData PropertyData;
        std::vector<LevelUpgrade> LevelUpgradeData;

        void AddLevelD() { LevelUpgradeData.emplace_back(); }

        template <typename Visitor, typename Self>
        static void VisitFields(Visitor& v, Self& self) {
            v("PropertyData", self.PropertyData);
            v("LevelUpgradeData", self.LevelUpgradeData);
        }
    };

    PlayerUpgradeData playerData;
    std::vector<Property> Properties;

    // Logs "Upgrade Player" and raises the property's live level by one.
    void UpgradeProperty(gameplay::UpgradeProperty& property);
    // The matching upgrade's icon; any other value logs the error "Unknown property" and gives none.
    std::string GetPropertyIcon(PlayerUpgradeType type) const;
    // Sum of the seven next-level prices, in field order.
    double GetTotalPropertyPrice() const;
    void SetData(PlayerUpgradeData data) { playerData = std::move(data); }
    void AddProperty() { Properties.emplace_back(); }

    // The save record: the upgrade record with copies of the seven properties.
    PlayerUpgradeDataSerializable Serialize() const;
    // Takes the seven upgrades' seed levels (currentlvl) only.
    void Deserialize(const PlayerUpgradeDataSerializable& record);

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("playerData", self.playerData);
        v("Properties", self.Properties);
    }
};

}  // namespace gameplay
