/*
 * Reads and rewrites the contents of one offer through a shared search that stops at the first
 * entry of a category, so a second entry of the same category is neither read nor changed.
 */
#include "core/shop/iap_info.h"

#include <algorithm>

namespace gameplay {

namespace {

template <typename Entries>
auto FirstOf(Entries& entries, ResourceType category) {
    return std::find_if(entries.begin(), entries.end(),
                        [category](const IAP_RESSOURCES& entry) { return entry.ressourceToReceive == category; });
}

}  // namespace

double IAP_INFO::GetAmountByCategory(ResourceType category) const {
    const auto entry = FirstOf(ressourcesToReceive, category);
    return entry == ressourcesToReceive.end() ? 0.0 : entry->amount;
}

void IAP_INFO::SetAmountByCategory(ResourceType category, double amount) {
    const auto entry = FirstOf(ressourcesToReceive, category);
    if (entry != ressourcesToReceive.end()) entry->amount = amount;
}

// The entry changes in place and keeps its turn in the granting order: Gems 5, Meat 10 with Gems
// replaced by 3 Teeth becomes Teeth 3, Meat 10.
void IAP_INFO::ReplaceResource(ResourceType initResource, ResourceType changedResource, double amount) {
    const auto entry = FirstOf(ressourcesToReceive, initResource);
    if (entry == ressourcesToReceive.end()) return;
    entry->ressourceToReceive = changedResource;
    entry->amount = amount;
}

}  // namespace gameplay
