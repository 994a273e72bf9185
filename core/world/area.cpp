#include "core/world/area.h"

#include <string>

#include "kit/lm_analytics.h"

namespace gameplay {

void Area::UnlockArea() {
    kit::LMAnalytics::NewDesignEvent("Area Unlock:" + std::string(EnumName(areatype)), 0.0);
    if (AreasManager* areas = AreasManager::Instance()) areas->UnlockArea(areatype);
    AreaSequenceFinished();
}

void Area::AreaSequenceFinished() {
    if (AreasManager* areas = AreasManager::Instance()) areas->isAreaUnlockingSequence = false;
}

}  // namespace gameplay
