#pragma once
// The collapsible mini quest panel of the play screen with its toggle button. Its open state survives restarts
// in the integer key "MiniQuestPanelState" (1 open, 0 closed).
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "library/singleton.h"

namespace gameplay {

class MiniQuestUi : public studio::HalvexSingleton::Singleton<MiniQuestUi> {
public:
    static constexpr std::string_view kTypeName = "MiniQuestUi";
    static constexpr std::string_view PanelStateKey = "MiniQuestPanelState";

    engine::Ref<engine::SceneObject> miniQuestPanel;
    // Shown while the panel is closed, and while it is open.
    engine::Ref<engine::SceneObject> arrowopen;
    engine::Ref<engine::SceneObject> arrowClose;
    engine::Ref<engine::Button> questButton;

    // Opening also shows the toggle button (hidden at start while no quest runs).
    void OpenMiniQuests(bool open);
    // Flips the panel and stores its state at once.
    void ToggleQuest();
    bool IsOpen() const;

protected:
    void OnStart() override;
    void OnApplicationQuit() override;

private:
    void StoreState(bool open);
};

}  // namespace gameplay
