#pragma once
// Shows the screens of the current game state and hides the others, re-evaluating them at every change of
// the game state while enabled. A screen closes at once; one that opens waits its state's delay in real time
// (next frame when the state has none, also while the game is paused), and opens only if its state is still
// the current one by then.
#include <string_view>
#include <vector>

#include "core/flow/game_states.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "library/singleton.h"
#include "menus/interface/screen_base.h"
#include "menus/interface/screen_delay.h"

namespace gameplay {

class ScreenManager : public studio::HalvexSingleton::Singleton<ScreenManager> {
public:
    static constexpr std::string_view kTypeName = "ScreenManager";

    ScreenDelay m_ScreenDelays;
    std::vector<engine::Ref<ScreenBase>> m_Screens;

    // The game manager's current state; Idle without one.
    GameStates GameState() const;

    void UpdateScreenStates();
    void OpenScreen(ScreenBase* i_Screen);
    void CloseScreen(ScreenBase* i_Screen);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine OpenAfterDelay(engine::Ref<ScreenBase> screen, float delay);

    engine::Subscription stateChanges_;
};

}  // namespace gameplay
