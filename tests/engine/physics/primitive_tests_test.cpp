// The closed-form box and sphere tests against Bullet's general ones on many random poses.
#include "engine/physics/detail/primitive_tests.h"

#include <gtest/gtest.h>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <cmath>
#include <memory>
#include <random>

namespace {

using engine::physics_detail::PrimitivesTouch;
using engine::physics_detail::RayAgainstPrimitive;

class RandomShapes {
public:
    explicit RandomShapes(unsigned seed) : random_(seed) {}

    // A box or a sphere (every third) of sizes 0.05..2. Bullet rounds the edges of its boxes by their margin in
    // GJK, so a box's reference is the same box as a hull of its corners without margin.
    struct Shape {
        std::unique_ptr<btCollisionShape> primitive;
        std::unique_ptr<btConvexShape> reference;
    };
    Shape MakeShape() {
        if (count_++ % 3 == 0) {
            const float radius = Size();
            return {std::make_unique<btSphereShape>(radius), std::make_unique<btSphereShape>(radius)};
        }
        const btVector3 half(Size(), Size(), Size());
        auto hull = std::make_unique<btConvexHullShape>();
        for (int corner = 0; corner < 8; ++corner) {
            hull->addPoint(btVector3(corner & 1 ? half.x() : -half.x(), corner & 2 ? half.y() : -half.y(),
                                     corner & 4 ? half.z() : -half.z()));
        }
        hull->setMargin(0.0f);
        return {std::make_unique<btBoxShape>(half), std::move(hull)};
    }

    // Anywhere within 3 of the origin, turned at random.

    btTransform Pose() {
        btQuaternion turn(Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1));
        if (turn.length2() < 1e-6f) turn = btQuaternion::getIdentity();
        return btTransform(turn.normalized(), btVector3(Uniform(-3, 3), Uniform(-3, 3), Uniform(-3, 3)));
    }

    btVector3 Direction() {
        btVector3 d(Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1));
        return d.fuzzyZero() ? btVector3(1, 0, 0) : d.normalized();
    }

    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }

private:
    float Size() { return Uniform(0.05f, 2.0f); }

    std::mt19937 random_;
    int count_ = 0;
};

// The distance between the shapes, negative when they overlap (only its sign matters then), or NaN when Bullet's
// distance and penetration solvers disagree (they do on some thin boxes).
float GjkDistance(const btConvexShape* shapeA, const btTransform& poseA, const btConvexShape* shapeB,
                  const btTransform& poseB) {
    const btVector3 guess = poseB.getOrigin() - poseA.getOrigin();
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(shapeA, poseA, shapeB, poseB, guess, result)) return -1.0f;
    const float distance = result.distance - shapeA->getMargin() - shapeB->getMargin();
    if (distance > 0.0f && btGjkEpaSolver2::Penetration(shapeA, poseA, shapeB, poseB, guess, result) &&
        result.distance < 0.0f) {
        return std::nanf("");
    }
    return distance;
}

// Where a ray first enters a box from outside, face by face: the reference for the slab test. Distance < 0: none.
struct FaceHit {
    float distance = -1.0f;
    btVector3 normal{0, 0, 0};
};

FaceHit RayIntoBox(const btTransform& pose, const btVector3& half, const btVector3& origin,
                   const btVector3& direction) {
    const btVector3 from = pose.invXform(origin);
    const btVector3 along = pose.getBasis().transpose() * direction;
    FaceHit best;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            const float plane = side * half[axis];
            // Only faces the origin is outside of and the ray heads for.
            if ((from[axis] - plane) * side <= 0.0f || along[axis] * side >= 0.0f) continue;
            const float t = (plane - from[axis]) / along[axis];
            const btVector3 at = from + along * t;
            bool inside = true;
            for (int other = 0; other < 3; ++other) {
                if (other != axis && std::fabs(at[other]) > half[other]) inside = false;
            }
            if (!inside || (best.distance >= 0.0f && t >= best.distance)) continue;
            btVector3 normal(0, 0, 0);
            normal[axis] = side;
            best = {t, pose.getBasis() * normal};
        }
    }
    return best;
}

// A sphere's reference: the quadratic solved in double precision (Bullet's GJK cast is off by millimetres).
FaceHit RayIntoSphere(const btVector3& center, float radius, const btVector3& origin, const btVector3& direction) {
    double offset[3];
    double along[3];
    for (int axis = 0; axis < 3; ++axis) {
        offset[axis] = static_cast<double>(origin[axis]) - center[axis];
        along[axis] = direction[axis];
    }
    const double b = offset[0] * along[0] + offset[1] * along[1] + offset[2] * along[2];
    const double c = offset[0] * offset[0] + offset[1] * offset[1] + offset[2] * offset[2] -
                     static_cast<double>(radius) * radius;
    const double discriminant = b * b - c;
    if (c <= 0.0 || discriminant < 0.0 || -b - std::sqrt(discriminant) <= 0.0) return {};
    const double t = -b - std::sqrt(discriminant);
    const btVector3 at = origin + direction * static_cast<float>(t);
    return {static_cast<float>(t), (at - center).normalized()};
}

TEST(PrimitiveTests, OverlapAgreesWithGjkOnSharpShapes) {
    RandomShapes random(7);
    int touching = 0;
    int compared = 0;
    for (int i = 0; i < 4000; ++i) {
        const auto shapeA = random.MakeShape();
        const auto shapeB = random.MakeShape();
        btCollisionObject a;
        btCollisionObject b;
        a.setCollisionShape(shapeA.primitive.get());
        b.setCollisionShape(shapeB.primitive.get());
        a.setWorldTransform(random.Pose());
        b.setWorldTransform(random.Pose());
        const float distance =
            GjkDistance(shapeA.reference.get(), a.getWorldTransform(), shapeB.reference.get(), b.getWorldTransform());
        if (std::isnan(distance) || std::fabs(distance) < 1e-3f) continue;  // no clear reference answer
        ++compared;
        const auto exact = PrimitivesTouch(a, b, 1e-5f);
        ASSERT_TRUE(exact.has_value());
        EXPECT_EQ(*exact, distance < 0.0f) << "case " << i << ", distance " << distance;
        touching += *exact ? 1 : 0;
    }
    EXPECT_GT(compared, 3900);
    // Both answers well represented.
    EXPECT_GT(touching, compared / 10);
    EXPECT_LT(touching, compared - compared / 10);
}

TEST(PrimitiveTests, TouchingWithinTheToleranceCounts) {
    btBoxShape box(btVector3(1, 1, 1));
    btSphereShape sphere(0.5f);
    btCollisionObject a;
    btCollisionObject b;
    a.setCollisionShape(&box);
    b.setCollisionShape(&sphere);
    a.setWorldTransform(btTransform::getIdentity());
    b.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(1.5f, 0, 0)));
    EXPECT_EQ(PrimitivesTouch(a, b, 1e-5f), true);
    b.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(1.5001f, 0, 0)));
    EXPECT_EQ(PrimitivesTouch(a, b, 1e-5f), false);
    // Face to face, turned a quarter about y: the edge axes are parallel.
    btCollisionObject c;
    c.setCollisionShape(&box);
    c.setWorldTransform(btTransform(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI), btVector3(0, 2, 0)));
    EXPECT_EQ(PrimitivesTouch(a, c, 1e-5f), true);
    btCapsuleShape capsule(0.5f, 1.0f);
    b.setCollisionShape(&capsule);
    EXPECT_FALSE(PrimitivesTouch(a, b, 1e-5f).has_value());
}

TEST(PrimitiveTests, RayHitsAgreeWithReferences) {
    RandomShapes random(11);
    int hits = 0;
    int misses = 0;
    int edgeNormals = 0;
    for (int i = 0; i < 4000; ++i) {
        const auto shape = random.MakeShape();
        btCollisionObject object;
        object.setCollisionShape(shape.primitive.get());
        object.setWorldTransform(random.Pose());
        const btVector3 origin(random.Uniform(-6, 6), random.Uniform(-6, 6), random.Uniform(-6, 6));
        // Aim near the shape so that about half the rays hit.
        const btVector3 target = object.getWorldTransform().getOrigin() + random.Direction() * random.Uniform(0, 2);
        const btVector3 direction = (target - origin).normalized();
        constexpr float kLength = 20.0f;
        const bool sphere = shape.primitive->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
        const btTransform& pose = object.getWorldTransform();
        const FaceHit reference =
            sphere ? RayIntoSphere(pose.getOrigin(), static_cast<btSphereShape*>(shape.primitive.get())->getRadius(),
                                   origin, direction)
                   : RayIntoBox(pose, static_cast<btBoxShape*>(shape.primitive.get())->getHalfExtentsWithMargin(),
                                origin, direction);
        const auto exact = RayAgainstPrimitive(object, origin, direction, kLength, 1e-5f);
        ASSERT_TRUE(exact.has_value());
        if (reference.distance < 0.0f) {
            EXPECT_FALSE(exact->hit) << "case " << i << ", distance " << exact->distance;
            ++misses;
            continue;
        }
        ASSERT_TRUE(exact->hit) << "case " << i << ", reference distance " << reference.distance;
        // Rays that almost graze a sphere magnify float rounding.
        EXPECT_NEAR(exact->distance, reference.distance, sphere ? 1e-3f : 1e-4f) << "case " << i;
        // Normals agree, except that right at an edge or corner of a box either face's may come out.
        if (reference.normal.dot(exact->normal) < 0.999f) {
            EXPECT_FALSE(sphere) << "case " << i;
            ++edgeNormals;
        }
        ++hits;
    }
    EXPECT_GT(hits, 1000);
    EXPECT_GT(misses, 1000);
    EXPECT_LE(edgeNormals, 2);
}

}  // namespace
