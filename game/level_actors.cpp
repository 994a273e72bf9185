/*
 * Walks the level's list of placed creatures once at start and pairs each with its catalog record
 * and spawner. A creature that cannot be served is passed over, so the others still start.
 */
#include "game/level_actors.h"

#include <memory>
#include <string>

#include "core/creatures/creature_catalog.h"
#include "core/creatures/enemy_controller.h"
#include "core/creatures/spawner.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"

namespace level {

void LevelActors::OnStart() {
    if (creatures.empty()) return;
    engine::AssetRegistry& assets = engine::Engine::Current().Assets();
    const std::string path(gameplay::CreatureCatalog::kResourcePath);
    std::shared_ptr<gameplay::CreatureCatalog> catalog = assets.Get<gameplay::CreatureCatalog>(path);
    // The catalog is registered on first need and asked for again; if it is still null, each
    // creature below takes the error path.
    if (!catalog) {
        gameplay::CreatureCatalog::Register(assets, assets.ContentRoot());
        catalog = assets.Get<gameplay::CreatureCatalog>(path);
    }
    for (const Creature& creature : creatures) {
        gameplay::EnemyController* controller = creature.controller.Get();
        if (!controller) continue;
        std::shared_ptr<gameplay::eEnnemy::EnemyPropertys> record = catalog ? catalog->Find(creature.behavior, creature.area)
                                                                  : nullptr;
        if (!record) {
            engine::Log::Error("LevelActors: the creature catalog has no " + std::string(gameplay::EnumName(creature.behavior)) +
                               " record for " + std::string(gameplay::EnumName(creature.area)) + "; " +
                               controller->Owner()->Path() + " stays where it is");
            continue;
        }
        // Parts are looked up before Initialize, so it does not depend on the controller's own
        // start having run.
        controller->LookUpComponents();
        controller->Initialize(std::move(record), creature.spawner.Get());
    }
}

}  // namespace level
