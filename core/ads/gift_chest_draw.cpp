/*
 * Builds the list of possible chest contents for a level, then picks one entry and an amount from
 * it. Candidates feeds Draw, and its list is never empty because each level case starts with at
 * least one entry.
 */
#include "core/ads/gift_chest_draw.h"

#include <string>

#include "core/economy/resources_manager.h"
#include "engine/math/random.h"
#include "engine/storage/preferences.h"

namespace gameplay {

std::vector<GiftChestDraw::Entry> GiftChestDraw::Candidates(int32_t level, bool fragmentsOpen,
                                                            const engine::Preferences& prefs) {
    std::vector<Entry> entries;
    switch (level) {
        case 1: entries = {{ResourceType::Teeth, 1, 1}}; break;
        case 2: entries = {{ResourceType::Teeth, 1, 3}, {ResourceType::Gems, 1, 2}}; break;
        case 3: entries = {{ResourceType::Teeth, 3, 7}, {ResourceType::Gems, 3, 3}}; break;
        case 4: entries = {{ResourceType::Teeth, 4, 10}, {ResourceType::Gems, 3, 5}}; break;
        default: entries = {{ResourceType::Teeth, 5, 15}, {ResourceType::Gems, 3, 5}}; break;
    }
    if (!fragmentsOpen) return entries;
    // Only the existence of the key counts, not its stored value; a fragment without one is left
    // out.
    for (const Entry& fragment : {Entry{ResourceType::purpleFragment, 3, 5}, Entry{ResourceType::greenFragment, 1, 2},
                                  Entry{ResourceType::blueFragment, 1, 1}, Entry{ResourceType::redFragment, 1, 1}})
        if (prefs.HasKey(std::string(ResourcesManager::kNeededKeyPrefix) + std::string(EnumName(fragment.type))))
            entries.push_back(fragment);
    return entries;
}

// The index runs from 0 to size - 1, so entries must not be empty. For Teeth 3 to 7 the amount
// comes from Range(3, 8).
GiftChestDraw::Chest GiftChestDraw::Draw(const std::vector<Entry>& entries, engine::Random& random) {
    const Entry& entry = entries[static_cast<std::size_t>(random.Range(0, static_cast<int>(entries.size())))];
    // Range excludes its upper end.
    return {entry.type, random.Range(entry.min, entry.max + 1)};
}

}  // namespace gameplay
