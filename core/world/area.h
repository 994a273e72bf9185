#pragma once
// One walled area of the level, on the area's root object. The areas manager decides when it unlocks; the
// area then reports the unlock, records it and ends the unlock, which clears the manager's unlocking flag.
// The gates, their camera sequence and the area's spawners are not part of this component yet.
#include <string_view>

#include "core/world/areas_manager.h"
#include "engine/core/component.h"

namespace gameplay {

class Area : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Area";

    AreasManager::AreaType areatype = AreasManager::AreaType::areaFTUE;

    // Sends the design event "Area Unlock:" + the type's name, sets the area's flag through the areas manager,
    // then ends the unlock.
    void UnlockArea();
    // Clears the areas manager's unlocking flag.
    void AreaSequenceFinished();
};

}  // namespace gameplay
