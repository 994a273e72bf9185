#pragma once
// The player's experience and level, and the HUD level badge, experience text and bar.
//
// Experience is a whole number that only IncreaseXP changes. Crossing the requirement of the current level
// (GameData.levels[level].xpRequired) raises the level, reports the level's end and the design events
// "Player Level:" + new level and "Player Level" + new level, and takes the requirement off the experience;
// the level never passes the table's last index, where experience keeps accumulating. After every gain the
// two values are written back to their preference keys, the HUD is redrawn and the areas manager checks
// whether an area unlocks. Experience saturates at the 32-bit limits of its key instead of overflowing.
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/design/game_data.h"
#include "engine/core/object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "library/behaviour_singleton.h"

namespace gameplay {

class LevelManager : public studio::BehaviourSingleton<LevelManager> {
public:
    static constexpr std::string_view kTypeName = "LevelManager";

    // The live game asset; taken from the game manager at start (or at the first gain, if that comes first).
    std::shared_ptr<GameData> gameData;
    int32_t currentLevel = 0;
    int32_t currentXP = 0;
    engine::Ref<engine::Text> levelNumberText;
    engine::Ref<engine::Text> currentXPText;
    engine::Ref<engine::Slider> slider;

    // A negative amount lowers the experience (nothing clamps it) and never the level.
    void IncreaseXP(int64_t amount);
    void FetchData();
    void UpdateGameData();
    void UpdateUI();

protected:
    void OnStart() override;

private:
    // Takes the asset and the stored values when that has not happened yet; false without a game asset.
    bool EnsureData();

    bool fetched_ = false;
};

}  // namespace gameplay
