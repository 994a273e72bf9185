/*
 * Finds a currency's entry by comparing names in list order; the entry and icon lookups both rest
 * on that search.
 */
#include "core/data/resources_data.h"

#include "engine/log/log.h"

int32_t ResourcesData::GetResourceIndexFromType(ResourceType type) {
    const std::string_view wanted = EnumName(type);
    for (std::size_t i = 0; i < Ressources.size(); ++i) {
        ResourcesTypes* entry = Ressources[i].get();
        if (!entry) continue;
        // Renaming precedes the comparison, so in a list of null and "Egg" the name "Teeth" gives
        // index 1.
        if (entry->name == "Egg" || entry->name == "Eggs") entry->name = "Teeth";
        if (!wanted.empty() && entry->name == wanted) return static_cast<int32_t>(i);
    }
    // A value without a name matches no entry and is logged as its number.
    const std::string shown = wanted.empty() ? std::to_string(static_cast<int64_t>(type)) : std::string(wanted);
    engine::Log::Error(shown + " Notfound Update The enum of ResourceTypes");
    return -1;
}

std::shared_ptr<ResourcesTypes> ResourcesData::Find(ResourceType type) {
    const int32_t index = GetResourceIndexFromType(type);
    return index < 0 ? nullptr : Ressources[static_cast<std::size_t>(index)];
}

std::string ResourcesData::GetIcon(ResourceType type) {
    const auto entry = Find(type);
    return entry ? entry->icon : std::string{};
}
