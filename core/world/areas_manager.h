#pragma once
// Owner of the map's areas and of their unlocking. The first area (area1) unlocks once the experience is
// above 5; every other area once the player level reaches its required level, 0.7 s after the check that saw
// it. The unlock flags are the preference keys behind GameData's area records; unlocking an area in the world
// is Area::UnlockArea.
//
// At most one unlock is pending per area: a check that finds an area already scheduled leaves it be, and a
// scheduled unlock that finds its area unlocked meanwhile does nothing.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "core/design/enum_names.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "library/behaviour_singleton.h"

namespace gameplay {

class Area;
class GameData;

class AreasManager : public studio::BehaviourSingleton<AreasManager> {
public:
    static constexpr std::string_view kTypeName = "AreasManager";
    // Experience above which area1 unlocks.
    static constexpr int32_t kArea1Experience = 5;
    static constexpr float kUnlockDelaySeconds = 0.7f;

    enum class AreaType : int32_t {
        areaFTUE = 0,
        area1 = 1,
        area2 = 2,
        area3 = 3,
        area4 = 4,
        area5 = 5,
        area6 = 6,
        area7 = 7,
    };

    struct AreaProperty {
        engine::Ref<gameplay::Area> area;
    };

    // The live game asset; taken from the game manager at start (or at first use, if that comes first).
    std::shared_ptr<GameData> gameData;
    std::vector<AreaProperty> areaProprties;
    // An area unlock is under way; cleared by the area when its unlock has finished.
    bool isAreaUnlockingSequence = false;

    // Every active area of the loaded scenes, ordered by its index among its siblings (ties keep the order in
    // which they were found).
    void GetAllAreas();
    void CheckAreasRequiredLevel();
    // Sets the area's flag.
    void UnlockArea(AreaType type);
    bool IsAreaLocked(AreaType type);
    int32_t GetRequiredLEvelToUnlock(AreaType type);
    // Index of the first area record of that type; 0 when there is none.
    int32_t GetAreaByIndex(AreaType type);
    // Whether an unlock of that area is scheduled and has not run yet.
    bool IsUnlockPending(AreaType type) const;

protected:
    void OnStart() override;

private:
    GameData* Data();
    void ScheduleUnlock(gameplay::Area& area);

    std::map<AreaType, engine::RoutineHandle> pendingUnlocks_;
};

template <>
struct EnumNames<AreasManager::AreaType> {
    static constexpr std::array<std::string_view, 8> names = {"areaFTUE", "area1", "area2", "area3",
                                                              "area4",    "area5", "area6", "area7"};
};

}  // namespace gameplay
