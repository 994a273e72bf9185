// The workload of world_workload on Bullet's API alone, as the yardstick for the engine's own physics layer.
//
//   bare_bullet_workload CREATURES FRAMES
//
// The same world (a 100 × 100 floor, four walls, 20 trigger zones, CREATURES balls of radius 0.5 walking at
// 2 units/s to random waypoints, a player circling the middle) in one Bullet world: the balls are static
// collision objects moved in each frame by writing their origin; in each fixed step of 0.02 s their boxes are
// refreshed, the world steps, the player casts its 8 short rays to the floor and counts the balls within 6
// units, and each zone tests the balls, floor and walls its box meets in the broadphase against its box and
// counts enters and exits. Frames of 1/60 s; prints the wall and processor time per frame after one second of
// warm-up, and the tallies, which agree with world_workload's but for a ball now and then that grazes a zone or
// the player's reach (the engine's touching tolerance).
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "bench/workload_harness.h"
#include "engine/math/random.h"

namespace {

constexpr float kHalfFloor = 50.0f;
constexpr float kRadius = 0.5f;
constexpr float kSpeed = 2.0f;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kFixedStep = 0.02f;
// Static objects never touch one another, so that no pair of them is worth the broadphase's pair cache: each
// object is in a group that nothing but the queries (group 1) looks for.
constexpr int kCreatureGroup = 1 << 8;
constexpr int kSolidGroup = 1 << 1;
constexpr int kQueryGroup = 1;

using workload::Tally;

btVector3 RandomWaypoint(engine::Random& random) {
    const float reach = kHalfFloor - 2.0f;
    const float x = random.Range(-reach, reach);
    return {x, 0.5f, random.Range(-reach, reach)};
}

// The objects of the `groups` whose boxes meet a box in the broadphase.
class BoxCollector final : public btBroadphaseAabbCallback {
public:
    BoxCollector(std::vector<btCollisionObject*>& out, int groups) : out_(&out), groups_(groups) {}
    bool process(const btBroadphaseProxy* proxy) override {
        if (proxy->m_collisionFilterGroup & groups_)
            out_->push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return true;
    }

private:
    std::vector<btCollisionObject*>* out_;
    int groups_;
};

struct Zone {
    btVector3 center;
    btVector3 halfExtents;
    std::vector<btCollisionObject*> inside;  // sorted
};

class BareWorld {
public:
    BareWorld(int creatures, engine::Random& random) : random_(&random) {
        world_.setForceUpdateAllAabbs(false);
        broadphase_.m_deferedcollide = true;
        broadphase_.m_prediction = 2.0f;
        AddBox({0, -0.5f, 0}, {kHalfFloor, 0.5f, kHalfFloor});
        AddBox({kHalfFloor + 0.5f, 1, 0}, {0.5f, 1, kHalfFloor});
        AddBox({-kHalfFloor - 0.5f, 1, 0}, {0.5f, 1, kHalfFloor});
        AddBox({0, 1, kHalfFloor + 0.5f}, {kHalfFloor, 1, 0.5f});
        AddBox({0, 1, -kHalfFloor - 0.5f}, {kHalfFloor, 1, 0.5f});
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 5; ++column)
                zones_.push_back({{-40.0f + 20.0f * static_cast<float>(column), 2.0f,
                                   -30.0f + 20.0f * static_cast<float>(row)},
                                  {3, 2, 3},
                                  {}});
        creatures_.reserve(static_cast<std::size_t>(creatures));
        for (int i = 0; i < creatures; ++i) {
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(&sphere_);
            object->getWorldTransform().setOrigin(RandomWaypoint(random));
            object->setActivationState(ISLAND_SLEEPING);
            world_.addCollisionObject(object.get(), kCreatureGroup, kQueryGroup);
            creatures_.push_back(std::move(object));
        }
        for (std::size_t i = 0; i < creatures_.size(); ++i) waypoints_.push_back(RandomWaypoint(random));
    }

    ~BareWorld() {
        for (auto& creature : creatures_) world_.removeCollisionObject(creature.get());
        for (auto& box : boxes_) world_.removeCollisionObject(box.get());
    }

    void Frame(Tally& tally) {
        const float step = kSpeed * kFrame;
        for (std::size_t i = 0; i < creatures_.size(); ++i) {
            btCollisionObject& creature = *creatures_[i];
            const btVector3 position = creature.getWorldTransform().getOrigin();
            const btVector3 toWaypoint = waypoints_[i] - position;
            if (toWaypoint.length2() <= step * step) {
                creature.getWorldTransform().setOrigin(waypoints_[i]);
                waypoints_[i] = RandomWaypoint(*random_);
            } else {
                creature.getWorldTransform().setOrigin(position + toWaypoint.normalized() * step);
            }
        }
        moved_ = true;
        for (accumulated_ += kFrame; accumulated_ >= kFixedStep; accumulated_ -= kFixedStep) FixedStep(tally);
    }

private:
    void AddBox(const btVector3& center, const btVector3& halfExtents) {
        shapes_.push_back(std::make_unique<btBoxShape>(halfExtents));
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shapes_.back().get());
        object->getWorldTransform().setOrigin(center);
        object->setActivationState(ISLAND_SLEEPING);
        world_.addCollisionObject(object.get(), kSolidGroup, kQueryGroup);
        boxes_.push_back(std::move(object));
    }

    void FixedStep(Tally& tally) {
        // The boxes of the balls moved since the last step, all at once before the world needs them.
        if (moved_)
            for (auto& creature : creatures_) world_.updateSingleAabb(creature.get());
        moved_ = false;
        world_.stepSimulation(kFixedStep, 0);
        angle_ += 0.3f * kFixedStep;
        const btVector3 position{30.0f * std::cos(angle_), 1.0f, 30.0f * std::sin(angle_)};
        for (int i = 0; i < 8; ++i) {
            const float around = static_cast<float>(i) * 0.785398163f;
            const btVector3 start = position + btVector3(0.5f * std::cos(around), 0, 0.5f * std::sin(around));
            const btVector3 end = start + btVector3(0, -1.5f, 0);
            btCollisionWorld::ClosestRayResultCallback hit(start, end);
            world_.rayTest(start, end, hit);
            if (hit.hasHit()) ++tally.groundHits;
        }
        found_.clear();
        const btVector3 reach(6.0f + kRadius, 6.0f + kRadius, 6.0f + kRadius);
        BoxCollector near(found_, kCreatureGroup);
        broadphase_.aabbTest(position - reach, position + reach, near);
        for (const btCollisionObject* creature : found_)
            if (creature->getWorldTransform().getOrigin().distance2(position) <= (6.0f + kRadius) * (6.0f + kRadius))
                ++tally.creaturesNear;
        for (Zone& zone : zones_) UpdateZone(zone, tally);
    }

    void UpdateZone(Zone& zone, Tally& tally) {
        found_.clear();
        // The creatures and the floor and walls the zone touches (the zones stand on the floor).
        BoxCollector collector(found_, kCreatureGroup | kSolidGroup);
        broadphase_.aabbTest(zone.center - zone.halfExtents, zone.center + zone.halfExtents, collector);
        std::erase_if(found_, [&](const btCollisionObject* object) {
            const btVector3 offset = object->getWorldTransform().getOrigin() - zone.center;
            const btCollisionShape* shape = object->getCollisionShape();
            if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
                const btVector3 reach =
                    zone.halfExtents + static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
                return std::fabs(offset.x()) > reach.x() || std::fabs(offset.y()) > reach.y() ||
                       std::fabs(offset.z()) > reach.z();
            }
            const btVector3 outside(std::max(std::fabs(offset.x()) - zone.halfExtents.x(), 0.0f),
                                    std::max(std::fabs(offset.y()) - zone.halfExtents.y(), 0.0f),
                                    std::max(std::fabs(offset.z()) - zone.halfExtents.z(), 0.0f));
            return outside.length2() > kRadius * kRadius;
        });
        std::sort(found_.begin(), found_.end());
        entered_.clear();
        std::set_difference(found_.begin(), found_.end(), zone.inside.begin(), zone.inside.end(),
                            std::back_inserter(entered_));
        tally.enters += static_cast<long long>(entered_.size());
        tally.exits += static_cast<long long>(zone.inside.size() + entered_.size() - found_.size());
        zone.inside.swap(found_);
    }

    engine::Random* random_;  // owned by main, outlives the world
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    btSphereShape sphere_{kRadius};
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> boxes_;
    std::vector<std::unique_ptr<btCollisionObject>> creatures_;
    std::vector<btVector3> waypoints_;
    std::vector<Zone> zones_;
    std::vector<btCollisionObject*> found_;
    std::vector<btCollisionObject*> entered_;
    float accumulated_ = 0.0f;
    float angle_ = 0.0f;
    bool moved_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    const std::optional<workload::Arguments> arguments = workload::ParseArguments(argc, argv, "bare_bullet_workload");
    if (!arguments) return 2;

    engine::Random random(12345);
    Tally tally;
    {
        BareWorld world(arguments->creatures, random);
        workload::PrintTimes("bare bullet: ", *arguments,
                             workload::TimeFrames(arguments->frames, [&] { world.Frame(tally); }));
    }
    workload::PrintTally(tally);
    return 0;
}
