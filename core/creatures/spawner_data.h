#pragma once
// The settings of one spawn zone, as the level gives them to its Spawner.
#include <cstdint>
#include <memory>
#include <string>

#include "core/creatures/e_ennemy.h"
#include "engine/core/object.h"

namespace gameplay {

class Area;
class Spawner;

struct SpawnerProperty {
    // Creatures the zone holds.
    int32_t totalCount = 0;
    // Seconds before a recycled creature returns; also the length of the all-killed countdown.
    float respawnTime = 0;
    // Spawn at start even while the area is locked; also lets an expired countdown respawn at start.
    bool spawnOnStart = false;
    // Keep the all-killed countdown and its preference keys.
    bool enableTimedRespawn = false;
    bool showCounterText = false;
};

struct SpawnerData {
    engine::Ref<Spawner> spawner;
    engine::Ref<Area> area;
    SpawnerProperty spawnerProperty;
    // The one record shared by the zone's normal-sized creatures.
    std::shared_ptr<eEnnemy::EnemyPropertys> enemyProperties;
    // Template of the creature.
    std::string enemyPrefab;
};

}  // namespace gameplay
