#pragma once
// What a gift chest may hold at a player level, and the draw of one chest: an entry chosen uniformly, then an
// amount uniformly in its [min, max], both ends included.
//
//   level 1: Teeth 1-1             level 2: Teeth 1-3, Gems 1-2     level 3: Teeth 3-7, Gems 3-3
//   level 4: Teeth 4-10, Gems 3-5  any other level: Teeth 5-15, Gems 3-5
// Once the fragments are open (the fourth area unlocked) the fragments the player has already been asked for
// (their "resourceNeeded" key exists) are added: purple 3-5, green 1-2, blue 1-1, red 1-1, in this order.
#include <cstdint>
#include <vector>

#include "core/economy/resource_type.h"

namespace engine {
class Preferences;
class Random;
}  // namespace engine

namespace gameplay {

class GiftChestDraw {
public:
    struct Entry {
        ResourceType type;
        int32_t min;
        int32_t max;
    };
    struct Chest {
        ResourceType type;
        int64_t amount;
    };

    static std::vector<Entry> Candidates(int32_t level, bool fragmentsOpen, const engine::Preferences& prefs);
    // One chest from non-empty `entries`.
    static Chest Draw(const std::vector<Entry>& entries, engine::Random& random);
};

}  // namespace gameplay
