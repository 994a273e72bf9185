#pragma once
// The level-up of a building with levels of its own (the black market, a farm), as its menu shows and takes it:
// offered once enough upgrades were bought at the current level and while the highest level is not reached,
// pressable while its price is covered.
#include <string>

#include "core/design/building_level_property.h"
#include "core/economy/resource_type.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace gameplay {

struct BuildingLevelUp {
    // The whole price of the next level.
    static double Price(const BuildingLevelProperty& level);
    // Offered and its price covered in `currency` now (a button may be stale).
    static bool Ready(const BuildingLevelProperty& level, ResourceType currency);
    // The level-up button and its price label, and the star rows of the current and of the next level.
    static void Show(const BuildingLevelProperty& level, ResourceType currency, engine::Button* button,
                     engine::Text* price, engine::SceneObject* starsNow, engine::SceneObject* starsNext,
                     const std::string& unlockStar);
    // Takes the price in `currency`, with the purchase's haptic and sound.
    static void Pay(ResourceType currency, double price);

private:
    static bool Offered(const BuildingLevelProperty& level);
};

}  // namespace gameplay
