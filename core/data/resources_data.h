#pragma once
// The currency asset: one entry per currency, found by name.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/resource_type.h"

class ResourcesTypes {
public:
    std::string icon;
    // Must equal the name of its ResourceType value: the entry's key.
    std::string name;
    // Seed of the live amount.
    double amount = 0;
    std::string resourceObject;
    bool customAddBtn = false;
    std::string AddBtn;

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

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("Ressources", self.Ressources);
        v("types", self.types);
    }
};
