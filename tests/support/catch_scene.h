/*
 * Extends the creature level so that a spider can catch, wrap and roll creatures under a fixed
 * time step. The constructor adds physics and registers the thread and cocoon templates, which the
 * silk controller later refers to by name. BuildCatchLevel then creates the floor, spawner,
 * interface and spider, runs one frame and writes known player and catching values. After that a
 * test places creatures with SpawnNear, advances with Steps, and reads the result through the
 * stored pointers, Active and ActiveThreads. BuildCatchLevel takes the place of the base class's
 * BuildLevel and fills the same spawner, player and catchRange pointers, so the inherited Spawn
 * and Spider work here too.
 */
#pragma once
// The creature level with physics and the spider's whole catching kit: catch range, silk controller (with a
// spinneret, thread and cocoon templates and a kinematic body for the cocoons' springs), the close-roll range
// on a child with its holder and one leg overrider, the toasts and the interface manager's cancel button.
#include <memory>
#include <string>

#include "core/player/catch_range.h"
#include "core/player/ik_overrider.h"
#include "core/world/layers.h"
#include "core/player/roll_range.h"
#include "core/player/silk.h"
#include "core/player/silk_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/leg_animator.h"
#include "engine/core/scene_query.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/spring_joint.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menus/interface/notification_manager.h"
#include "menus/interface/ui_manager.h"
#include "tests/support/creature_scene.h"

namespace catchtest {

using engine::SceneObject;
using engine::Vector3;

// Steps(50) therefore simulates one second.
constexpr double kStep = 0.02;  // one physics step per frame

class CatchScene : public creaturetest::CreatureScene {
protected:
    CatchScene() {
        // The base constructor has already added navigation and animation. Physics joins them
        // here, before BuildCatchLevel creates any bodies or colliders.
        Eng().AddSystem(std::make_unique<engine::PhysicsSystem>());
        for (const char* name : {"Thread", "ExtraThread", "CargoThread"})
            Eng().Templates().Register(name, {name}, [name] {
                // The factory runs after the loop has ended, so it captures the name by value. The
                // pointer stays valid because it refers to a string literal.
                SceneObject* root = SceneObject::Create(name);
                root->AddComponent<engine::LineRenderer>();
                gameplay::Silk* silk = root->AddComponent<gameplay::Silk>();
                silk->silkMinHeight = 1;
                silk->silkMaxHeight = 2;
                return root;
            });
        Eng().Templates().Register("Cocoon", {"Cocoon"}, [] {
            SceneObject* root = SceneObject::Create("Cocoon");
            auto* body = root->AddComponent<engine::Rigidbody>();
            // Kinematic and without gravity, a fresh cocoon stays where it is put until code moves
            // it or changes these settings. The body is added before the spring joint, which needs
            // one to act on.
            body->SetIsKinematic(true);
            body->SetUseGravity(false);
            root->AddComponent<engine::SpringJoint>();
            return root;
        });
    }

    void BuildCatchLevel(const Vector3& spiderAt = {-5, creaturetest::kGround, -5}) {
        Build([this, spiderAt] {
            SceneObject* floor = SceneObject::Create("Floor");
            // The floor is 1 m thick, so a centre 0.5 m below ground height puts its top exactly
            // at ground height. Its scale of 20 covers -10 to 10 in x and z, which contains the
            // default spider position and all the waypoints.
            floor->GetTransform().SetPosition({0, creaturetest::kGround - 0.5f, 0});
            floor->GetTransform().SetLocalScale({20, 1, 20});
            floor->AddComponent<engine::NavMeshSurface>();
            SceneObject* spawnerObject = SceneObject::Create("Spawner");
            spawner = spawnerObject->AddComponent<gameplay::Spawner>();
            // A zone the test fills by hand: the spawner spawns nothing, keeps the waypoints it is given and
            // brings recycled creatures back only after a long while.
            spawner->hasSpawned = spawner->isInitialzed = true;
            spawner->spawnerData.spawnerProperty.respawnTime = 1000;
            for (const Vector3& point : creaturetest::kWaypoints) spawner->AddDestination(point);

            toasts = SceneObject::Create("Toasts")->AddComponent<gameplay::NotificationManager>();
            toasts->NotifText = SceneObject::Create("Toast")->AddComponent<engine::Text>();
            ui = SceneObject::Create("UI")->AddComponent<gameplay::UIManager>();
            cancelButton = SceneObject::Create("CancelRolling")->AddComponent<engine::Button>();
            // The interface manager is given the button's object rather than the component. It
            // starts inactive, so Active(ui->CancelRollingBtn) is false until something shows it.
            ui->CancelRollingBtn = cancelButton->Owner();
            cancelButton->Owner()->SetActive(false);
            // Created outside the spider's hierarchy, so objects parented to the pool do not move
            // along with the spider.
            poolContainer = SceneObject::Create("CocoonPool");

            SceneObject* spider = SceneObject::Create("Player");
            spider->SetTag(std::string(gameplay::Tags::Player));
            spider->SetLayer(gameplay::Layers::Player);
            spider->GetTransform().SetPosition(spiderAt);
            auto* body = spider->AddComponent<engine::Rigidbody>();
            body->SetIsKinematic(true);
            body->SetUseGravity(false);
            spiderAnimator = spider->AddComponent<engine::Animator>();
            legs = spider->AddComponent<engine::LegAnimator>();
            player = spider->AddComponent<gameplay::PlayerStates>();
            catchRange = spider->AddComponent<gameplay::CatchRange>();
            // SetLayer above takes a layer index, while this field takes a mask of layers, hence
            // the conversion.
            catchRange->targetLayer = gameplay::Layers::Mask(gameplay::Layers::Enemy);
            silk = spider->AddComponent<gameplay::SilkController>();
            // These four names must match the templates registered in the constructor; renaming
            // one there means renaming it here.
            silk->SilkPrefab = "Thread";
            silk->ExtraSilkPrefab = "ExtraThread";
            silk->CargoSilkPrefab = "CargoThread";
            silk->silkCoverPrefab = "Cocoon";
            silk->animator = spiderAnimator;
            silk->coverPoolContainer = poolContainer;
            silk->silkSpawner = SceneObject::Create("Spinneret", spider);
            // The offset is relative to the spider: with the default position and no rotation, the
            // spinneret sits at x = -5, 0.5 above ground height, z = -4.7.
            silk->silkSpawner->GetTransform().SetLocalPosition({0, 0.5f, 0.3f});

            SceneObject* rollObject = SceneObject::Create("RollRange", spider);
            auto* sphere = rollObject->AddComponent<engine::SphereCollider>();
            // As a trigger the sphere detects overlaps without pushing creatures away.
            sphere->SetTrigger(true);
            sphere->SetRadius(0.8f);
            rollAnimator = rollObject->AddComponent<engine::Animator>();
            rollAnimator->SetEnabled(false);
            roll = rollObject->AddComponent<gameplay::RollRange>();
            roll->container = SceneObject::Create("Holder", rollObject);
            ik = SceneObject::Create("Leg", rollObject)->AddComponent<gameplay::IkOverrider>();
            ik->LegsAnim = legs;
            ik->LegIndex = {0, 1};
            // The leg targets the same holder that the roll range uses, so the holder has to be
            // created first. The roll range in turn lists this leg, which makes the two refer to
            // each other.
            ik->Target = roll->container;
            roll->IkLegs = {ik};
        });
        // The first frame runs the components' start code. The values below are written afterwards
        // so that they hold whatever that code sets.
        Frames(1, kStep);
        player->currentHealth = player->maxHealth = 100;
        player->currentCargo = 0;
        // Starting empty with room for 4, the spider can take four creatures of the default weight
        // 1, or one of weight 4.
        player->maxCargo = 4;
        catchRange->catchRange = 3;
        catchRange->rangeCoef = 1;
        catchRange->maxTargets = 1;
        catchRange->maxParts = 2;
        silk->catchingSpeed = 2;
        silk->extraPartCoef = 0.5f;
        silk->closeRollCoef = 3;
    }

    void Steps(int n) { Frames(n, kStep); }

    Vector3 SpiderAt() const { return Spider()->GetTransform().Position(); }
    // A creature `distance` metres east of the spider; the record weighs `weight` cargo.
    gameplay::EnemyController* SpawnNear(float distance, gameplay::eEnnemy::EnemyBehavior behavior = gameplay::eEnnemy::EnemyBehavior::Passive,
                               int32_t weight = 1) {
        // Starts from the shared Record and replaces its drop of 4 Meat with nothing; behaviour,
        // speeds and attack values stay as they were.
        auto record = Record(behavior);
        record->cargoWeight = weight;
        record->resourcesToDrop = {};  // fixed health: the drain needs a catcher
        record->health = 1000;
        // The distance is measured from where the spider is at the call: from the default
        // position, 2 puts the creature at x = -3, z = -5.
        return Spawn(behavior, SpiderAt() + Vector3(distance, 0, 0), record);
    }
    static bool Active(const engine::Ref<SceneObject>& object) {
        // An empty reference counts as inactive, and so does an object whose parent is switched
        // off.
        const SceneObject* o = object.Get();
        return o && o->ActiveInHierarchy();
    }
    // Threads of a pool's kind that are active in the scene.
    static int ActiveThreads() {
        int count = 0;
        // Counts Silk components from all three thread templates together. Pooled threads that are
        // switched off add nothing, even if the search returns them.
        for (gameplay::Silk* thread : engine::FindObjectsOfType<gameplay::Silk>()) count += thread->Owner()->ActiveInHierarchy() ? 1 : 0;
        return count;
    }

    // The scene holds these objects; the fixture just points at them. All are null until
    // BuildCatchLevel has run.
    gameplay::NotificationManager* toasts = nullptr;
    gameplay::UIManager* ui = nullptr;
    engine::Button* cancelButton = nullptr;
    SceneObject* poolContainer = nullptr;
    engine::Animator* spiderAnimator = nullptr;
    engine::LegAnimator* legs = nullptr;
    gameplay::SilkController* silk = nullptr;
    engine::Animator* rollAnimator = nullptr;
    gameplay::RollRange* roll = nullptr;
    gameplay::IkOverrider* ik = nullptr;
};

}  // namespace catchtest
