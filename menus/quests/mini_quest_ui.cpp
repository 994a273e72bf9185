/*
 * Shows or folds the mini quest panel and remembers which. The button press and the startup
 * restore both end in OpenMiniQuests, which sets the panel and its two arrows together.
 * OpenMiniQuests itself stores nothing: the state is written by a toggle and again on quitting.
 */
#include "menus/quests/mini_quest_ui.h"

#include "engine/storage/preferences.h"

namespace gameplay {

void MiniQuestUi::OnStart() {
    if (engine::Button* button = questButton.Get()) button->OnClick().AddListener([this] { ToggleQuest(); });
    OpenMiniQuests(engine::Preferences::Current().GetInt(PanelStateKey, 0) == 1);
}

bool MiniQuestUi::IsOpen() const {
    const engine::SceneObject* panel = miniQuestPanel.Get();
    return panel && panel->ActiveSelf();
}

void MiniQuestUi::OpenMiniQuests(bool open) {
    // Closing leaves the button as it is, so the panel can be opened again.
    if (open)
        if (engine::Button* button = questButton.Get()) button->Owner()->SetActive(true);
    if (engine::SceneObject* panel = miniQuestPanel.Get()) panel->SetActive(open);
    if (engine::SceneObject* arrow = arrowopen.Get()) arrow->SetActive(!open);
    if (engine::SceneObject* arrow = arrowClose.Get()) arrow->SetActive(open);
}

void MiniQuestUi::ToggleQuest() {
    const bool open = !IsOpen();
    OpenMiniQuests(open);
    StoreState(open);
}

void MiniQuestUi::StoreState(bool open) {
    engine::Preferences& prefs = engine::Preferences::Current();
    prefs.SetInt(PanelStateKey, open ? 1 : 0);
    prefs.Save();
}

void MiniQuestUi::OnApplicationQuit() { StoreState(IsOpen()); }

}  // namespace gameplay
