/*
 * Builds levels into a headless-style test scene and checks the result through the engine's own
 * queries: casts against the ground layer, paths over the navigation mesh, and scene lookups by
 * path. The fixture adds the physics and navigation systems first, then each test loads or makes
 * level data, builds it inside the fixture's build step and runs frames before asking anything.
 * Three tests use the shipped level, so their coordinates and counts are tied to that level's data
 * and must move with it. The last builds the fallback level and asks only for a floor, a base zone
 * and a mesh.
 */
#include "game/level_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "core/design/design_data_loader.h"
#include "core/flow/game_manager.h"
#include "core/creatures/enemy_controller.h"
#include "core/world/layers.h"
#include "core/creatures/spawner.h"
#include "core/props/box.h"
#include "engine/core/scene_query.h"
#include "engine/log/log.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/navigation_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "engine/ui/text.h"
#include "game/game_templates.h"
#include "game/level_loader.h"
#include "tests/support/game_fixture.h"

using namespace studio;
using namespace gameplay;

namespace level {
namespace {

using engine::Vector3;

// Two parent steps from this path are taken as the content root further down, so the default level
// path has to stay a file inside exactly one folder.
const std::filesystem::path kShippedLevel = std::filesystem::path(SILK_CONTENT_DIR) / std::string(LevelLoader::kDefaultLevelPath);

// Casts with this mask pass through anything on another layer, such as the zones.
constexpr std::uint32_t kGround = Layers::Mask(Layers::Ground);

class LevelScene : public testsupport::GameFixture {
protected:
    // The engine owns both systems; navigation_ is only a borrowed pointer for querying the mesh.
    LevelScene() {
        Eng().AddSystem(std::make_unique<engine::PhysicsSystem>());
        navigation_ = &Eng().AddSystem(std::make_unique<engine::NavigationSystem>());
    }

    void BuildLevel(const LevelData& level) {
        // The spawners take their creatures' records from the shipped catalog.
        Eng().Assets().SetContentRoot(kShippedLevel.parent_path().parent_path());
        // The level is captured by value, so the callback holds its own copy; built_ is filled
        // when the callback runs.
        Build([this, level] { built_ = LevelBuilder::Build(level); });
    }

    // Where a segment first meets the ground layer, ignoring triggers; NaN height when it meets nothing.
    static engine::RaycastHit GroundHit(const Vector3& from, const Vector3& to) {
        engine::RaycastHit hit;
        // A miss must fail the checks on the point: NaN compares false with everything, so
        // EXPECT_NEAR on any coordinate fails instead of matching a leftover zero.
        if (!engine::Physics::Linecast(from, to, hit, kGround, engine::QueryTriggerInteraction::Ignore))
            hit.point = Vector3(NAN, NAN, NAN);
        return hit;
    }

    engine::NavigationSystem* navigation_ = nullptr;
    BuiltLevel built_;
};

TEST_F(LevelScene, ShippedLevelBuildsWalkableGroundZonesAndGates) {
    const LevelData level = *LevelLoader::LoadFile(kShippedLevel);
    // Capturing starts before the build, so errors logged while building count as well as those of
    // the first frame.
    engine::LogCapture capture;
    BuildLevel(level);
    Frames(1);
    EXPECT_EQ(capture->Messages(engine::LogLevel::Error), std::vector<std::string>{});

    // The spider's casts find the ground on every walkable surface: floors of every area, the slope, the
    // platform, the climbable wall and the underside of the ceiling.
    const float g = kGroundHeight;
    // Each cast runs from y = 1 down to y = -1, one point per area, with the base first.
    for (const Vector3 p : {Vector3(0, 0, -5), Vector3(0, 0, 40), Vector3(-10, 0, 80), Vector3(40, 0, 0)})
        EXPECT_NEAR(GroundHit(p + Vector3(0, 1, 0), p - Vector3(0, 1, 0)).point.y, g, 1e-3f) << p;
    EXPECT_NEAR(GroundHit(Vector3(12, 3, 80), Vector3(12, 0, 80)).point.y, g + 2.0f, 1e-3f);
    // Half-way up the ramp, which climbs the 2 m to the platform at 20 degrees.
    const engine::RaycastHit ramp = GroundHit(Vector3(3.25f, 3, 80), Vector3(3.25f, -2, 80));
    EXPECT_NEAR(ramp.point.y, g + 1.0f, 0.05f);
    // The y of a unit normal is the cosine of the surface's tilt, so a 20 degree ramp gives about
    // 0.94 and acos turns it back into degrees. At that tilt a 2 m climb takes 2 / tan 20 = 5.5 m
    // of run, so the midpoint x = 3.25 puts the ends near 0.5 and 6.
    EXPECT_NEAR(std::acos(ramp.normal.y) * 180.0f / 3.14159265f, 20.0f, 0.5f);
    const engine::RaycastHit wall = GroundHit(Vector3(0, g + 1, -12), Vector3(0, g + 1, -20));
    EXPECT_NEAR(wall.point.z, -16.0f, 1e-3f);
    // The normal points back towards the base, against the cast.
    EXPECT_NEAR(wall.normal.z, 1.0f, 1e-3f);
    // Cast upwards, so it meets the underside; the ceiling hangs at 5 m, one metre below the roof
    // checked further down.
    const engine::RaycastHit ceiling = GroundHit(Vector3(0, g + 1, -12), Vector3(0, g + 8, -12));
    EXPECT_NEAR(ceiling.point.y, g + 5.0f, 1e-3f);
    EXPECT_NEAR(ceiling.normal.y, -1.0f, 1e-3f);
    // Area walls and gates are ground reaching up into the roof: the spider climbs them but never gets over.
    const engine::RaycastHit westWall = GroundHit(Vector3(-15, g + 1, 0), Vector3(-25, g + 1, 0));
    EXPECT_NEAR(westWall.point.x, -19.5f, 1e-3f);
    EXPECT_NEAR(GroundHit(Vector3(0, g + 1, 15), Vector3(0, g + 1, 25)).point.z, 19.5f, 1e-3f);  // area1's gate
    // The last point lies half a metre past the face of area1's gate, so the roof is checked over
    // the gateway too.
    for (const Vector3 p : {Vector3(0, 0, 0), Vector3(0, 0, 40), Vector3(0, 0, 80), Vector3(40, 0, 0), Vector3(0, 0, 20)}) {
        const engine::RaycastHit roof = GroundHit(p, p + Vector3(0, 10, 0));
        EXPECT_NEAR(roof.point.y, g + 6.0f, 1e-3f) << p;
        EXPECT_NEAR(roof.normal.y, -1.0f, 1e-3f) << p;
    }

    // The base zone and the building zones are triggers on the zone layer.
    for (const char* zone : {"Level/MainBase/Zone", "Level/Buildings/FarmMeat", "Level/Buildings/Portal"}) {
        SCOPED_TRACE(zone);
        engine::SceneObject* object = engine::FindObject(zone);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->Layer(), Layers::Zone);
        ASSERT_NE(object->GetComponent<engine::BoxCollider>(), nullptr);
        EXPECT_TRUE(object->GetComponent<engine::BoxCollider>()->IsTrigger());
    }
    EXPECT_EQ(engine::FindObject("Level/MainBase/DropPoints")->GetTransform().ChildCount(),
              static_cast<int>(level.base.dropPoints.size()));
    // Drop points start switched off.
    EXPECT_FALSE(engine::FindObject("Level/MainBase/DropPoints")->GetTransform().GetChild(0)->Owner().ActiveSelf());

    // Spawners come first under their area, with their waypoints; gates carry their text.
    engine::SceneObject* area1 = engine::FindObject("Level/Areas/area1");
    ASSERT_NE(area1, nullptr);
    // Inside this namespace a plain Spawner is the level data's record; the leading :: selects the
    // component.
    auto* spawner = area1->GetTransform().GetChild(0)->Owner().GetComponent<::Spawner>();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->destinations.size(), 5u);
    EXPECT_EQ(spawner->Owner()->GetTransform().SiblingIndex(), 0);
    EXPECT_NE(engine::FindObject("Level/Areas/area1/Gates/GateBaseArea1/GateText")->GetComponent<engine::Text>(),
              nullptr);
}

TEST_F(LevelScene, GatesCloseTheAreasToNavigationUntilTheirObstaclesAreSwitchedOff) {
    const LevelData level = *LevelLoader::LoadFile(kShippedLevel);
    BuildLevel(level);
    Frames(1);
    // This reference is read again after the gates are switched off, so it has to show the live
    // mesh.
    const engine::NavMesh& mesh = navigation_->Mesh();
    ASSERT_TRUE(mesh.IsBuilt());
    const Vector3 base(0, kGroundHeight, 0);

    // Every spawn zone lies on the mesh, corners and centre, as its creatures' escape points are found there.
    for (const Area& area : level.areas)
        for (const Spawner& s : area.spawners) {
            const Rect& z = s.zone;
            // Nine samples per zone: x from -4 to 4 gives -4, 0 and 4, crossed with the same three
            // steps in z. The 0.1 search distance lets a point sit only barely off the mesh.
            const float xs[] = {z.minX, (z.minX + z.maxX) * 0.5f, z.maxX};
            const float zs[] = {z.minZ, (z.minZ + z.maxZ) * 0.5f, z.maxZ};
            for (const float x : xs)
                for (const float zz : zs)
                    EXPECT_TRUE(mesh.SamplePosition(Vector3(x, kGroundHeight, zz), 0.1f).has_value())
                        << s.name << " at " << x << ", " << zz;
        }

    struct Target {
        const char* what;
        Vector3 at;
    };
    const Target behindGates[] = {{"area1", Vector3(-10, kGroundHeight, 40)},
                                  {"area2", Vector3(-10, kGroundHeight, 80)},
                                  {"area2 platform, up the slope", Vector3(12, kGroundHeight + 2, 80)},
                                  {"area3", Vector3(40, kGroundHeight, 0)}};
    // Partial means a path was found but stops short of the target.
    for (const Target& target : behindGates)
        EXPECT_EQ(mesh.CalculatePath(base, target.at).status, engine::NavPathStatus::Partial) << target.what;

    // Only the obstacles are disabled; the gate objects stay. The frame after it lets the
    // navigation system run before the paths are asked for again.
    for (engine::NavMeshObstacle* gate : engine::FindObjectsOfType<engine::NavMeshObstacle>()) gate->SetEnabled(false);
    Frames(1);
    for (const Target& target : behindGates)
        EXPECT_EQ(mesh.CalculatePath(base, target.at).status, engine::NavPathStatus::Complete) << target.what;
}

TEST_F(LevelScene, SpiderStandsAtThePlayerStartAndTheSpawnersFillTheirZonesWithWalkingCreatures) {
    const LevelData level = *LevelLoader::LoadFile(kShippedLevel);
    // The content root comes first because the design data loader below is constructed from it.
    Eng().Assets().SetContentRoot(kShippedLevel.parent_path().parent_path());
    game::RegisterGameTemplates(Eng().Templates());
    DesignDataLoader(Eng().Assets().ContentRoot()).Register(Eng().Assets());
    engine::LogCapture capture;
    // The spider reads its values through the game manager, as in the main scene. Without an areas manager
    // every area counts as open, so every spawner fills its zone.
    Build([this, &level] {
        // Created ahead of the level, so the manager already exists when the builder makes the
        // spider.
        engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
        built_ = LevelBuilder::Build(level);
    });
    ASSERT_TRUE(built_.spider);
    EXPECT_EQ(built_.spider->GetTransform().Position(), Vector3(level.playerStart.position));
    ASSERT_NE(engine::FindObject("Level/Boxes"), nullptr);
    EXPECT_EQ(engine::FindObject("Level/Boxes")->GetTransform().ChildCount(), static_cast<int>(level.boxes.size()));
    EXPECT_NE(engine::FindObject("Level/Boxes/Box0")->GetComponent<gameplay::Box>(), nullptr);

    // The sum over all areas: spawners of 3 and 4 creatures would make 7. The match below is
    // exact, so one creature too many fails as well.
    std::size_t expected = 0;
    for (const Area& area : level.areas)
        for (const Spawner& spawner : area.spawners) expected += static_cast<std::size_t>(spawner.totalCount);
    Frames(20);
    const std::vector<EnemyController*> creatures = engine::FindObjectsOfType<EnemyController>();
    ASSERT_EQ(creatures.size(), expected);
    // Start positions share their index with creatures. The raw pointers are used again after 60
    // more frames, so no creature may be destroyed in between.
    std::vector<Vector3> start;
    for (const EnemyController* creature : creatures) start.push_back(creature->GetTransform().Position());

    Frames(60);
    EXPECT_EQ(capture->Messages(engine::LogLevel::Error), std::vector<std::string>{});
    for (std::size_t i = 0; i < creatures.size(); ++i) {
        const EnemyController* controller = creatures[i];
        SCOPED_TRACE(controller->Owner()->Path());
        EXPECT_GT(controller->currentHealth, 0.0f);
        // A creature is parented to its spawner's object, and its own spawner reference must name
        // that same component.
        const auto* spawner = controller->GetTransform().Parent()->Owner().GetComponent<::Spawner>();
        ASSERT_NE(spawner, nullptr);
        EXPECT_EQ(controller->spawner.Get(), spawner);
        // Straight-line distance from the start, so a creature that circled back to its first spot
        // would not pass.
        EXPECT_GT(Vector3::Distance(controller->GetTransform().Position(), start[i]), 0.5f) << "it did not walk";
        EXPECT_NEAR(controller->GetTransform().Position().y, kGroundHeight, 1e-4f);
    }
}

TEST_F(LevelScene, FallbackLevelGivesTheSpiderAFloorAndABase) {
    engine::LogCapture capture;
    BuildLevel(LevelLoader::Fallback());
    Frames(1);
    EXPECT_TRUE(capture->Messages(engine::LogLevel::Error).empty());
    // The cast is off the origin, at (5, 5), so the floor must reach at least that far.
    EXPECT_NEAR(GroundHit(Vector3(5, 1, 5), Vector3(5, -2, 5)).point.y, kGroundHeight, 1e-3f);
    EXPECT_NE(engine::FindObject("Level/MainBase/Zone"), nullptr);
    EXPECT_TRUE(navigation_->Mesh().IsBuilt());
}

}  // namespace
}  // namespace level
