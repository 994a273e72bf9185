/*
 * Instantiates the game's creature and projectile templates by name and checks that they carry the
 * tags, layers, colliders and references the gameplay code works with. Each creature then gets its
 * shipped record from the default catalog and runs for two frames, to show that the template works
 * with real data. The level is built first, because the creatures need its spawner.
 */
#include "game/creature_templates.h"

#include <gtest/gtest.h>

#include <string>

#include "core/creatures/creature_catalog.h"
#include "core/creatures/enemy_propertys_controller.h"
#include "core/world/layers.h"
#include "core/creatures/projectile.h"
#include "core/player/skin_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/canvas_group.h"
#include "tests/support/creature_scene.h"

using namespace studio;
using namespace gameplay;

using eEnnemy::EnemyBehavior;

namespace creaturetest {
namespace {

class CreatureTemplatesTest : public CreatureScene {};

TEST_F(CreatureTemplatesTest, EveryBehaviourHasACreatureThatLivesOnItsShippedRecord) {
    BuildLevel();
    const auto catalog = CreatureCatalog::Defaults();
    // A new behaviour has to be added to this list by hand to be covered.
    for (EnemyBehavior behavior : {EnemyBehavior::Passive, EnemyBehavior::Ranged, EnemyBehavior::Melee}) {
        // Names the behaviour in each failure. A failed ASSERT ends the whole test, so the
        // behaviours after it are not checked.
        SCOPED_TRACE(std::string(EnumName(behavior)));
        const std::string name(game::CreatureTemplateName(behavior));
        ASSERT_TRUE(Eng().Templates().Has(name));
        engine::SceneObject* creature = Eng().Templates().Instantiate(name, &spawner->GetTransform());
        ASSERT_NE(creature, nullptr);
        EXPECT_EQ(creature->Tag(), Tags::Enemy);
        EXPECT_EQ(creature->Layer(), Layers::Enemy);
        auto* ball = creature->GetComponent<engine::SphereCollider>();
        ASSERT_NE(ball, nullptr);
        EXPECT_TRUE(ball->IsTrigger());

        auto* controller = creature->GetComponent<EnemyController>();
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->enemyBehavior, behavior);
        // Reads both ways: a ranged creature must name a projectile, and the other two must not.
        EXPECT_EQ(controller->projectilePrefab.empty(), behavior != EnemyBehavior::Ranged);
        EXPECT_TRUE(controller->silkCoverMesh && controller->silkCoverTransform && controller->catchSilk &&
                    controller->Shadow && controller->rollEffect && controller->effectPos1 &&
                    controller->effectPos2 && controller->enemyAnimator && controller->skinController);
        EnemyPropertysController* properties = controller->enemyPropertyController.Get();
        ASSERT_NE(properties, nullptr);
        EXPECT_EQ(properties->ResourcesUI.size(), 3u);
        EXPECT_NE(properties->CanvasObject(), nullptr);

        const auto record = catalog.Find(behavior, AreasManager::AreaType::area1);
        // The record comes before the first frame, so the creature's updates already have their
        // data.
        controller->Initialize(record, spawner);
        EXPECT_EQ(controller->Property(), record);
        EXPECT_TRUE(properties->ResourcesUI[0].Get()->ActiveSelf());  // the Meat slot
        EXPECT_FALSE(properties->ResourcesUI[1].Get()->ActiveSelf());
        Frames(2);
        EXPECT_EQ(properties->canvasGroup.Get()->Alpha(), 0);
        EXPECT_NE(creature->GetTransform().Position(), engine::Vector3(0, 0, 0));  // walking to a waypoint
    }
}

TEST_F(CreatureTemplatesTest, ProjectileIsABulletCarriedWithoutGravity) {
    // Declared outside the lambda because the checks run after Build has returned.
    engine::SceneObject* shot = nullptr;
    Build([&] { shot = Eng().Templates().Instantiate(std::string(game::kCreatureProjectileTemplate)); });
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->Tag(), Tags::Bullet);
    EXPECT_TRUE(shot->GetComponent<engine::SphereCollider>()->IsTrigger());
    // With gravity on, the shot would drop on its way instead of keeping its line.
    EXPECT_FALSE(shot->GetComponent<engine::Rigidbody>()->UseGravity());
    EXPECT_NE(shot->GetComponent<Projectile>(), nullptr);
}

}  // namespace
}  // namespace creaturetest
