/*
 * Passes the request to the player's state; without a player nothing happens.
 */
#include "core/world/silk_controller.h"

#include "core/world/player_states.h"

void SilkController::DestroyAllCargo() {
    if (PlayerStates* states = PlayerStates::Instance()) states->DropCargo();
}
