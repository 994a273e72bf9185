#pragma once
// The sound vocabulary of the game.
#include <cstdint>

namespace gameplay {

enum class eSounds : int32_t {
    LeftStep = 0,
    RightStep = 1,
    Money = 2,
    Collectible = 3,
    Shoot = 4,
    UnlockBit = 5,
    WinSound = 6,
    Unlock = 7,
    LeftHit = 8,
    RightHit = 9,
    Gem = 10,
    MenuSound = 11,
    BuySound = 12,
    CatchSound = 13,
    UnlockZone = 14,
    MenuClick = 15,
};

}  // namespace gameplay
