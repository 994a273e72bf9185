/*
 * Passes open and close requests to the listed screens whose id matches, skipping empty
 * references, and relays the game's state.
 */
#include "periphery/widgets/hud_manager.h"

#include "core/flow/game_manager.h"

namespace gameplay {

void HudManager::OpenScreen(eScreens i_Screen) {
    // A copy is walked, so a screen that changes m_Screens while it opens cannot invalidate this
    // loop.
    const std::vector<engine::Ref<HudBase>> screens = m_Screens;
    for (const engine::Ref<HudBase>& entry : screens)
        if (HudBase* screen = entry.Get(); screen && screen->Screen == i_Screen) screen->OpenScreen();
}

void HudManager::CloseScreen(eScreens i_Screen) {
    const std::vector<engine::Ref<HudBase>> screens = m_Screens;
    for (const engine::Ref<HudBase>& entry : screens)
        if (HudBase* screen = entry.Get(); screen && screen->Screen == i_Screen) screen->CloseScreen();
}

GameStates HudManager::GameState() const {
    const GameManager* game = GameManager::Instance();
    return game ? game->GameState() : GameStates::Idle;
}

}  // namespace gameplay
