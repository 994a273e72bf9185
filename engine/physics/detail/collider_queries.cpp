/*
 * Answers rays, sphere sweeps and overlap tests against the Bullet world. A cast is first
 * shortened to the stretch inside the world's bounds; a collector then gathers hits as fractions
 * of that cast, and ToResults turns them into sorted distances. Overlaps take candidates from the
 * broadphase by their boxes and confirm them with Touching. Near stops after the box step and
 * leaves filtering and the exact test to its caller.
 */
#include "engine/physics/detail/collider_queries.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/primitive_tests.h"

namespace engine::physics_detail {
namespace {

// Contact distances below this count as touching: exact contact comes out of Bullet with rounding noise.
constexpr float kTouchTolerance = 1e-5f;

// A hit closer to the start than this is "at the start" and no hit; grows with the distance from the origin
// so that float rounding of the start position stays inside it.
float StartTolerance(const btVector3& origin) {
    // Example: a start at (1000, 0, 0) allows 0.01, while one within 1 unit of the origin on every
    // axis gets the floor of 1e-5.
    const float largest = std::max({std::fabs(origin.x()), std::fabs(origin.y()), std::fabs(origin.z()), 1.0f});
    return 1e-5f * largest;
}

// A little beyond the end, so that a hit exactly at the end is found; hits past the end are cut afterwards.
float EndSlack(float length) { return 1e-4f * std::max(1.0f, length); }

// Null covers two cases that the casts treat alike: an object that carries no record, and a record
// the filter refuses.
const ColliderRecord* AcceptedRecord(const btBroadphaseProxy* proxy, const QueryFilter& filter) {
    const auto* record = RecordOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return record && filter.Accepts(*record) ? record : nullptr;
}

// The fraction counts along the lengthened cast, from 0 at the start to 1 at its end. The record
// is borrowed from the world and used only while the query runs.
struct CastHit {
    const ColliderRecord* record;
    float fraction;
    btVector3 normal;
    btVector3 point;
};

// Keeps one hit per collider: Bullet reports the hits of one object one after the other (several for a mesh).
void Keep(std::vector<CastHit>& hits, const CastHit& hit) {
    // Comparing with the last entry is enough because of that order; a nearer hit replaces a
    // farther one, so the collider ends with its first contact.
    if (!hits.empty() && hits.back().record == hit.record) {
        if (hit.fraction < hits.back().fraction) hits.back() = hit;
        return;
    }
    hits.push_back(hit);
}

std::vector<ColliderHit> ToResults(std::vector<CastHit>& hits, float castLength, float maxDistance) {
    std::sort(hits.begin(), hits.end(), [](const CastHit& a, const CastHit& b) {
        // Equal fractions fall back to the id, which gives hits at the same distance a fixed
        // order.
        if (a.fraction != b.fraction) return a.fraction < b.fraction;
        return a.record->id < b.record->id;
    });
    // Rounding may put a hit exactly at the end a hair beyond it.
    const float cut = maxDistance + 1e-5f * std::max(1.0f, maxDistance);
    std::vector<ColliderHit> results;
    results.reserve(hits.size());
    for (const CastHit& hit : hits) {
        const float reach = hit.fraction * castLength;
        // Sorted hits let the first one past the cut end the loop. Example: a ray of 10 is cast
        // 10.001 long and cut at 10.0001, so a hit at 10.00005 is reported as 10 and one at
        // 10.0005 is dropped.
        if (reach > cut) break;
        const float distance = std::min(reach, maxDistance);
        ColliderHit result;
        result.collider = hit.record->id;
        result.point = ToVector3(hit.point);
        // A zero normal is passed on as it is, since normalising would divide by its length.
        result.normal = ToVector3(hit.normal.fuzzyZero() ? hit.normal : hit.normal.normalized());
        result.distance = distance;
        results.push_back(result);
    }
    return results;
}

class RayCollector final : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(const QueryFilter& filter, const btVector3& from, const btVector3& to, float startFraction)
        : filter_(filter), from_(from), to_(to), startFraction_(startFraction) {
        // The GJK cast is exact on curved shapes, where the default one is off by millimetres.
        m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override { return AcceptedRecord(proxy, filter_) != nullptr; }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const ColliderRecord* record = RecordOf(result.m_collisionObject);
        // Hits at the start are dropped one by one, so a mesh touched at the start can still give
        // a hit farther along.
        if (record && result.m_hitFraction > startFraction_) {
            const btVector3 normal = normalInWorldSpace
                                         ? result.m_hitNormalLocal
                                         : result.m_collisionObject->getWorldTransform().getBasis() *
                                               result.m_hitNormalLocal;
            Keep(hits, {record, result.m_hitFraction, normal, from_.lerp(to_, result.m_hitFraction)});
        }
        return m_closestHitFraction;  // never shortens the ray: every collider is wanted
    }

    // A hit worked out without Bullet's narrow phase.
    void AddHit(const ColliderRecord& record, float fraction, const btVector3& normal) {
        Keep(hits, {&record, fraction, normal, from_.lerp(to_, fraction)});
    }

    std::vector<CastHit> hits;

private:
    QueryFilter filter_;
    btVector3 from_;
    btVector3 to_;
    float startFraction_;
};

// Walks the objects whose bounds the ray crosses, as Bullet's own ray test does, but answers boxes and spheres in
// closed form and hands only the other shapes to Bullet's narrow phase.
class RayWalker final : public btBroadphaseRayCallback {
public:
    RayWalker(RayCollector& collector, const btVector3& from, const btVector3& direction, float castLength,
              float startTolerance)
        : collector_(collector),
          from_(from),
          direction_(direction),
          castLength_(castLength),
          startTolerance_(startTolerance),
          fromPose_(btQuaternion::getIdentity(), from),
          toPose_(btQuaternion::getIdentity(), from + direction * castLength) {
        // Bullet's broadphase reads these inherited fields to test bounds against the ray, so they
        // must be filled before rayTest runs. A zero axis gets a huge inverse instead of a
        // division by zero.
        for (int axis = 0; axis < 3; ++axis) {
            m_rayDirectionInverse[axis] = direction[axis] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0.0f;
        }
        m_lambda_max = castLength;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!collector_.needsCollision(object->getBroadphaseHandle())) return true;
        // A result with a value is final even when it says miss; only an empty one goes on to
        // Bullet's narrow phase. Dividing by castLength puts these distances on the same 0 to 1
        // scale as Bullet's fractions.
        if (const auto primitive = RayAgainstPrimitive(*object, from_, direction_, castLength_, startTolerance_)) {
            if (primitive->hit) collector_.AddHit(*RecordOf(object), primitive->distance / castLength_, primitive->normal);
            return true;
        }
        btCollisionWorld::rayTestSingle(fromPose_, toPose_, object, object->getCollisionShape(),
                                        object->getWorldTransform(), collector_);
        return true;
    }

private:
    RayCollector& collector_;
    btVector3 from_;
    btVector3 direction_;
    float castLength_;
    float startTolerance_;
    btTransform fromPose_;
    btTransform toPose_;
};

class SweepCollector final : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCollector(const QueryFilter& filter, float startFraction) : filter_(filter), startFraction_(startFraction) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return AcceptedRecord(proxy, filter_) != nullptr; }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const ColliderRecord* record = RecordOf(result.m_hitCollisionObject);
        if (record && result.m_hitFraction > startFraction_) {
            const btVector3 normal = normalInWorldSpace
                                         ? result.m_hitNormalLocal
                                         : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                               result.m_hitNormalLocal;
            // For sweeps Bullet reports the hit point in world space.
            Keep(hits, {record, result.m_hitFraction, normal, result.m_hitPointLocal});
        }
        // The unchanged fraction keeps the sweep at full length, so colliders behind the first hit
        // are reported too.
        return m_closestHitFraction;
    }

    std::vector<CastHit> hits;

private:
    QueryFilter filter_;
    float startFraction_;
};

class TouchCollector final : public btCollisionWorld::ContactResultCallback {
public:
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (point.getDistance() <= kTouchTolerance) touching = true;
        return 0;
    }

    bool touching = false;
};

// Gathers the records whose broadphase bounds meet the given box. No filter is applied and bounds
// are looser than shapes, so the entries are candidates, not contacts.
class BoxCollector final : public btBroadphaseAabbCallback {
public:
    BoxCollector(const btCollisionObject* self, std::vector<ColliderRecord*>& out) : self_(self), out_(out) {}

    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object != self_) {
            if (ColliderRecord* record = RecordOf(object)) out_.push_back(record);
        }
        return true;
    }

private:
    const btCollisionObject* self_;
    std::vector<ColliderRecord*>& out_;
};

}  // namespace

// Each layer owns one bit: layer 3 passes when the mask contains 8. The layer must stay within 0
// to 31, as a wider shift of a 32-bit value is undefined.
bool QueryFilter::Accepts(const ColliderRecord& record) const {
    if ((layerMask & (1u << record.layer)) == 0) return false;
    return triggers == QueryTriggers::Collide || !record.isTrigger;
}

// Clips the ray against the grown broadphase bounds, axis by axis, and returns the length worth
// casting, or -1 for a miss. Fractions are floats, so a shorter cast places hits more precisely,
// and an infinite length becomes finite. Example: bounds from -4 to 4 grow to -5 to 5 at radius 0;
// from x = -10 along +X the ray enters at 5 and leaves at 15, so a length of 1000 becomes 15,
// while a length of 3 gives -1.
float ColliderQueries::UsefulLength(const btVector3& origin, const btVector3& direction, float length,
                                    float radius) const {
    btVector3 low;
    btVector3 high;
    world_.getBroadphase()->getBroadphaseAabb(low, high);
    const btVector3 grow(radius + 1.0f, radius + 1.0f, radius + 1.0f);
    low -= grow;
    high += grow;
    float enter = 0.0f;
    float exit = length;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = origin[axis];
        const float step = direction[axis];
        // Nearly parallel to this pair of planes: the start lies between them for the whole ray or
        // not at all, and dividing by the tiny step is avoided.
        if (std::fabs(step) < 1e-12f) {
            if (start < low[axis] || start > high[axis]) return -1.0f;
            continue;
        }
        float near = (low[axis] - start) / step;
        float far = (high[axis] - start) / step;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        exit = std::min(exit, far);
        if (enter > exit) return -1.0f;
    }
    return exit;
}

std::vector<ColliderHit> ColliderQueries::Ray(const btVector3& origin, const btVector3& direction, float length,
                                             const QueryFilter& filter) const {
    const float useful = UsefulLength(origin, direction, length, 0.0f);
    if (useful < 0.0f) return {};
    // EndSlack adds at least 1e-4, so castLength stays above 0 even when the useful length is 0,
    // and the divisions by it are defined.
    const float castLength = useful + EndSlack(useful);
    const btVector3 to = origin + direction * castLength;
    const float startTolerance = StartTolerance(origin);
    RayCollector collector(filter, origin, to, startTolerance / castLength);
    RayWalker walker(collector, origin, direction, castLength, startTolerance);
    world_.getBroadphase()->rayTest(origin, to, walker);
    return ToResults(collector.hits, castLength, length);
}

std::vector<ColliderHit> ColliderQueries::SweepSphere(const btVector3& origin, float radius,
                                                     const btVector3& direction, float length,
                                                     const QueryFilter& filter) const {
    // The radius widens the bounds because the centre may pass outside them while the sphere still
    // touches something inside. Distances in the result are how far the centre travels before
    // contact.
    const float useful = UsefulLength(origin, direction, length, radius);
    if (useful < 0.0f) return {};
    const float castLength = useful + EndSlack(useful);
    btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), origin);
    const btTransform to(btQuaternion::getIdentity(), origin + direction * castLength);
    SweepCollector collector(filter, StartTolerance(origin) / castLength);
    world_.convexSweepTest(&sphere, from, to, collector);
    return ToResults(collector.hits, castLength, length);
}

std::vector<ColliderId> ColliderQueries::OverlapSphere(const btVector3& center, float radius,
                                                       const QueryFilter& filter) const {
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), center));
    std::vector<ColliderRecord*> candidates;
    const btVector3 reach(radius, radius, radius);
    BoxCollector collector(&probe, candidates);
    world_.getBroadphase()->aabbTest(center - reach, center + reach, collector);
    std::vector<ColliderId> found;
    for (const ColliderRecord* record : candidates) {
        // The filter runs first because it is far cheaper than the shape test.
        if (filter.Accepts(*record) && Touching(probe, record->queryObject)) found.push_back(record->id);
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

// Goes from the special test to the general one: PrimitivesTouch where it has an answer, then GJK
// for two convex shapes, then Bullet's full contact test, which also takes meshes.
bool ColliderQueries::Touching(const btCollisionObject& a, const btCollisionObject& b) const {
    if (const std::optional<bool> touching = PrimitivesTouch(a, b, kTouchTolerance)) return *touching;
    const btCollisionShape* shapeA = a.getCollisionShape();
    const btCollisionShape* shapeB = b.getCollisionShape();
    if (shapeA->isConvex() && shapeB->isConvex()) {
        // Two convex shapes only need the distance between their cores (the shapes without their rounded
        // margins); that is a plain GJK run without the penetration depth a contact would need.
        const auto* convexA = static_cast<const btConvexShape*>(shapeA);
        const auto* convexB = static_cast<const btConvexShape*>(shapeB);
        const btTransform& poseA = a.getWorldTransform();
        const btTransform& poseB = b.getWorldTransform();
        btGjkEpaSolver2::sResults result;
        if (btGjkEpaSolver2::Distance(convexA, poseA, convexB, poseB, poseB.getOrigin() - poseA.getOrigin(), result)) {
            // Example: margins of 0.04 each and cores 0.07 apart give -0.01, which counts as
            // touching.
            return result.distance - convexA->getMargin() - convexB->getMargin() <= kTouchTolerance;
        }
        if (result.status == btGjkEpaSolver2::sResults::Penetrating) return true;
        // GJK gave up (degenerate shapes): let the general test decide.
    }
    TouchCollector collector;
    world_.contactPairTest(const_cast<btCollisionObject*>(&a), const_cast<btCollisionObject*>(&b), collector);
    return collector.touching;
}

// Appends to `out` without clearing it. The box is the one stored in the broadphase, so it is as
// current as the last bounds update there, and an object without a proxy adds nothing.
void ColliderQueries::Near(const btCollisionObject& object, std::vector<ColliderRecord*>& out) const {
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return;
    BoxCollector collector(&object, out);
    world_.getBroadphase()->aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, collector);
}

}  // namespace engine::physics_detail
