#pragma once
// The game asset's record in the save file. Experience and level are written as 0: their live values are the
// preference keys'.
#include <cstdint>
#include <vector>

#include "core/design/game_data.h"

namespace gameplay {

struct GameDataSerializable {
    engine::Vector3 respawnZone;
    std::vector<Areas> areas;
    int32_t selectedColorIndex = 0;
    std::vector<SpiderTint> colors;
    int32_t currentXPAmount = 0;
    int32_t currentLevel = 0;
    std::vector<Levels> levels;
    std::vector<Tutorial> tutorialSteps;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("respawnZone", self.respawnZone);
        v("areas", self.areas);
        v("selectedColorIndex", self.selectedColorIndex);
        v("colors", self.colors);
        v("currentXPAmount", self.currentXPAmount);
        v("currentLevel", self.currentLevel);
        v("levels", self.levels);
        v("tutorialSteps", self.tutorialSteps);
    }
};

}  // namespace gameplay
