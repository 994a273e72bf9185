/*
 * Keeps a building's three level counters in integer preferences and its level-up price in the
 * record itself. The setters can therefore be const, and records with the same key prefix share
 * their levels but not their price.
 */
#include "core/design/building_level_property.h"

#include "core/design/seeded_preference.h"
#include "core/economy/level_arithmetic.h"
#include "engine/storage/preferences.h"

namespace gameplay {

int32_t BuildingLevelProperty::CurrentLevel() const { return SeededInt(CurrentLevelKey(), currentlvl); }
void BuildingLevelProperty::SetCurrentLevel(int32_t level) const {
    engine::Preferences::Current().SetInt(CurrentLevelKey(), level);
}
int32_t BuildingLevelProperty::CurrentSubLevel() const { return SeededInt(CurrentSubLevelKey(), currentSublvl); }
void BuildingLevelProperty::SetCurrentSubLevel(int32_t level) const {
    engine::Preferences::Current().SetInt(CurrentSubLevelKey(), level);
}
int32_t BuildingLevelProperty::CurrentSubLevelRequiered() const {
    return SeededInt(CurrentSubLevelRequieredKey(), subLevelRequiered);
}
void BuildingLevelProperty::SetCurrentSubLevelRequiered(int32_t level) const {
    engine::Preferences::Current().SetInt(CurrentSubLevelRequieredKey(), level);
}

void BuildingLevelProperty::IncreaseSubLevel() const { SetCurrentSubLevel(SaturatingAdd(CurrentSubLevel(), 1)); }

void BuildingLevelProperty::LevelUp(const std::function<int32_t(int32_t newLevel)>& resetUpgrades) {
    const int32_t level = SaturatingAdd(CurrentLevel(), 1);
    SetCurrentLevel(level);
    // The new level is stored before the callback runs, so a callback that reads CurrentLevel()
    // sees it. With 11 sub-levels required and an answer of 14, the next level requires 25.
    const int32_t growth = resetUpgrades(level);
    SetCurrentSubLevelRequiered(SaturatingAdd(CurrentSubLevelRequiered(), growth));
    upgradeCost *= costMultiplier;
}

}  // namespace gameplay
