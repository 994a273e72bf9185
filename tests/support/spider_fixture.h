#pragma once
// A game fixture with physics, input and animation, a game manager with small design data, and helpers that lay
// out ground boxes and the spider.
#include <memory>
#include <string>

#include "core/design/bm_data.h"
#include "core/design/game_data.h"
#include "core/flow/game_manager.h"
#include "core/design/player_data.h"
#include "core/world/layers.h"
#include "core/player/new_spider_controller.h"
#include "engine/animation/animation_system.h"
#include "engine/core/scene_object.h"
#include "engine/input/input_system.h"
#include "engine/input/joystick.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_system.h"
#include "tests/support/game_fixture.h"

namespace spidertest {

class SpiderFixture : public testsupport::GameFixture {
protected:
    static constexpr double kStep = 0.02;  // one physics step per frame

    SpiderFixture() {
        Eng().AddSystem(std::make_unique<engine::PhysicsSystem>());
        Eng().AddSystem(std::make_unique<engine::InputSystem>());
        Eng().AddSystem(std::make_unique<engine::AnimationSystem>());
        playerData->playerData.maxHealth->initialValue = 100;
        playerData->playerData.cargoCapacity->initialValue = 4;
        playerData->playerData.moveSpeed->initialValue = 4;
        bmData->bmLevelData.currentlvl = 1;
    }

    // Frames of one physics step each.
    void Steps(int n) { Frames(n, kStep); }

    // The game manager with this fixture's data; call inside a scene builder.
    gameplay::GameManager* AddGameManager() {
        auto* manager = engine::SceneObject::Create("GameManager")->AddComponent<gameplay::GameManager>();
        manager->gameData = gameData;
        manager->playerData = playerData;
        manager->bmData = bmData;
        return manager;
    }
    // A solid box on the ground layer.
    static engine::SceneObject* AddGround(const std::string& name, const engine::Vector3& center,
                                          const engine::Vector3& size,
                                          const engine::Quaternion& rotation = engine::Quaternion::Identity()) {
        engine::SceneObject* box = engine::SceneObject::Create(name);
        box->SetLayer(gameplay::Layers::Ground);
        box->GetTransform().SetPositionAndRotation(center, rotation);
        box->AddComponent<engine::BoxCollider>()->SetSize(size);
        return box;
    }
    // A flat rectangle on the ground layer, width (x) by length (z) in its own frame, facing its up axis.
    static engine::SceneObject* AddPlane(const std::string& name, const engine::Vector3& center, float width,
                                         float length,
                                         const engine::Quaternion& rotation = engine::Quaternion::Identity()) {
        engine::SceneObject* plane = engine::SceneObject::Create(name);
        plane->SetLayer(gameplay::Layers::Ground);
        plane->GetTransform().SetPositionAndRotation(center, rotation);
        const float x = width / 2, z = length / 2;
        plane->AddComponent<engine::MeshCollider>()->SetMesh({{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}},
                                                             {0, 2, 1, 0, 3, 2});
        return plane;
    }
    // The plane y = 0 from z = zMin to z = zMax, 20 wide.
    static engine::SceneObject* AddFloor(float zMin = -10, float zMax = 10) {
        return AddPlane("Floor", {0, 0, (zMin + zMax) / 2}, 20, zMax - zMin);
    }
    static gameplay::NewSpiderController* AddSpider(const engine::Vector3& position) {
        engine::SceneObject* spider = engine::SceneObject::Create("Spider");
        spider->SetLayer(gameplay::Layers::Player);
        spider->GetTransform().SetPosition(position);
        auto* controller = spider->AddComponent<gameplay::NewSpiderController>();
        controller->GroundMask = gameplay::Layers::Mask(gameplay::Layers::Ground);
        return controller;
    }
    static engine::Joystick* AddJoystick() {
        return engine::SceneObject::Create("Joystick")->AddComponent<engine::Joystick>();
    }
    engine::InputSystem& Keys() { return *Eng().GetSystem<engine::InputSystem>(); }

    std::shared_ptr<gameplay::GameData> gameData = std::make_shared<gameplay::GameData>();
    std::shared_ptr<gameplay::PlayerData> playerData = std::make_shared<gameplay::PlayerData>();
    std::shared_ptr<gameplay::BMData> bmData = std::make_shared<gameplay::BMData>();
};

}  // namespace spidertest
