/*
 * Keeps no balance in memory: the amount is read from the preferences on each call, while the
 * Resource members carry only a type, an icon and the labels. A change reads the balance, computes
 * in 64 bits, goes through Store, and then UpdateText reads the saved amount back into the labels.
 * Experience leaves this path at the top of AddResources.
 */
#include "periphery/legacy/resources_manager_old.h"

#include <algorithm>
#include <limits>

#include "core/design/display_values.h"
#include "core/economy/level_manager.h"
#include "engine/storage/preferences.h"

namespace gameplay {
namespace {

using ResourceType = ResourcesManagerOld::ResourceType;

// KeyOf and GetResourceByType both pass through here, so a stray value such as 9 gets the key
// "Gems" and the gems member alike. The range has to grow with the enum, or a new entry would be
// treated as Gems.
ResourceType Known(ResourceType type) {
    const auto value = static_cast<int32_t>(type);
    return value >= 0 && value <= 5 ? type : ResourceType::Gems;
}

}  // namespace

std::string ResourcesManagerOld::KeyOf(ResourceType type) {
    switch (Known(type)) {
        case ResourceType::Meat: return "Meat";
        case ResourceType::Teeth: return "Teeth";
        case ResourceType::Gears: return "Gears";
        case ResourceType::Skipit: return "Skipit";
        case ResourceType::Xp: return "Xp";
        case ResourceType::Gems: break;
    }
    return "Gems";
}

void ResourcesManagerOld::OnStart() {
    for (ResourceType type : {ResourceType::Gems, ResourceType::Meat, ResourceType::Teeth, ResourceType::Gears,
                              ResourceType::Skipit})
        UpdateText(type);
}

const ResourcesManagerOld::Resource& ResourcesManagerOld::GetResourceByType(ResourceType type) const {
    switch (Known(type)) {
        case ResourceType::Meat: return meat;
        case ResourceType::Teeth: return Teeth;
        case ResourceType::Gears: return gears;
        case ResourceType::Skipit: return skipit;
        case ResourceType::Xp: return xp;
        case ResourceType::Gems: break;
    }
    return gems;
}

ResourcesManagerOld::Resource& ResourcesManagerOld::GetResourceByType(ResourceType type) {
    // Casting the const away is sound because this overload runs only on a non-const manager,
    // whose members are therefore writable.
    return const_cast<Resource&>(std::as_const(*this).GetResourceByType(type));
}

int32_t ResourcesManagerOld::AvailableAmount(ResourceType type) const {
    return engine::Preferences::Current().GetInt(KeyOf(type), 0);
}

void ResourcesManagerOld::Store(ResourceType type, int64_t amount) {
    // The clamp has to come before the narrowing cast: 2147483647 plus 5 is stored as 2147483647
    // instead of wrapping to a negative balance.
    const int64_t clamped = std::clamp<int64_t>(amount, std::numeric_limits<int32_t>::min(),
                                                std::numeric_limits<int32_t>::max());
    engine::Preferences& prefs = engine::Preferences::Current();
    prefs.SetInt(KeyOf(type), static_cast<int32_t>(clamped));
    prefs.Save();
}

void ResourcesManagerOld::UpdateText(ResourceType type) {
    const std::string text = ConvertValue(AvailableAmount(type), "F2", "F0");
    // Labels that no longer exist are skipped but stay in the list.
    for (const auto& label : GetResourceByType(type).associatedTexts)
        if (engine::Text* t = label.Get()) t->SetText(text);
}

void ResourcesManagerOld::AddResources(ResourceType type, int32_t amount) {
    if (Known(type) == ResourceType::Xp) {
        if (LevelManager* levels = LevelManager::Instance()) levels->IncreaseXP(amount);
        return;
    }
    // The balance is widened before the addition, so the sum itself cannot overflow. UpdateText
    // follows Store because it shows what the preferences hold.
    Store(type, static_cast<int64_t>(AvailableAmount(type)) + amount);
    UpdateText(type);
}

void ResourcesManagerOld::RemoveResources(ResourceType type, int32_t amount) {
    // The removal is all or nothing: with 10 held and 15 asked, the balance stays 10 and nothing
    // is reported.
    if (!AreRessourcesAvailable(type, amount)) return;
    Store(type, static_cast<int64_t>(AvailableAmount(type)) - amount);
    UpdateText(type);
}

bool ResourcesManagerOld::AreRessourcesAvailable(ResourceType type, int32_t amount) const {
    return AvailableAmount(type) >= amount;
}

bool ResourcesManagerOld::CheckMultipleRessourcesAvailable(const std::map<ResourceType, int32_t>& amounts) const {
    // An empty map counts as affordable.
    return std::all_of(amounts.begin(), amounts.end(),
                       [this](const auto& entry) { return AreRessourcesAvailable(entry.first, entry.second); });
}

int32_t ResourcesManagerOld::MissingRessources(ResourceType type, int32_t amount) const {
    // With 100 wanted and 30 held this gives 70; with 30 wanted and 100 held the result is 0. A
    // negative balance can push the difference past 32 bits, hence the wide type and the cap.
    const int64_t missing = static_cast<int64_t>(amount) - AvailableAmount(type);
    return missing > 0 ? static_cast<int32_t>(std::min<int64_t>(missing, std::numeric_limits<int32_t>::max())) : 0;
}

}  // namespace gameplay
