#pragma once
// Opens and closes the heads-up display's screens by id: every listed screen with that id.
#include <string_view>
#include <vector>

#include "core/flow/game_states.h"
#include "engine/core/object.h"
#include "library/singleton.h"
#include "periphery/widgets/hud_base.h"

namespace gameplay {

class HudManager : public studio::HalvexSingleton::Singleton<HudManager> {
public:
    static constexpr std::string_view kTypeName = "HudManager";

    std::vector<engine::Ref<HudBase>> m_Screens;

    void OpenScreen(eScreens i_Screen);
    void CloseScreen(eScreens i_Screen);
    // The game manager's current state (Idle without one).
    GameStates GameState() const;
};

}  // namespace gameplay
