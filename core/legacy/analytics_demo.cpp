/*
 * Drives the analytics level events from a small demo and keeps its own level number in the
 * preferences, starting at 1 and rising with each win.
 */
#include "core/legacy/analytics_demo.h"

#include <limits>
#include <string>

#include "core/flow/halvex_analytics.h"
#include "engine/storage/preferences.h"

namespace gameplay {

void AnalyticsDemo::OnStart() {
    engine::Preferences& prefs = engine::Preferences::Current();
    if (!prefs.HasKey(kLevelKey)) prefs.SetInt(kLevelKey, 1);
    level = prefs.GetInt(kLevelKey, 1);
    RefreshLevel();
}

void AnalyticsDemo::StartGame() { HalvexAnalytics::OnLevelStart(); }

void AnalyticsDemo::FinishGame(bool win) {
    HalvexAnalytics::OnLevelComplete(win);
    if (!win) return;
    // Stops at the largest int32 value, since incrementing past it would be undefined behaviour.
    if (level < std::numeric_limits<int32_t>::max()) ++level;
    engine::Preferences::Current().SetInt(kLevelKey, level);
    RefreshLevel();
}

void AnalyticsDemo::RefreshLevel() {
    if (engine::Text* text = LevelText.Get()) text->SetText("Level " + std::to_string(level));
}

}  // namespace gameplay
