#pragma once
#include <cstdint>

namespace gameplay {

enum class GameStates : int32_t { Idle = 0, Playing = 1, Zone1 = 2, Zone2 = 3, Zone3 = 4, Zone4 = 5, Zone5 = 6 };

}  // namespace gameplay
