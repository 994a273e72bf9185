// The shipped level played through against the design data's areas, in their order: each area is in the level,
// stays closed (its gate up, the floor's path to it cut) below its required level, opens at that level (its
// gate down, the path and the autopilot's route through) and its spawn zones fill with their creatures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/creatures/enemy_controller.h"
#include "core/creatures/spawner.h"
#include "core/design/game_data.h"
#include "core/economy/level_manager.h"
#include "core/flow/game_manager.h"
#include "core/world/area.h"
#include "core/world/areas_manager.h"
#include "engine/core/scene_query.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation_system.h"
#include "game/autopilot_route.h"
#include "tests/support/main_scene_play.h"

using namespace gameplay;

namespace game {
namespace {

constexpr float kFloor = -0.77f;

class LevelPlayThrough : public testsupport::MainScenePlay {
protected:
    LevelPlayThrough() : MainScenePlay(false) {}

    // Whether the floor leads from the base to the area's centre.
    static bool Reachable(const Area& area) {
        const engine::NavigationSystem* navigation = engine::NavigationSystem::Find();
        if (!navigation || !navigation->Mesh().IsBuilt()) return false;
        engine::Vector3 centre = area.GetTransform().Position();
        centre.y = kFloor;
        return navigation->Mesh().CalculatePath({0, kFloor, 0}, centre).status == engine::NavPathStatus::Complete;
    }
    // Whether the autopilot's route, followed half a metre at a time, leads from the base to the area's centre.
    static bool RouteLeadsInto(const Area& area) {
        engine::Vector3 centre = area.GetTransform().Position();
        centre.y = kFloor;
        engine::Vector3 at(0, kFloor, 0);
        for (int step = 0; step < 2000; ++step) {
            engine::Vector3 leg = AutopilotRoute::NextPoint(at, centre) - at;
            leg.y = 0;
            if ((centre - at).Magnitude() < 1.5f) return true;
            at = at + leg.Normalized() * std::min(0.5f, leg.Magnitude());
        }
        return false;
    }
    static bool GatesDown(const Area& area) {
        for (const Area::Gate& gate : area.gates)
            if (const engine::SceneObject* mesh = gate.gateMesh.Get(); mesh && mesh->ActiveInHierarchy()) return false;
        return true;
    }
    // The creatures a zone holds that have grown in and walk.
    static int32_t Filled(const Spawner& spawner) {
        int32_t live = 0;
        for (const EnemyController* creature : spawner.Owner()->GetComponentsInChildren<EnemyController>())
            if (creature->Owner()->ActiveInHierarchy() && !creature->isDead && creature->Property()) ++live;
        return live;
    }
};

TEST_F(LevelPlayThrough, EveryAreaOfTheDesignDataOpensAtItsLevelInOrderAndItsZonesFill) {
    Frames(1);
    GameManager* game = GameManager::Instance();
    LevelManager* levels = LevelManager::Instance();
    AreasManager* areas = AreasManager::Instance();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(levels, nullptr);
    ASSERT_NE(areas, nullptr);
    const std::vector<Areas> records = game->GetGameData()->areas;
    ASSERT_EQ(records.size(), 8u);

    for (const Areas& record : records) {
        const std::string name(EnumName(record.areaType));
        SCOPED_TRACE(name);
        engine::SceneObject* object = engine::FindObject("Level/Areas/" + name);
        ASSERT_NE(object, nullptr) << "the level has no object for the area";
        Area* area = object->GetComponent<Area>();
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->areatype, record.areaType);
        const std::vector<Spawner*> spawners = area->FindAreasInChildren();
        ASSERT_FALSE(spawners.empty()) << "the area has no spawn zone";

        if (record.areaType != AreasManager::AreaType::areaFTUE) {
            ASSERT_FALSE(area->gates.empty());
            // One level short: closed, and nothing spawned behind the gate.
            levels->currentLevel = record.lvlRequired - 1;
            levels->IncreaseXP(0);
            Frames(2 * kFramesPerSecond);
            EXPECT_TRUE(areas->IsAreaLocked(record.areaType));
            EXPECT_FALSE(GatesDown(*area));
            EXPECT_FALSE(Reachable(*area));
            for (const Spawner* spawner : spawners) EXPECT_EQ(Filled(*spawner), 0) << spawner->Owner()->Name();

            // At its level (the first area opens on its few experience points instead).
            if (record.areaType == AreasManager::AreaType::area1) {
                levels->IncreaseXP(AreasManager::kArea1Experience + 1);
            } else {
                levels->currentLevel = record.lvlRequired;
                levels->IncreaseXP(0);
            }
            ASSERT_TRUE(RunUntil([&] { return !areas->IsAreaLocked(record.areaType) && GatesDown(*area); }, 200))
                << "the area did not open at level " << record.lvlRequired;
            EXPECT_TRUE(Reachable(*area)) << "the floor leads into the area once its gate is down";
            EXPECT_TRUE(RouteLeadsInto(*area)) << "the autopilot's route does not lead into the area";
        }

        for (const Spawner* spawner : spawners) {
            const int32_t count = spawner->spawnerData.spawnerProperty.totalCount;
            EXPECT_TRUE(RunUntil([&] { return Filled(*spawner) == count; }, 2))
                << spawner->Owner()->Name() << " holds " << Filled(*spawner) << " of " << count;
            ASSERT_NE(spawner->spawnerData.enemyProperties, nullptr) << spawner->Owner()->Name();
        }
    }
}

}  // namespace
}  // namespace game
