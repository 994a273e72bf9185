/*
 * Looks up player upgrades by type, raises a level by one and adds up the upgrade costs.
 */
#include "core/data/player_data.h"

#include "core/data/level_arithmetic.h"
#include "engine/log/log.h"

std::shared_ptr<UpgradeProperty> PlayerUpgradeData::Get(PlayerUpgradeType type) const {
    const auto index = static_cast<int64_t>(type);
    // The type doubles as the index into All(), so 0 to 6 pass while 7 or a negative value gives
    // null.
    if (index < 0 || index >= 7) return nullptr;
    return All()[static_cast<std::size_t>(index)];
}

void PlayerData::UpgradeProperty(::UpgradeProperty& property) {
    engine::Log::Info("Upgrade Player");
    property.SetCurrentLevel(SaturatingAdd(property.CurrentLevel(), 1));
}

std::string PlayerData::GetPropertyIcon(PlayerUpgradeType type) const {
    const auto property = playerData.Get(type);
    if (!property) {
        engine::Log::Error("Unknown property");
        return {};
    }
    return property->icon;
}

// Slots without a record add nothing.
double PlayerData::GetTotalPropertyPrice() const {
    double total = 0;
    for (const auto& property : playerData.All())
        if (property) total += property->upgradeCost();
    return total;
}
