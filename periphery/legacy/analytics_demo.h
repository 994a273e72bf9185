#pragma once
// A demo panel for the analytics level events: its buttons (bound at start) start a level and finish it won or
// lost; a win
// raises the level kept in the integer key "level" (1 when missing) and shows it as "Level <n>".
#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"

namespace gameplay {

class AnalyticsDemo : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "AnalyticsDemo";
    static constexpr std::string_view kLevelKey = "level";

    engine::Ref<engine::SceneObject> StartButton;
    engine::Ref<engine::SceneObject> WinButton;
    engine::Ref<engine::SceneObject> FailButton;
    engine::Ref<engine::Text> LevelText;
    int32_t level = 0;

    void StartGame();
    void FinishGame(bool win);
    void RefreshLevel();

protected:
    void OnStart() override;
};

}  // namespace gameplay
