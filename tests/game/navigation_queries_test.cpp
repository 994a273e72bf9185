// What the shipped default level asks of its navigation mesh while nothing happens.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation_system.h"
#include "tests/support/main_scene_play.h"

namespace game {
namespace {

class IdleLevelNavigation : public testsupport::MainScenePlay {
protected:
    IdleLevelNavigation() : MainScenePlay(false) {}

    static std::uint64_t Queries() {
        const engine::NavigationSystem* navigation = engine::NavigationSystem::Find();
        return navigation ? navigation->Mesh().NearestPointQueries() : 0;
    }
    static std::uint64_t Polygons() {
        const engine::NavigationSystem* navigation = engine::NavigationSystem::Find();
        return navigation ? navigation->Mesh().NearestPointPolygons() : 0;
    }
};

TEST_F(IdleLevelNavigation, AsksTheMeshForFewNearestPointsInASecondOfFrames) {
    // The first frames place the creatures and hand out their first goals; after them, the creatures the idle
    // spider startled ask for an escape point only when they reach the last one (two path ends each).
    Frames(kFramesPerSecond);
    ASSERT_NE(engine::NavigationSystem::Find(), nullptr);
    ASSERT_TRUE(engine::NavigationSystem::Find()->Mesh().IsBuilt());
    const std::uint64_t queries = Queries();
    const std::uint64_t polygons = Polygons();
    Frames(kFramesPerSecond);
    const std::uint64_t asked = Queries() - queries;
    EXPECT_LE(asked, 32u);
    // Each search measures the few polygons around its point, not the mesh.
    EXPECT_LE(Polygons() - polygons, 2 * asked);
}

}  // namespace
}  // namespace game
