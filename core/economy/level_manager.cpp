/*
 * Turns experience gains into levels and shows the result on the HUD. Values are fetched from the
 * game asset once, changed in memory by IncreaseXP, written back, and only then announced to the
 * quest and areas managers.
 */
#include "core/economy/level_manager.h"

#include <string>

#include "core/design/display_values.h"
#include "core/world/areas_manager.h"
#include "core/flow/game_manager.h"
#include "core/flow/halvex_analytics.h"
#include "core/economy/level_arithmetic.h"
#include "core/quests/quest_manager.h"

namespace gameplay {

void LevelManager::OnStart() {
    if (!EnsureData()) return;
    UpdateUI();
}

// The fetched_ flag makes the stored values load once, even if gameData was assigned beforehand.
// After that the members lead and the keys follow.
bool LevelManager::EnsureData() {
    if (!gameData)
        if (GameManager* manager = GameManager::Instance()) gameData = manager->GetGameData();
    if (!gameData) return false;
    if (!fetched_) FetchData();
    return true;
}

void LevelManager::FetchData() {
    if (!gameData) return;
    currentXP = gameData->CurrentXPAmount();
    currentLevel = gameData->CurrentLevel();
    fetched_ = true;
}

void LevelManager::UpdateGameData() {
    if (!gameData) return;
    gameData->SetCurrentXPAmount(currentXP);
    gameData->SetCurrentLevel(currentLevel);
}

void LevelManager::IncreaseXP(int64_t amount) {
    if (!EnsureData()) return;
    currentXP = SaturatingAdd(currentXP, amount);
    const int64_t lastIndex = static_cast<int64_t>(gameData->levels.size()) - 1;
    int64_t gained = 0;
    // One gain can cross several levels. With requirements of 100 and 150 for levels 0 and 1 and a
    // longer table, 90 experience plus 200 gives 290, then 190 at level 1, then 40 at level 2. An
    // empty table has a last index of -1, so level 0 stays put.
    while (currentLevel < lastIndex && currentXP >= gameData->XpRequiredAt(currentLevel)) {
        HalvexAnalytics::OnLevelComplete(true);
        const std::string next = std::to_string(static_cast<int64_t>(currentLevel) + 1);
        HalvexAnalytics::CustomEvent("Player Level:" + next, 0.0f);
        HalvexAnalytics::CustomEvent("Player Level" + next, 0.0f);
        // Must come before the level rises, because the requirement is looked up by the level
        // being left.
        currentXP = SaturatingAdd(currentXP, -static_cast<int64_t>(gameData->XpRequiredAt(currentLevel)));
        currentLevel = SaturatingAdd(currentLevel, 1);
        ++gained;
    }
    UpdateGameData();
    UpdateUI();
    // One quest report per level gained, once the new level stands.
    for (int64_t i = 0; i < gained; ++i)
        if (QuestManager* quests = QuestManager::Instance()) quests->UpdateQuest(QuestsTypes::LevelUp, 1);
    // Comes after the write-back, so the stored level is already the new one.
    if (AreasManager* areas = AreasManager::Instance()) areas->CheckAreasRequiredLevel();
}

void LevelManager::UpdateUI() {
    if (!gameData) return;
    if (engine::Text* badge = levelNumberText.Get()) badge->SetText(std::to_string(currentLevel));
    const int32_t required = gameData->XpRequiredAt(currentLevel);
    if (engine::Text* text = currentXPText.Get())
        text->SetText(ConvertValue(currentXP, "F2", "F0") + "/" +
                      ConvertValue(required, "F2", "F0"));
    if (engine::Slider* bar = slider.Get()) bar->SetValue(gameData->LevelProgress(currentXP, currentLevel));
}

}  // namespace gameplay
