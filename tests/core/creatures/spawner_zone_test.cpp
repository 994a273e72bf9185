// The spawner's own life: filling its zone, growing and dressing its creatures, kills, returns and the
// all-killed countdown across restarts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/creatures/enemy_controller.h"
#include "core/creatures/spawner.h"
#include "core/economy/coins_reward_internet.h"
#include "core/world/area.h"
#include "engine/core/scene_query.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation_system.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/text.h"
#include "game/creature_templates.h"
#include "tests/support/game_fixture.h"

using namespace gameplay;
using engine::Vector3;

namespace {

constexpr float kGround = Spawner::kGroundHeight;

// Settings for BuildZone; a test names only the ones it cares about, and the defaults give an
// untimed zone of three creatures that each drop 4 Meat.
struct Zone {
    int32_t totalCount = 3;
    float respawnTime = 10;
    bool timed = false;
    int32_t cargoWeight = 1;
    std::vector<eEnnemy::ResourceProperty> drops = {{ResourceType::Meat, 4}};
};

class SpawnerZone : public testsupport::GameFixture {
protected:
    // Both must be in place before a scene is built: the floor's surface needs the navigation
    // system, and the spawner names its creature by a template.
    SpawnerZone() {
        Eng().AddSystem(std::make_unique<engine::NavigationSystem>());
        game::RegisterCreatureTemplates(Eng().Templates());
    }

    // A floor, the area "area2" and below it a spawner whose zone spans x 2..8, z -3..3. The saved state is
    // kept under "area2" + 0.
    void BuildZone(const Zone& zone) {
        // The settings are captured by copy, so the builder does not hold on to a temporary of the
        // caller.
        Build([this, zone] {
            engine::SceneObject* floor = engine::SceneObject::Create("Floor");
            // A floor of height 1 with its centre half a unit below the ground has its top exactly
            // at kGround.
            floor->GetTransform().SetPosition({0, kGround - 0.5f, 0});
            floor->GetTransform().SetLocalScale({30, 1, 30});
            floor->AddComponent<engine::NavMeshSurface>();
            offline = engine::SceneObject::Create("Offline")->AddComponent<CoinsRewardInternet>();
            engine::SceneObject* area = engine::SceneObject::Create("area2");
            area->AddComponent<Area>()->areatype = AreasManager::AreaType::area2;
            engine::SceneObject* object = engine::SceneObject::Create("Zone", area);
            object->GetTransform().SetPosition({5, kGround, 0});
            object->AddComponent<engine::BoxCollider>()->SetSize({6, 2, 6});
            spawner = object->AddComponent<Spawner>();
            SpawnerProperty& settings = spawner->spawnerData.spawnerProperty;
            // The last two fields both follow timed, so a test switches them on or off together.
            settings = {zone.totalCount, zone.respawnTime, false, zone.timed, zone.timed};
            spawner->spawnerData.enemyPrefab = std::string(game::kPassiveCreatureTemplate);
            record = std::make_shared<eEnnemy::EnemyPropertys>();
            record->cargoWeight = zone.cargoWeight;
            record->resourcesToDrop = zone.drops;
            // The fixture keeps a pointer to the record it hands over, so tests can tell by
            // address whether a creature uses the shared record or a copy.
            spawner->spawnerData.enemyProperties = record;
            panel = engine::SceneObject::Create("RespawnTimer", object);
            spawner->RespawnTimer = panel;
            spawner->respawnTimerText = engine::SceneObject::Create("Text", panel)->AddComponent<engine::Text>();
        });
        // The spawner fills its zone by the end of this frame, or leaves it empty if a saved
        // countdown is running, so tests can look at the creatures right after BuildZone.
        Frames(1);
    }

    // Recycled creatures are inactive and not found here, so the size of the list is the number of
    // living ones.
    std::vector<EnemyController*> Creatures() const { return engine::FindObjectsOfType<EnemyController>(); }

    // The creature's death step, which counts the kill and hands it back to the spawner.
    void Kill(EnemyController* creature) { creature->EnemyDead(); }
    void KillAll() {
        // Creatures() returns a list of its own, which does not change while the kills empty the
        // zone.
        for (EnemyController* creature : Creatures()) Kill(creature);
    }

    // The default of -1 tells a key that was never written from a saved 0, which means that the
    // zone is not all dead.
    int AllDeadKey() { return Prefs().GetInt("AllEnemiesDeadarea20", -1); }
    float TimeLeftKey() { return Prefs().GetFloat("LastTimeAllKilledarea20", -1); }

    // These pointers are null until BuildZone has run, and each call of it sets them anew.
    Spawner* spawner = nullptr;
    CoinsRewardInternet* offline = nullptr;
    engine::SceneObject* panel = nullptr;
    std::shared_ptr<eEnnemy::EnemyPropertys> record;
};

TEST_F(SpawnerZone, FillsItsZoneOnceWithGrownCreaturesAndFiveWaypoints) {
    BuildZone({.totalCount = 4});
    std::vector<EnemyController*> creatures = Creatures();
    ASSERT_EQ(creatures.size(), 4u);
    int waypoints = 0;
    for (int i = 0; i < spawner->GetTransform().ChildCount(); ++i)
        waypoints += spawner->GetTransform().GetChild(i)->Owner().Name() == "DestEnemy ";
    EXPECT_EQ(waypoints, 5);
    for (const EnemyController* creature : creatures) {
        const Vector3 at = creature->GetTransform().Position();
        EXPECT_TRUE(at.x >= 2 && at.x <= 8 && at.z >= -3 && at.z <= 3) << at;
        EXPECT_FLOAT_EQ(at.y, kGround);
        EXPECT_EQ(creature->Property(), nullptr);  // still growing
    }
    // 14 frames are 0.23 s; only after the growth does a creature get its record and its full
    // size.
    Frames(14);  // past the 0.2 s of growth
    for (const EnemyController* creature : creatures) {
        EXPECT_EQ(creature->Property(), record);
        EXPECT_EQ(creature->spawner.Get(), spawner);
        EXPECT_EQ(creature->GetTransform().LocalScale(), Vector3(1, 1, 1));
    }
    // A zone that has been filled must not be filled a second time.
    spawner->InitSpawn();
    EXPECT_EQ(Creatures().size(), 4u);
}

TEST_F(SpawnerZone, BigVariantsEnlargeTheirOwnCopyOfTheRecord) {
    struct Case {
        const char* name;
        int32_t cargo;
        std::vector<eEnnemy::ResourceProperty> drops;
        int32_t bigCargo;
        int32_t bigFirstDrop;
    };
    // Weight and first drop are multiplied by 1.3 and rounded: 2 becomes 2.6 and then 3, a first
    // drop of 3 becomes 3.9 and then 4. Later drops keep their amount, so Teeth stay at 3. The -1
    // is not read, as there is no drop to compare.
    const std::vector<Case> cases = {
        {"weight 5 gives 6 (6.5 to even)", 5, {{ResourceType::Meat, 5}}, 6, 6},
        {"weight 2 gives 3", 2, {{ResourceType::Meat, 3}, {ResourceType::Teeth, 3}}, 3, 4},
        {"a record without drops", 5, {}, 6, -1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A fixed seed makes the random choice of big creatures the same on every run, so the
        // bounds on their number are stable.
        engine::Random::Default().Seed(7);
        BuildZone({.totalCount = 120, .cargoWeight = test.cargo, .drops = test.drops});
        Frames(14);
        int big = 0;
        for (const EnemyController* creature : Creatures()) {
            // A creature that holds the shared record is a normal one; any other pointer means a
            // big variant with its own copy.
            if (creature->Property() == record) {
                EXPECT_EQ(creature->GetTransform().LocalScale(), Vector3(1, 1, 1));
                continue;
            }
            ++big;
            const eEnnemy::EnemyPropertys& copy = *creature->Property();
            EXPECT_NEAR(creature->GetTransform().LocalScale().x, 1.3f, 1e-5f);
            EXPECT_EQ(copy.cargoWeight, test.bigCargo);
            EXPECT_FLOAT_EQ(copy.health, record->health * 1.3f);
            ASSERT_EQ(copy.resourcesToDrop.size(), test.drops.size());
            if (!test.drops.empty()) {
                EXPECT_EQ(copy.resourcesToDrop[0].amount, test.bigFirstDrop);
                for (std::size_t i = 1; i < test.drops.size(); ++i)
                    EXPECT_EQ(copy.resourcesToDrop[i].amount, test.drops[i].amount);
            }
        }
        // At least one big creature is needed, or the checks in the loop would have tested
        // nothing; fewer than 20 of 120 keeps them the exception.
        EXPECT_GT(big, 0);
        EXPECT_LT(big, 20);
        EXPECT_EQ(record->cargoWeight, test.cargo);  // the shared record is untouched
    }
}

TEST_F(SpawnerZone, EveryRecycledCreatureReturnsAfterTheRespawnTime) {
    BuildZone({.totalCount = 2, .respawnTime = 3});
    Frames(14);
    Kill(Creatures()[0]);
    EXPECT_EQ(spawner->enemiesKilled, 1);
    EXPECT_EQ(Creatures().size(), 1u);
    EXPECT_EQ(spawner->availablenemyPool.size(), 1u);
    Frames(170);  // 2.83 s
    EXPECT_EQ(Creatures().size(), 1u);
    // 190 frames after the kill, 3.17 s, so the respawn time of 3 s has passed.
    Frames(20);
    EXPECT_EQ(Creatures().size(), 2u);
    // A return takes its kill off the count again and empties the pool, so the zone is back where
    // it started.
    EXPECT_EQ(spawner->enemiesKilled, 0);
    EXPECT_TRUE(spawner->availablenemyPool.empty());
    EXPECT_FALSE(AllDeadKey() == 1);  // no countdown without timed respawn
}

TEST_F(SpawnerZone, KillingTheWholeTimedZoneStartsASavedCountdownShownOnItsPanel) {
    BuildZone({.totalCount = 2, .respawnTime = 3600, .timed = true});
    Frames(14);
    EXPECT_FALSE(panel->ActiveSelf());
    KillAll();
    EXPECT_TRUE(spawner->AllEnemiesDead());
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(AllDeadKey(), 1);
    EXPECT_FLOAT_EQ(TimeLeftKey(), 3600);
    // The countdown is written out at the moment of the last kill, not only when the game closes.
    EXPECT_FALSE(Prefs().HasUnsavedChanges());
    // Set by hand to a time with hours, minutes and seconds. One frame takes off about 0.017 s,
    // and the rest, 3725.38 s, is shown as 1 h, 2 min and 5 s.
    spawner->respawnTimer = 3725.4f;
    Frames(1);
    EXPECT_EQ(spawner->respawnTimerText->GetText(), "Next units in: 01:02:05");
}

TEST_F(SpawnerZone, CountdownTextShowsHoursMinutesAndSecondsWithoutDays) {
    // Fractions are cut, not rounded: 59.99 shows 59 seconds. 90000.5 s is 25 hours, of which the
    // full day is dropped, leaving 01:00:00. A negative time shows as zero.
    EXPECT_EQ(Spawner::CounterText(3725.4), "Next units in: 01:02:05");
    EXPECT_EQ(Spawner::CounterText(90000.5), "Next units in: 01:00:00");
    EXPECT_EQ(Spawner::CounterText(59.99), "Next units in: 00:00:59");
    EXPECT_EQ(Spawner::CounterText(-3), "Next units in: 00:00:00");
}

TEST_F(SpawnerZone, ACountdownRunningOutRefillsAZoneThatHasNotSpawnedSinceLaunch) {
    // Saved by the previous launch: all dead, 2 s left.
    Prefs().SetInt("AllEnemiesDeadarea20", 1);
    Prefs().SetFloat("LastTimeAllKilledarea20", 2);
    Prefs().Save();
    // Reads the saved values back as a new launch would. It has to come before BuildZone, because
    // the spawner takes up its saved countdown when it starts.
    ReopenPreferences();
    BuildZone({.totalCount = 3, .respawnTime = 600, .timed = true});
    EXPECT_TRUE(Creatures().empty());
    EXPECT_TRUE(panel->ActiveSelf());
    // 1.67 s, with the saved 2 s still running; the 30 frames below bring it to about 2.17 s. The
    // configured respawn time of 600 s plays no part here.
    Frames(100);
    EXPECT_TRUE(Creatures().empty());
    Frames(30);
    EXPECT_EQ(Creatures().size(), 3u);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(AllDeadKey(), 0);
}

TEST_F(SpawnerZone, TimeAwayEndsTheCountdownOfAnEmptyZoneAndRefillsIt) {
    Prefs().SetInt("AllEnemiesDeadarea20", 1);
    Prefs().SetFloat("LastTimeAllKilledarea20", 600);
    Prefs().Save();
    ReopenPreferences();
    BuildZone({.totalCount = 3, .respawnTime = 3600, .timed = true});
    EXPECT_TRUE(Creatures().empty());
    // The countdown goes on from the saved 600 s instead of starting again at the configured 3600
    // s.
    EXPECT_NEAR(spawner->respawnTimer, 600, 0.1f);

    // The time away must be stored before the event is raised, since the spawner answers the event
    // at once. 900 s away outlast the 600 s left, so the zone is full again without a frame having
    // run.
    Prefs().SetFloat(CoinsRewardInternet::kTimeSincePausedKey, 900);
    offline->OnCalculationFinshed.Raise();
    EXPECT_EQ(Creatures().size(), 3u);
    EXPECT_FALSE(spawner->AllEnemiesDead());
    EXPECT_EQ(AllDeadKey(), 0);
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(SpawnerZone, TimeAwayShorterThanTheCountdownOnlyShortensIt) {
    Prefs().SetInt("AllEnemiesDeadarea20", 1);
    Prefs().SetFloat("LastTimeAllKilledarea20", 600);
    ReopenPreferences();
    BuildZone({.totalCount = 3, .respawnTime = 3600, .timed = true});
    Prefs().SetFloat(CoinsRewardInternet::kTimeSincePausedKey, 100);
    offline->OnCalculationFinshed.Raise();
    EXPECT_TRUE(Creatures().empty());
    // 600 s less the 100 s away leaves 500 s, and the new value is already in the preferences.
    EXPECT_NEAR(TimeLeftKey(), 500, 0.1f);
    EXPECT_EQ(AllDeadKey(), 1);
}

TEST_F(SpawnerZone, TimeAwayWhileCreaturesLiveKeepsTheKillsWaitingForTheirReturn) {
    BuildZone({.totalCount = 3, .respawnTime = 20, .timed = true});
    Frames(14);
    Kill(Creatures()[0]);
    Prefs().SetFloat(CoinsRewardInternet::kTimeSincePausedKey, 900);
    offline->OnCalculationFinshed.Raise();
    // With two creatures alive there is no countdown to end, so even 900 s away neither clear the
    // kill nor bring the dead creature back early.
    EXPECT_EQ(spawner->enemiesKilled, 1);
    EXPECT_EQ(Creatures().size(), 2u);
}

TEST_F(SpawnerZone, ACreatureReturningToAnAllDeadZoneEndsTheCountdownAndSavesThat) {
    // Killed 2 s apart: the first returns 3 s before the countdown of the second kill would end.
    BuildZone({.totalCount = 2, .respawnTime = 5, .timed = true});
    Frames(14);
    Kill(Creatures()[0]);
    Frames(120);
    // The first victim is inactive by now, so index 0 is the one creature left.
    Kill(Creatures()[0]);
    ASSERT_EQ(AllDeadKey(), 1);
    // 305 frames after the first kill, 5.08 s, but only 3.08 s after the second: one creature is
    // back while the other is still waiting.
    Frames(185);  // the first kill's 5 s have passed
    EXPECT_EQ(Creatures().size(), 1u);
    EXPECT_FALSE(spawner->AllEnemiesDead());
    EXPECT_EQ(AllDeadKey(), 0);
    EXPECT_FLOAT_EQ(TimeLeftKey(), 0);
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(SpawnerZone, SavesItsCountdownWhenTheGamePausesOrQuits) {
    BuildZone({.totalCount = 1, .respawnTime = 3600, .timed = true});
    Frames(14);
    KillAll();
    Frames(60);  // one second of countdown, not yet saved
    // While it runs, the countdown changes only in memory; the preferences still hold the value
    // from the kill.
    EXPECT_FLOAT_EQ(TimeLeftKey(), 3600);
    Eng().NotifyPause(true);
    Frames(1);
    // About 60 frames have been counted down. The tolerance of 0.05 s allows for three frames more
    // or less.
    EXPECT_NEAR(TimeLeftKey(), 3599, 0.05f);
    EXPECT_FALSE(Prefs().HasUnsavedChanges());
}

}  // namespace
