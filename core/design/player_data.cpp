/*
 * Looks up, levels and prices the spider's upgrades and carries their seed levels to and from the
 * save record. All() hands out shared pointers, so a write through them reaches the asset's own
 * properties.
 */
#include "core/design/player_data.h"

#include "core/economy/level_arithmetic.h"
#include "core/design/player_upgrade_data_serializable.h"
#include "core/design/shared_copy.h"
#include "engine/log/log.h"

namespace gameplay {

std::shared_ptr<UpgradeProperty> PlayerUpgradeData::Get(PlayerUpgradeType type) const {
    const auto index = static_cast<int64_t>(type);
    // The range test runs on the signed value before the cast to size_t, so -1 gives null instead
    // of a huge index.
    if (index < 0 || index >= 7) return nullptr;
    return All()[static_cast<std::size_t>(index)];
}

void PlayerData::UpgradeProperty(gameplay::UpgradeProperty& property) {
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

double PlayerData::GetTotalPropertyPrice() const {
    double total = 0;
    for (const auto& property : playerData.All())
        if (property) total += property->upgradeCost();
    return total;
}

PlayerUpgradeDataSerializable PlayerData::Serialize() const { return {SharedCopy(playerData)}; }

void PlayerData::Deserialize(const PlayerUpgradeDataSerializable& record) {
    // The array is a copy but its pointers are shared, so the loop changes this asset. A null on
    // either side leaves that level alone.
    const auto mine = playerData.All();
    const auto saved = record.playerData.All();
    for (std::size_t i = 0; i < mine.size(); ++i)
        if (mine[i] && saved[i]) mine[i]->currentlvl = saved[i]->currentlvl;
}

}  // namespace gameplay
