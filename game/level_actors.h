#pragma once
// Brings the creatures a level placed to life once the scene runs. At start, after every other component's
// start (so that the spider's state is registered and the creatures have looked up their parts), each
// creature gets the record of its behaviour in its area from the creature catalog, with its spawner
// (EnemyController::Initialize). The catalog is the asset registry's, registered from the content root when
// nobody has yet.
#include <string_view>
#include <vector>

#include "core/world/areas_manager.h"
#include "core/creatures/e_ennemy.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace gameplay {
class EnemyController;
class Spawner;
}  // namespace gameplay

namespace level {

class LevelActors : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LevelActors";

    struct Creature {
        engine::Ref<gameplay::EnemyController> controller;
        engine::Ref<gameplay::Spawner> spawner;
        gameplay::eEnnemy::EnemyBehavior behavior = gameplay::eEnnemy::EnemyBehavior::Passive;
        gameplay::AreasManager::AreaType area = gameplay::AreasManager::AreaType::areaFTUE;
    };
    std::vector<Creature> creatures;

    int ExecutionOrder() const override { return 1000; }

protected:
    void OnStart() override;
};

}  // namespace level
