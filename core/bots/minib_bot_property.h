#pragma once
// The values one kind of mini-bot reads, shared by every bot of that kind: the manager rewrites them from the
// upgrade levels, so a purchase reaches every bot at once.
#include "core/design/mini_bot_type.h"

namespace gameplay {

struct MinibBotProperty {
    float count = 0;           // wanted number of bots of the kind (before granted ones)
    float maxCargo = 0;        // cargo capacity of each bot
    float catchingSpeed = 0;   // health drained per second from a creature a catcher holds
    MiniBotType type = MiniBotType::Catcher;
};

}  // namespace gameplay
