#pragma once
// The engine fixture with the menus as the run's interface, for tests of game code: what the rules ask of the
// interface (toasts, sounds, popups, panels) reaches the menus of the scene, as in the game.
#include "menus/interface/menu_feedback.h"
#include "tests/support/engine_fixture.h"

namespace testsupport {

class GameFixture : public EngineFixture {
protected:
    GameFixture() { gameplay::MenuFeedback::Install(Eng()); }
};

}  // namespace testsupport
