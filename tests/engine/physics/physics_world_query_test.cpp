/*
 * Tests the queries of PhysicsWorld directly, with no engine or scene objects around it. The
 * fixture fills a world with four colliders whose positions give round distances, and the tables
 * of cases refer to them through pointers to its members. Each test gets a fresh fixture, so it
 * may move, disable or remove colliders freely. No test steps the world: queries must reflect each
 * write right away. Expected distances follow from the positions and sizes given to the colliders.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/physics_world.h"
#include "tests/engine/physics/physics_test_helpers.h"

namespace {

using namespace engine;
using namespace physicstest;

constexpr float kTolerance = 1e-4f;

// Along the x axis: a box spanning -1..1, a trigger box spanning 2..3, a sphere (layer 3) spanning 4..6.
// Below everything, a two-sided quad at y = -2 on layer 5.
class PhysicsWorldQueries : public ::testing::Test {
public:  // the case tables point at the members
    // The order of these calls matters: OverlapSphere is expected to list ids as box, trigger,
    // sphere, quad. Sizes are half extents, so {1, 1, 1} makes a box 2 wide.
    PhysicsWorldQueries() {
        box = world.AddCollider(BoxAt({0, 0, 0}, {1, 1, 1}));
        trigger = world.AddCollider(TriggerBoxAt({2.5f, 0, 0}, {0.5f, 0.5f, 0.5f}));
        ColliderSettings ball = SphereAt({5, 0, 0}, 1.0f);
        ball.layer = 3;
        sphere = world.AddCollider(ball);
        // Reaches from -5 to 5 in x and z, well past the other colliders in z, so a vertical ray
        // at (3.5, 3.5) meets the quad alone.
        ColliderSettings floor = QuadAt({0, -2, 0}, 5.0f);
        floor.layer = 5;
        quad = world.AddCollider(floor);
    }

    // Turns a miss into ColliderId::None, so a test can compare ids without first checking the
    // optional.
    ColliderId HitOf(const std::optional<ColliderHit>& hit) const { return hit ? hit->collider : ColliderId::None; }

    PhysicsWorld world;
    ColliderId box{};
    ColliderId trigger{};
    ColliderId sphere{};
    ColliderId quad{};
};

TEST_F(PhysicsWorldQueries, RaycastFindsTheNearestAcceptedCollider) {
    struct Case {
        const char* name;
        Vector3 origin;
        Vector3 direction;
        float maxDistance;
        std::uint32_t mask;
        QueryTriggers triggers;
        // A member pointer lets a row name a collider without its id, which is known only once the
        // fixture exists.
        ColliderId PhysicsWorldQueries::*expected;  // null: no hit
        float distance;
        Vector3 normal;
    };
    constexpr float kFar = std::numeric_limits<float>::infinity();
    // Distances are measured to the near surface: the sphere at x = 5 with radius 1 is 5 + 5 - 1 =
    // 9 from x = -5. The limit is inclusive, so 4.0 reaches the box and 3.9 does not. A collider
    // that holds the start, even on its surface, is skipped: from x = 0 the next hit is the
    // trigger at x = 2. The mesh is hit from both sides, with the normal facing the ray.
    const Case cases[] = {
        {"hits the box", {-5, 0, 0}, {1, 0, 0}, kFar, kAllLayers, QueryTriggers::Collide, &PhysicsWorldQueries::box, 4, {-1, 0, 0}},
        {"direction need not be unit", {-5, 0, 0}, {3, 0, 0}, kFar, kAllLayers, QueryTriggers::Collide, &PhysicsWorldQueries::box, 4, {-1, 0, 0}},
        {"misses", {-5, 0, 0}, {0, 1, 0}, kFar, kAllLayers, QueryTriggers::Collide, nullptr, 0, {}},
        {"stops short", {-5, 0, 0}, {1, 0, 0}, 3.9f, kAllLayers, QueryTriggers::Collide, nullptr, 0, {}},
        {"reaches exactly", {-5, 0, 0}, {1, 0, 0}, 4.0f, kAllLayers, QueryTriggers::Collide, &PhysicsWorldQueries::box, 4, {-1, 0, 0}},
        {"layer mask passes only the sphere", {-5, 0, 0}, {1, 0, 0}, kFar, 1u << 3, QueryTriggers::Collide, &PhysicsWorldQueries::sphere, 9, {-1, 0, 0}},
        {"layer mask passes nothing", {-5, 0, 0}, {1, 0, 0}, kFar, 1u << 7, QueryTriggers::Collide, nullptr, 0, {}},
        {"trigger reported", {1.5f, 0, 0}, {1, 0, 0}, kFar, kAllLayers, QueryTriggers::Collide, &PhysicsWorldQueries::trigger, 0.5f, {-1, 0, 0}},
        {"trigger ignored", {1.5f, 0, 0}, {1, 0, 0}, kFar, kAllLayers, QueryTriggers::Ignore, &PhysicsWorldQueries::sphere, 2.5f, {-1, 0, 0}},
        {"start inside the box, nothing beyond", {0, 0, 0}, {0, 0, -1}, kFar, kAllLayers, QueryTriggers::Collide, nullptr, 0, {}},
        {"start inside the box skips it", {0, 0, 0}, {1, 0, 0}, kFar, kAllLayers, QueryTriggers::Collide, &PhysicsWorldQueries::trigger, 2, {-1, 0, 0}},
        {"start on the surface skips it", {-1, 0, 0}, {1, 0, 0}, kFar, kAllLayers, QueryTriggers::Collide, &PhysicsWorldQueries::trigger, 3, {-1, 0, 0}},
        {"sphere from above", {5, 5, 0}, {0, -1, 0}, kFar, 1u << 3, QueryTriggers::Collide, &PhysicsWorldQueries::sphere, 4, {0, 1, 0}},
        {"mesh from above", {3.5f, 10, 3.5f}, {0, -1, 0}, kFar, kAllLayers, QueryTriggers::Collide, &PhysicsWorldQueries::quad, 12, {0, 1, 0}},
        {"mesh from below", {3.5f, -5, 3.5f}, {0, 1, 0}, kFar, kAllLayers, QueryTriggers::Collide, &PhysicsWorldQueries::quad, 3, {0, -1, 0}},
        {"zero direction", {-5, 0, 0}, {0, 0, 0}, kFar, kAllLayers, QueryTriggers::Collide, nullptr, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hit = world.Raycast(c.origin, c.direction, c.maxDistance, c.mask, c.triggers);
        // A null member pointer must not be applied to the fixture, so rows without a hit end
        // here.
        if (!c.expected) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->collider, this->*c.expected);
        EXPECT_NEAR(hit->distance, c.distance, kTolerance);
        // Distance counts world units and not multiples of the direction. For {3, 0, 0} the raw
        // vector would put the point at -5 + 3 * 4 = 7 instead of -1.
        const Vector3 along = c.direction.Normalized();
        EXPECT_NEAR(Vector3::Distance(hit->point, c.origin + along * c.distance), 0.0f, kTolerance);
        EXPECT_NEAR(Vector3::Distance(hit->normal, c.normal), 0.0f, kTolerance);
    }
}

// The ray enters and leaves each solid shape, yet three hits are expected, at 4, 7 and 9. The quad
// lies parallel to the ray at y = -2 and is not met.
TEST_F(PhysicsWorldQueries, RaycastAllReportsEachColliderOnceNearestFirst) {
    const std::vector<ColliderHit> hits = world.RaycastAll({-5, 0, 0}, {1, 0, 0}, 100.0f);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, box);
    EXPECT_EQ(hits[1].collider, trigger);
    EXPECT_EQ(hits[2].collider, sphere);
    EXPECT_NEAR(hits[1].distance, 7.0f, kTolerance);

    // The quad is hit once although the ray crosses it on the shared edge of its two triangles.
    const std::vector<ColliderHit> down = world.RaycastAll({0.5f, 10, 0.5f}, {0, -1, 0}, 100.0f);
    ASSERT_EQ(down.size(), 2u);
    EXPECT_EQ(down[0].collider, box);
    EXPECT_EQ(down[1].collider, quad);
}

// Both twins have their near face at z = 9.5, so from z = 5 they tie at 4.5 and the id has to
// decide.
TEST_F(PhysicsWorldQueries, EqualDistancesAreOrderedById) {
    const ColliderId twinA = world.AddCollider(BoxAt({0, 0, 10}));
    const ColliderId twinB = world.AddCollider(BoxAt({0, 0, 10}));
    // Moving twinA away and back changes when it was last placed but not its id, so a result in
    // order of placement would put twinB first.
    world.SetColliderPose(twinA, {0, 0, 20}, Quaternion::Identity(), {1, 1, 1});
    world.SetColliderPose(twinA, {0, 0, 10}, Quaternion::Identity(), {1, 1, 1});  // reinserted after twinB

    const std::vector<ColliderHit> hits = world.RaycastAll({0, 0, 5}, {0, 0, 1}, 100.0f);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, twinA);
    EXPECT_EQ(hits[1].collider, twinB);
    // The single ray must break the tie the same way as the full list.
    EXPECT_EQ(HitOf(world.Raycast({0, 0, 5}, {0, 0, 1}, 100.0f)), twinA);
}

TEST_F(PhysicsWorldQueries, LinecastCountsNoHitAtItsStart) {
    struct Case {
        const char* name;
        Vector3 start;
        Vector3 end;
        ColliderId PhysicsWorldQueries::*expected;
        float distance;
    };
    // The end point counts and the start does not: a line ending at x = -1 touches the box, while
    // one starting there misses it in both directions. Starting on the quad likewise rules it out,
    // whichever way the line goes. A line from the box centre to x = 5 skips the box and reports
    // the trigger at 2, before the sphere.
    const Case cases[] = {
        {"through the box", {-5, 0, 0}, {-0.5f, 0, 0}, &PhysicsWorldQueries::box, 4},
        {"ending on the surface", {-5, 0, 0}, {-1, 0, 0}, &PhysicsWorldQueries::box, 4},
        {"ending short of it", {-5, 0, 0}, {-1.01f, 0, 0}, nullptr, 0},
        {"from inside out", {0, 0, 0}, {0, 0, -3}, nullptr, 0},
        {"from the surface outwards", {-1, 0, 0}, {-5, 0, 0}, nullptr, 0},
        {"from the surface inwards", {-1, 0, 0}, {0, 0, 0}, nullptr, 0},
        {"from inside into the next", {0, 0, 0}, {5, 0, 0}, &PhysicsWorldQueries::trigger, 2},
        {"no length", {-5, 0, 0}, {-5, 0, 0}, nullptr, 0},
        {"from the mesh surface away", {3.5f, -2, 3.5f}, {3.5f, -5, 3.5f}, nullptr, 0},
        {"from the mesh surface through it", {3.5f, -2, 3.5f}, {3.5f, 5, 3.5f}, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Mask and trigger rule are left at their defaults, and the row that expects the trigger
        // relies on these letting it through.
        const auto hit = world.Linecast(c.start, c.end);
        if (!c.expected) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->collider, this->*c.expected);
        EXPECT_NEAR(hit->distance, c.distance, kTolerance);
    }
}

TEST_F(PhysicsWorldQueries, OverlapSphereListsTouchedCollidersById) {
    struct Case {
        const char* name;
        Vector3 center;
        float radius;
        std::uint32_t mask;
        QueryTriggers triggers;
        // Must be listed in the order the fixture adds the colliders, because the vectors are
        // compared element by element. An empty list means nothing is touched.
        std::vector<ColliderId PhysicsWorldQueries::*> expected;
    };
    // At x = 1.5 a radius of 0.6 spans 0.9 to 2.1 and so reaches both the box face at 1 and the
    // trigger face at 2. From x = -2 a radius of 1.0 just touches the box at -1, while 0.99 leaves
    // a gap. The small sphere at the box centre touches no face, so it shows that the box counts
    // as solid.
    const Case cases[] = {
        {"box and trigger", {1.5f, 0, 0}, 0.6f, kAllLayers, QueryTriggers::Collide,
         {&PhysicsWorldQueries::box, &PhysicsWorldQueries::trigger}},
        {"triggers ignored", {1.5f, 0, 0}, 0.6f, kAllLayers, QueryTriggers::Ignore, {&PhysicsWorldQueries::box}},
        {"masked out", {1.5f, 0, 0}, 0.6f, 1u << 3, QueryTriggers::Collide, {}},
        {"touching counts", {-2, 0, 0}, 1.0f, kAllLayers, QueryTriggers::Collide, {&PhysicsWorldQueries::box}},
        {"a gap", {-2, 0, 0}, 0.99f, kAllLayers, QueryTriggers::Collide, {}},
        {"inside the box", {0, 0, 0}, 0.1f, kAllLayers, QueryTriggers::Collide, {&PhysicsWorldQueries::box}},
        {"on the mesh", {4, -2, 4}, 0.1f, kAllLayers, QueryTriggers::Collide, {&PhysicsWorldQueries::quad}},
        {"everything", {2, 0, 0}, 10.0f, kAllLayers, QueryTriggers::Collide,
         {&PhysicsWorldQueries::box, &PhysicsWorldQueries::trigger, &PhysicsWorldQueries::sphere,
          &PhysicsWorldQueries::quad}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ColliderId> expected;
        for (auto member : c.expected) expected.push_back(this->*member);
        EXPECT_EQ(world.OverlapSphere(c.center, c.radius, c.mask, c.triggers), expected);
    }
}

TEST_F(PhysicsWorldQueries, SphereCastSweepsAndSkipsWhatItStartsIn) {
    const auto hit = world.SphereCast({-5, 0, 0}, 0.5f, {1, 0, 0}, 100.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, box);
    // The distance is how far the centre travels: 4 to the box face less the radius 0.5. The point
    // is where the surfaces meet, x = -1, not the centre at -1.5.
    EXPECT_NEAR(hit->distance, 3.5f, kTolerance);
    EXPECT_NEAR(Vector3::Distance(hit->point, {-1, 0, 0}), 0.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(hit->normal, {-1, 0, 0}), 0.0f, 1e-3f);

    // Reaches to x = -0.7 and so starts inside the box, which is skipped. The trigger's face at 2
    // stops the centre at 1.5, and 1.5 + 1.2 = 2.7.
    const auto fromInside = world.SphereCast({-1.2f, 0, 0}, 0.5f, {1, 0, 0}, 100.0f);
    ASSERT_TRUE(fromInside.has_value());
    EXPECT_EQ(fromInside->collider, trigger);
    EXPECT_NEAR(fromInside->distance, 2.7f, 1e-3f);

    // The limit applies to the travel of the centre, so 3.4 falls short of the 3.5 needed.
    EXPECT_FALSE(world.SphereCast({-5, 0, 0}, 0.5f, {1, 0, 0}, 3.4f).has_value());
}

TEST_F(PhysicsWorldQueries, DisabledAndRemovedCollidersAreNotSeen) {
    world.SetColliderEnabled(box, false);
    // With the box gone from the path, the ray goes on to the next collider.
    EXPECT_EQ(HitOf(world.Raycast({-5, 0, 0}, {1, 0, 0}, 100.0f)), trigger);
    EXPECT_TRUE(world.OverlapSphere({0, 0, 0}, 0.5f).empty());

    // Disabling keeps the collider and its id, so the same id can bring it back.
    world.SetColliderEnabled(box, true);
    EXPECT_EQ(HitOf(world.Raycast({-5, 0, 0}, {1, 0, 0}, 100.0f)), box);

    world.RemoveCollider(box);
    EXPECT_EQ(HitOf(world.Raycast({-5, 0, 0}, {1, 0, 0}, 100.0f)), trigger);
}

TEST_F(PhysicsWorldQueries, PoseWritesAreSeenWithoutAStep) {
    world.SetColliderPose(sphere, {20, 0, 0}, Quaternion::Identity(), {1, 1, 1});
    EXPECT_EQ(world.OverlapSphere({20, 0, 0}, 0.1f), std::vector<ColliderId>{sphere});
    // The old place must be empty as well, or the query would be using a stale position.
    EXPECT_TRUE(world.OverlapSphere({5, 0, 0}, 0.1f).empty());
    const auto hit = world.Raycast({10, 0, 0}, {1, 0, 0}, 100.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, sphere);
    // The centre is at x = 20 and the radius is 1, so the near side is at 19, which is 9 from the
    // start.
    EXPECT_NEAR(hit->distance, 9.0f, kTolerance);

    // The scale stretches the shape and its centre offset.
    world.SetColliderCenter(box, {0, 0, 1});
    // The offset 1 along z becomes 3 and the half extents become {2, 1, 3}, so the box spans x
    // from -2 to 2 and z from 0 to 6. The two rays below meet the faces at x = -2 and z = 0.
    world.SetColliderPose(box, {0, 0, 0}, Quaternion::Identity(), {2, 1, 3});
    EXPECT_NEAR(world.Raycast({-5, 0, 3}, {1, 0, 0}, 100.0f)->distance, 3.0f, kTolerance);
    EXPECT_NEAR(world.Raycast({0, 0, -5}, {0, 0, 1}, 100.0f)->distance, 5.0f, kTolerance);

    // Scaling a mesh keeps its shape and stretches it.
    world.SetColliderPose(quad, {0, -2, 0}, Quaternion::Identity(), {2, 1, 2});
    // The quad now reaches 10 from its centre; at its first size of 5 a ray at (8, 8) would pass
    // beside it.
    EXPECT_EQ(HitOf(world.Raycast({8, 10, 8}, {0, -1, 0}, 100.0f)), quad);
}

TEST_F(PhysicsWorldQueries, PoseWritesThroughAHandleMoveAndTurnTheCollider) {
    // An id the world never gave out yields a handle that tests false, and writing a pose through
    // it must change nothing.
    EXPECT_FALSE(world.HandleOf(ColliderId{9999}));
    world.SetColliderPose(world.HandleOf(ColliderId{9999}), {0, 0, 0}, Quaternion::Identity(), {1, 1, 1});

    // One handle serves all three writes below, so it must stay valid while the collider moves.
    const ColliderHandle handle = world.HandleOf(box);
    ASSERT_TRUE(handle);
    // The box (half-size 1) turned by 45 degrees about the vertical shows a corner to a ray along x; moved with
    // the same turn it keeps it; turned back it shows a face again.
    const Quaternion turned = Quaternion::AngleAxis(45.0f, {0, 1, 0});
    // Half the diagonal of a square with half-size 1 is about 1.414, so the corner is met at about
    // 8.586.
    const float corner = 10.0f - std::sqrt(2.0f);
    world.SetColliderPose(handle, {0, 0, 0}, turned, {1, 1, 1});
    EXPECT_NEAR(world.Raycast({-10, 0, 0}, {1, 0, 0}, 100.0f)->distance, corner, kTolerance);
    // Only the position changes here. A box left at the origin would be met at about 9.586 along z
    // = -1, so a lost move would show.
    world.SetColliderPose(handle, {0, 0, -1}, turned, {1, 1, 1});
    EXPECT_NEAR(world.Raycast({-10, 0, -1}, {1, 0, 0}, 100.0f)->distance, corner, kTolerance);
    // Only the rotation changes here, and the flat face at x = -1 gives 10 - 1 = 9.
    world.SetColliderPose(handle, {0, 0, -1}, Quaternion::Identity(), {1, 1, 1});
    EXPECT_NEAR(world.Raycast({-10, 0, -1}, {1, 0, 0}, 100.0f)->distance, 9.0f, kTolerance);
}

TEST(PhysicsWorldShapes, CapsuleLiesAlongItsAxis) {
    struct Case {
        CapsuleAxis axis;
        float distance;  // from x = -5 to the capsule centred at the origin, radius 0.5, 3 long
    };
    // The length 3 includes the round ends: along x the capsule reaches 1.5, giving 5 - 1.5 = 3.5,
    // and across it 0.5, giving 4.5.
    const Case cases[] = {{CapsuleAxis::X, 3.5f}, {CapsuleAxis::Y, 4.5f}, {CapsuleAxis::Z, 4.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.axis));
        // A new world for each case keeps the capsules of earlier cases out of the ray's way.
        PhysicsWorld world;
        ColliderSettings settings;
        settings.shape = CapsuleShape{0.5f, 3.0f, c.axis};
        world.AddCollider(settings);
        const auto hit = world.Raycast({-5, 0, 0}, {1, 0, 0}, 100.0f);
        ASSERT_TRUE(hit.has_value());
        EXPECT_NEAR(hit->distance, c.distance, kTolerance);
        // Along the axis the capsule reaches 1.5 from the centre, across it 0.5.
        const bool alongY = c.axis == CapsuleAxis::Y;
        // The second ray, down the y axis, tells Y from Z, which look the same to the ray along x.
        EXPECT_NEAR(world.Raycast({0, 5, 0}, {0, -1, 0}, 100.0f)->distance, alongY ? 3.5f : 4.5f, kTolerance);
    }
}

}  // namespace
