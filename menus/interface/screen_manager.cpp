/*
 * Switches full-screen objects on and off to match the game state. Enabling the manager and each
 * state change run the same pass over all registered screens: the matching ones start a delayed
 * opening, the others are deactivated at once.
 */
#include "menus/interface/screen_manager.h"

#include "core/flow/game_manager.h"
#include "engine/core/scene_object.h"

namespace gameplay {

GameStates ScreenManager::GameState() const {
    const GameManager* game = GameManager::InstanceOrNull();
    return game ? game->GameState() : GameStates::Idle;
}

void ScreenManager::OnEnable() {
    // The callback looks the manager up through a Ref at each call instead of keeping a raw
    // pointer.
    engine::Ref<ScreenManager> self(this);
    stateChanges_ = GameManager::OnGameStateChange().Subscribe([self] {
        if (ScreenManager* manager = self.Get()) manager->UpdateScreenStates();
    });
    UpdateScreenStates();
}

void ScreenManager::OnDisable() { stateChanges_.Disconnect(); }

void ScreenManager::UpdateScreenStates() {
    const GameStates state = GameState();
    for (const engine::Ref<ScreenBase>& ref : m_Screens) {
        ScreenBase* screen = ref.Get();
        // A screen that no longer exists leaves an empty entry, which is passed over.
        if (!screen) continue;
        if (screen->ScreenState == state) OpenScreen(screen);
        else CloseScreen(screen);
    }
}

void ScreenManager::OpenScreen(ScreenBase* i_Screen) {
    if (!i_Screen) return;
    // The delay belongs to the current game state, not to the screen passed in; the two agree when
    // the call comes from UpdateScreenStates.
    const auto entry = m_ScreenDelays.find(GameState());
    StartRoutine(OpenAfterDelay(i_Screen, entry == m_ScreenDelays.end() ? 0.0f : entry->second));
}

engine::Routine ScreenManager::OpenAfterDelay(engine::Ref<ScreenBase> screen, float delay) {
    co_await engine::WaitForSecondsRealtime(delay);
    // A state left meanwhile has closed this screen; opening it now would show it in the wrong state.
    if (ScreenBase* s = screen.Get(); s && s->ScreenState == GameState()) s->Owner()->SetActive(true);
}

void ScreenManager::CloseScreen(ScreenBase* i_Screen) {
    if (i_Screen) i_Screen->Owner()->SetActive(false);
}

}  // namespace gameplay
