#pragma once
// A small level for creature tests: a 20 x 20 m floor with its top at ground height and a navigation mesh on
// it, a spawner with five waypoints, and the spider (PlayerStates and CatchRange) standing on the floor.
// Creatures come from the shipped creature templates.
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "core/player/catch_range.h"
#include "game/creature_templates.h"
#include "core/creatures/e_ennemy.h"
#include "core/creatures/enemy_controller.h"
#include "core/player/player_states.h"
#include "core/creatures/spawner.h"
#include "engine/animation/animation_system.h"
#include "engine/core/scene_object.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation_system.h"
#include "tests/support/game_fixture.h"

namespace creaturetest {

constexpr float kGround = gameplay::Spawner::kGroundHeight;
// The floor covers -kFloorHalf..kFloorHalf in x and z.
constexpr float kFloorHalf = 10.0f;

inline const std::array<engine::Vector3, 5> kWaypoints = {
    engine::Vector3(6, kGround, 6), engine::Vector3(-6, kGround, 6), engine::Vector3(6, kGround, -6),
    engine::Vector3(-6, kGround, -6), engine::Vector3(0, kGround, 7)};

inline float HorizontalDistance(const engine::Vector3& a, const engine::Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// What BuildLevel puts in the scene.
struct Level {
    bool floor = true;
    bool waypoints = true;
    engine::Vector3 spider{-5, kGround, -5};
};

class CreatureScene : public testsupport::GameFixture {
protected:

    CreatureScene() {
        Eng().AddSystem(std::make_unique<engine::NavigationSystem>());
        Eng().AddSystem(std::make_unique<engine::AnimationSystem>());
        game::RegisterCreatureTemplates(Eng().Templates());
    }

    void BuildLevel(Level level = {}) {
        Build([this, level] {
            if (level.floor) {
                engine::SceneObject* floor = engine::SceneObject::Create("Floor");
                floor->GetTransform().SetPosition({0, kGround - 0.5f, 0});
                floor->GetTransform().SetLocalScale({2 * kFloorHalf, 1, 2 * kFloorHalf});
                floor->AddComponent<engine::NavMeshSurface>();
            }
            engine::SceneObject* spawnerObject = engine::SceneObject::Create("Spawner");
            spawner = spawnerObject->AddComponent<gameplay::Spawner>();
            // A zone the test fills by hand: the spawner spawns nothing, keeps the waypoints it is given and
            // brings recycled creatures back only after a long while.
            spawner->hasSpawned = spawner->isInitialzed = true;
            spawner->spawnerData.spawnerProperty.respawnTime = 1000;
            if (level.waypoints)
                for (const engine::Vector3& point : kWaypoints) spawner->AddDestination(point);

            engine::SceneObject* spider = engine::SceneObject::Create("Player");
            spider->SetTag("Player");
            spider->GetTransform().SetPosition(level.spider);
            player = spider->AddComponent<gameplay::PlayerStates>();
            catchRange = spider->AddComponent<gameplay::CatchRange>();
        });
        Frames(1);  // starts
        player->currentHealth = player->maxHealth = 100;
    }

    // A record of `behavior` dropping 4 Meat, with speeds that tell the states apart.
    static std::shared_ptr<gameplay::eEnnemy::EnemyPropertys> Record(gameplay::eEnnemy::EnemyBehavior behavior) {
        auto record = std::make_shared<gameplay::eEnnemy::EnemyPropertys>();
        record->enemyBehavior = behavior;
        record->runSpeed = 4;
        record->followSpeed = 3.5f;
        record->catchedSpeed = 2.5f;
        record->attackDistance = 1.5f;
        record->attackDamage = 7;
        record->resourcesToDrop = {{gameplay::ResourceType::Meat, 4}};
        return record;
    }

    // A creature of the template for `behavior`, at `at` under the spawner, initialised with `record`.
    gameplay::EnemyController* Spawn(gameplay::eEnnemy::EnemyBehavior behavior, const engine::Vector3& at,
                           std::shared_ptr<gameplay::eEnnemy::EnemyPropertys> record = nullptr) {
        engine::SceneObject* object = Eng().Templates().Instantiate(
            std::string(game::CreatureTemplateName(behavior)), at, engine::Quaternion::Identity(), &spawner->GetTransform());
        auto* creature = object->GetComponent<gameplay::EnemyController>();
        creature->Initialize(record ? record : Record(behavior), spawner);
        return creature;
    }

    engine::SceneObject* Spider() const { return player->Owner(); }

    gameplay::Spawner* spawner = nullptr;
    gameplay::PlayerStates* player = nullptr;
    gameplay::CatchRange* catchRange = nullptr;
};

}  // namespace creaturetest
