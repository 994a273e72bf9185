#pragma once
// How long, in real seconds, the screens of each game state wait before they open.
#include "core/flow/game_states.h"
#include "library/serialized_dictionary.h"

namespace gameplay {

class ScreenDelay : public studio::SerializedDictionary<GameStates, float> {};

}  // namespace gameplay
