#pragma once
// What the analytics facade counts over one run: the time spent in the current level, whether it is being
// counted, the level progress last read and whether the run is still a new session. Kept by the engine
// (HalvexAnalytics::Session()), so a new engine starts a new session.
#include <cstdint>

namespace gameplay {

struct AnalyticsSession {
    float timeSpend = 0;
    bool countTime = false;
    int32_t level_progress = 0;
    bool _newSession = true;
};

}  // namespace gameplay
