/*
 * Reads and changes the game's design data, keeping some of it in the object and some in the
 * preference store. Area unlock flags, experience and level go through preference keys, seeded
 * from the fields when a key is missing, so those fields stop mattering once the key exists. Tints
 * live in the object and are reached through Tint, which does the index checking for the color
 * methods. Serialize and Deserialize convert between shared tints and the record's plain ones.
 */
#include "core/design/game_data.h"

#include "core/design/game_data_serializable.h"
#include "core/design/seeded_preference.h"
#include "engine/log/log.h"
#include "engine/storage/preferences.h"

namespace gameplay {

bool Areas::isUnlocked() const {
    if (areaType == AreasManager::AreaType::areaFTUE) return true;
    const std::string key = UnlockedKey();
    engine::Preferences& prefs = engine::Preferences::Current();
    // A const read can therefore write to the store. An area with locked = true gets 0 here and
    // reads as locked until SetIsUnlocked(true) stores 1.
    if (!prefs.HasKey(key)) SetIsUnlocked(!locked);
    return prefs.GetInt(key) == 1;
}

void Areas::SetIsUnlocked(bool unlocked) const {
    if (areaType == AreasManager::AreaType::areaFTUE) return;
    engine::Preferences& prefs = engine::Preferences::Current();
    prefs.SetInt(UnlockedKey(), unlocked ? 1 : 0);
    prefs.Save();
}

int32_t GameData::CurrentXPAmount() const { return SeededInt(kCurrentXPAmountKey, currentXPAmount); }

void GameData::SetCurrentXPAmount(int32_t amount) {
    engine::Preferences::Current().SetInt(kCurrentXPAmountKey, amount);
}

int32_t GameData::CurrentLevel() const { return SeededInt(kCurrentLevelKey, currentLevel); }

void GameData::SetCurrentLevel(int32_t level) { engine::Preferences::Current().SetInt(kCurrentLevelKey, level); }

// Null for an index out of range and also for an empty slot, so callers need one test for both.
// The negative check comes first because the cast would turn -1 into a huge index.
const SpiderTint* GameData::Tint(int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= colors.size()) return nullptr;
    return colors[static_cast<std::size_t>(index)].get();
}

int64_t GameData::GetColorPrice(int32_t index) const {
    const SpiderTint* tint = Tint(index);
    return tint ? tint->price : 0;
}

bool GameData::IsColorUnlocked(int32_t index) const {
    const SpiderTint* tint = Tint(index);
    return tint && tint->unlocked;
}

engine::Color GameData::GetColor(int32_t index) const {
    const SpiderTint* tint = Tint(index);
    return tint ? tint->color : engine::Color::White();
}

bool GameData::UnlockColor(int32_t index) {
    // Casting away const is valid because the vector holds pointers to non-const tints. The change
    // is seen by every holder of the same tint.
    SpiderTint* tint = const_cast<SpiderTint*>(Tint(index));
    if (!tint || tint->unlocked) return false;
    tint->unlocked = true;
    return true;
}

int32_t GameData::XpRequiredAt(int32_t level) const {
    if (levels.empty()) {
        engine::Log::Error("GameData has no experience levels.");
        return 0;
    }
    if (level < 0 || static_cast<std::size_t>(level) >= levels.size()) {
        engine::Log::Error("GameData has no experience level " + std::to_string(level) + "; using the nearest one.");
        return level < 0 ? levels.front().xpRequired : levels.back().xpRequired;
    }
    return levels[static_cast<std::size_t>(level)].xpRequired;
}

float GameData::LevelProgress(int32_t xp, int32_t level) const {
    const int32_t required = XpRequiredAt(level);
    // Also keeps the division from meeting zero, so an empty table reads as full. The ratio is not
    // capped: 150 of 100 gives 1.5.
    if (required <= 0) return 1.0f;
    return static_cast<float>(xp) / static_cast<float>(required);
}

GameDataSerializable GameData::Serialize() const {
    GameDataSerializable record;
    record.respawnZone = respawnZone;
    record.areas = areas;
    record.selectedColorIndex = selectedColorIndex;
    // An empty slot is saved as a default tint rather than dropped, so that later tints keep their
    // index and selectedColorIndex still fits.
    for (const auto& tint : colors) record.colors.push_back(tint ? *tint : SpiderTint{});
    record.levels = levels;
    record.tutorialSteps = tutorialSteps;
    return record;
}

void GameData::Deserialize(const GameDataSerializable& record) {
    respawnZone = record.respawnZone;
    areas = record.areas;
    selectedColorIndex = record.selectedColorIndex;
    colors.clear();
    for (const SpiderTint& tint : record.colors) colors.push_back(std::make_shared<SpiderTint>(tint));
    levels = record.levels;
    tutorialSteps = record.tutorialSteps;
}

}  // namespace gameplay
