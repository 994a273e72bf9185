#pragma once
// The currency asset: one entry per currency, found by name.
//
// The live amount of a currency sits in the real preference key "resourceAmount" + the entry's name
// (AmountPreference: a double, kept as text); reading a missing key first writes the entry's seed `amount`.
// Writes are not flushed here. Amounts outside CurrencyAmount's range never change a wallet: an add or a set
// of such an amount is refused with a warning, and such a price is never available.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/economy/resource_type.h"

namespace gameplay {

struct ResourcesDataSerializable;

class ResourcesTypes {
public:
    static constexpr std::string_view kAmountKeyPrefix = "resourceAmount";

    std::string icon;
    // Must equal the name of its ResourceType value: the entry's key.
    std::string name;
    // Seed of the live amount.
    double amount = 0;
    std::string resourceObject;
    bool customAddBtn = false;
    std::string AddBtn;

    std::string AmountKey() const { return std::string(kAmountKeyPrefix) + name; }
    double currentAmount() const;
    void SetCurrentAmount(double value) const;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("icon", self.icon);
        v("name", self.name);
        v("amount", self.amount);
        v("resourceObject", self.resourceObject);
        v("customAddBtn", self.customAddBtn);
        v("AddBtn", self.AddBtn);
    }
};

class ResourcesData {
public:
    static constexpr std::string_view kTypeName = "ResourcesData";

    std::vector<std::shared_ptr<ResourcesTypes>> Ressources;
    ResourceType types = ResourceType::Gems;

    // Index of the first entry named as the currency, -1 (with the log line "<name> Notfound Update The enum
    // of ResourceTypes") when there is none. Entries named "Egg" or "Eggs" are renamed "Teeth" on the way.
    int32_t GetResourceIndexFromType(ResourceType type);
    // The currency's entry, or null (logged as above).
    std::shared_ptr<ResourcesTypes> Find(ResourceType type);
    std::string GetIcon(ResourceType type);

    // Whether AddResources would apply: the currency has an entry, and the amount and the new amount are in
    // range (a refusal is logged).
    bool CanAdd(ResourceType type, double amount);
    // Adds (a negative amount lowers the amount); false when refused.
    bool AddResources(ResourceType type, double amount);
    // Takes the amount when AreResourcesAvailable; false (and nothing changed) otherwise.
    bool RemoveResources(ResourceType type, double amount);
    // A valid, non-negative amount no larger than the live amount.
    bool AreResourcesAvailable(ResourceType type, double amount);
    // False when refused (no entry, or the amount out of range).
    bool SetAmount(ResourceType type, double amount);
    // Every pair available; an empty map gives true. Stops at the first missing one.
    bool CheckMultipleResourcesAvailable(const std::map<ResourceType, double>& amounts);
    // The live amount; 0 for a currency without an entry.
    double AvailableAmount(ResourceType type);
    // amount - live amount when positive, else 0; infinite for an amount that is not a valid price, which no
    // wallet covers.
    double MissingResources(ResourceType type, double amount);

    ResourcesDataSerializable Serialize() const;
    // `types`; then each entry of the record's list gives its name and seed amount to the entry at the same
    // index. Entries beyond this asset's list are not applied (logged).
    void Deserialize(const ResourcesDataSerializable& record);

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("Ressources", self.Ressources);
        v("types", self.types);
    }
};

}  // namespace gameplay
