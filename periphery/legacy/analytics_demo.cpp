/*
 * Drives the demo panel's buttons, level counter and label. OnStart loads the stored level and
 * binds the buttons; their clicks reach StartGame and FinishGame, which report to HalvexAnalytics.
 * A win also updates the field, the stored key and the label, in that order.
 */
#include "periphery/legacy/analytics_demo.h"

#include <limits>
#include <string>

#include "core/flow/halvex_analytics.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"

namespace gameplay {

void AnalyticsDemo::OnStart() {
    engine::Preferences& prefs = engine::Preferences::Current();
    if (!prefs.HasKey(kLevelKey)) prefs.SetInt(kLevelKey, 1);
    level = prefs.GetInt(kLevelKey, 1);
    RefreshLevel();
    const engine::Ref<AnalyticsDemo> self = this;
    // Objects that are unset or have no Button are skipped. The listener copies self and action
    // because it outlives this call, and looks the demo up again at each click.
    auto bind = [&self](const engine::Ref<engine::SceneObject>& object, void (*action)(AnalyticsDemo&)) {
        engine::SceneObject* target = object.Get();
        engine::Button* button = target ? target->GetComponent<engine::Button>() : nullptr;
        if (!button) return;
        button->OnClick().AddListener([self, action] {
            if (AnalyticsDemo* demo = self.Get()) action(*demo);
        });
    };
    bind(StartButton, [](AnalyticsDemo& demo) { demo.StartGame(); });
    bind(WinButton, [](AnalyticsDemo& demo) { demo.FinishGame(true); });
    bind(FailButton, [](AnalyticsDemo& demo) { demo.FinishGame(false); });
}

void AnalyticsDemo::StartGame() { HalvexAnalytics::OnLevelStart(); }

void AnalyticsDemo::FinishGame(bool win) {
    HalvexAnalytics::OnLevelComplete(win);
    if (!win) return;
    // The check avoids signed overflow: a win at level 3 stores 4, while at the largest int32_t
    // the level stays put.
    if (level < std::numeric_limits<int32_t>::max()) ++level;
    engine::Preferences::Current().SetInt(kLevelKey, level);
    RefreshLevel();
}

void AnalyticsDemo::RefreshLevel() {
    if (engine::Text* text = LevelText.Get()) text->SetText("Level " + std::to_string(level));
}

}  // namespace gameplay
