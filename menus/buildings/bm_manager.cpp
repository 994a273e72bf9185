/*
 * Shows the black market's progress towards its next level as a slider, a count and a percentage,
 * all from one pair of numbers in the market asset. OnStart fetches that asset, and the market
 * menu also sets it and calls SetUpData when it refreshes.
 */
#include "menus/buildings/bm_manager.h"

#include "core/flow/game_manager.h"
#include "engine/text/number_format.h"
#include "menus/upgrades/upgrade_row.h"

namespace gameplay {

void BMManager::OnStart() {
    if (GameManager* game = GameManager::InstanceOrNull()) bmData = game->GetBMData();
    SetUpData();
}

void BMManager::SetUpData() {
    // Without an asset the display keeps what it last showed.
    if (!bmData) return;
    const int32_t bought = bmData->bmLevelData.CurrentSubLevel();
    const int32_t needed = bmData->bmLevelData.CurrentSubLevelRequiered();
    const float fill = UpgradeRow::Fill(bought, needed);
    if (engine::Slider* slider = progressFill.Get()) slider->SetValue(fill);
    if (engine::Text* text = progressText.Get()) text->SetText(std::to_string(bought) + "/" + std::to_string(needed));
    if (engine::Text* text = progressFillText.Get())
        text->SetText(engine::NumberFormat::Format(static_cast<double>(fill) * 100.0, "F0") + "%");
}

}  // namespace gameplay
