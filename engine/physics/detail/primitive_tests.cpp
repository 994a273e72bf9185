/*
 * Exact touch and ray tests for spheres and boxes, worked out directly from pose and size.
 * PrimitivesTouch and RayAgainstPrimitive look at the shape types and pick the matching formula;
 * for other shapes they return nullopt, which leaves the question to the caller and is not the
 * same as a miss. The ray tests measure distance along a direction that must be of unit length,
 * and report no hit for a ray that starts inside or on the shape.
 */
#include "engine/physics/detail/primitive_tests.h"

#include <algorithm>
#include <cmath>

namespace engine::physics_detail {
namespace {

// Added to the absolute rotation terms of the box test so that near-parallel edges, whose cross product is
// almost zero, cannot make rounding look like a separating axis.
constexpr float kParallelSlack = 1e-6f;

// Goes by the object's outermost shape: a compound holding a single box gives null.
const btBoxShape* AsBox(const btCollisionObject& object) {
    const btCollisionShape* shape = object.getCollisionShape();
    return shape->getShapeType() == BOX_SHAPE_PROXYTYPE ? static_cast<const btBoxShape*>(shape) : nullptr;
}

const btSphereShape* AsSphere(const btCollisionObject& object) {
    const btCollisionShape* shape = object.getCollisionShape();
    return shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE ? static_cast<const btSphereShape*>(shape) : nullptr;
}

// Compares squares to spare the root. Radii 1 and 0.5 with tolerance 0.01 touch up to a centre
// distance of 1.51, that limit included.
bool SpheresTouch(const btVector3& a, float ra, const btVector3& b, float rb, float tolerance) {
    const float reach = ra + rb + tolerance;
    return (a - b).length2() <= reach * reach;
}

bool SphereTouchesBox(const btVector3& center, float radius, const btTransform& box, const btVector3& half,
                      float tolerance) {
    const btVector3 local = box.invXform(center);
    // The clamp finds the box point nearest to the centre: for half extents of 1, a centre at (3,
    // 0, 0) gives (1, 0, 0), two units away. A centre inside is its own nearest point, so the
    // distance is 0 and the shapes touch.
    const btVector3 nearest(std::clamp(local.x(), -half.x(), half.x()), std::clamp(local.y(), -half.y(), half.y()),
                            std::clamp(local.z(), -half.z(), half.z()));
    const float reach = radius + tolerance;
    return (local - nearest).length2() <= reach * reach;
}

// Separating axes of two boxes: the three face normals of each and the nine cross products of their edges. They
// touch unless one axis shows a gap wider than the tolerance.
bool BoxesTouch(const btTransform& poseA, const btVector3& a, const btTransform& poseB, const btVector3& b,
                float tolerance) {
    const btMatrix3x3& basisA = poseA.getBasis();
    const btMatrix3x3& basisB = poseB.getBasis();
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Cosine between axis i of A and axis j of B; with this table the tests below can work
            // in A's frame without rotating either box again.
            r[i][j] = basisA.getColumn(i).dot(basisB.getColumn(j));
            absR[i][j] = std::fabs(r[i][j]) + kParallelSlack;
        }
    }
    const btVector3 offset = poseB.getOrigin() - poseA.getOrigin();
    const float t[3] = {offset.dot(basisA.getColumn(0)), offset.dot(basisA.getColumn(1)),
                        offset.dot(basisA.getColumn(2))};
    for (int i = 0; i < 3; ++i) {
        // Half the width of B's shadow on A's axis i. The boxes are apart on it when the centre
        // distance exceeds both half widths and the tolerance.
        const float rb = b[0] * absR[i][0] + b[1] * absR[i][1] + b[2] * absR[i][2];
        if (std::fabs(t[i]) > a[i] + rb + tolerance) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = a[0] * absR[0][j] + a[1] * absR[1][j] + a[2] * absR[2][j];
        // B's axis j written in A's frame is column j of r, so this is the centre distance along
        // that axis.
        const float distance = std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]);
        if (distance > ra + b[j] + tolerance) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            // The axis A_i × B_j, of length sin(angle); parallel edges leave it to the face axes above.
            const float length2 = 1.0f - r[i][j] * r[i][j];
            if (length2 < 1e-6f) continue;
            // A's edge i is perpendicular to the axis and adds nothing to the shadow, so only the
            // other two half extents count; the same holds for B's edge j.
            const float ra = a[i1] * absR[i2][j] + a[i2] * absR[i1][j];
            const float rb = b[j1] * absR[i][j2] + b[j2] * absR[i][j1];
            const float distance = std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
            // The axis is not normalised, so both sides carry a factor of sin(angle) and the
            // tolerance must too: at 30 degrees it is halved.
            if (distance > ra + rb + tolerance * std::sqrt(length2)) return false;
        }
    }
    return true;
}

// With radius 1 at the origin and a ray from (-5, 0, 0) along +x, b is -5 and the discriminant 1,
// so the hit is at 5 - 1 = 4.
PrimitiveRayHit RayAgainstSphere(const btVector3& center, float radius, const btVector3& origin,
                                 const btVector3& direction, float length, float startTolerance) {
    PrimitiveRayHit result;
    const btVector3 fromCenter = origin - center;
    const float c = fromCenter.length2() - radius * radius;
    if (c <= 0.0f) return result;  // starts inside or on the surface
    const float b = fromCenter.dot(direction);
    // r^2 - (distance from the centre to the line)^2: the same as b^2 - c, without its cancellation.
    const float discriminant = radius * radius - (fromCenter - direction * b).length2();
    // Negative when the line passes the centre farther away than the radius.
    if (discriminant < 0.0f) return result;
    // The nearer of the two crossings. A sphere behind the origin gives a negative distance, which
    // the next check turns down for any startTolerance from zero up.
    const float distance = -b - std::sqrt(discriminant);
    if (distance <= startTolerance || distance > length) return result;
    result.hit = true;
    result.distance = distance;
    const btVector3 normal = origin + direction * distance - center;
    // On a tiny sphere the vector from the centre can be too short to normalise; the normal then
    // faces back along the ray.
    result.normal = normal.fuzzyZero() ? -direction : normal.normalized();
    return result;
}

// Cuts the ray against three pairs of parallel faces and keeps the latest entry and the earliest
// exit. For half extents of 1 and a local ray from (-5, 0, 0) along +x, the x faces give 4 and 6,
// the other axes set no limit, and the hit is at 4 with local normal (-1, 0, 0).
PrimitiveRayHit RayAgainstBox(const btTransform& pose, const btVector3& half, const btVector3& origin,
                              const btVector3& direction, float length, float startTolerance) {
    PrimitiveRayHit result;
    const btVector3 from = pose.invXform(origin);
    // The transpose undoes a pure rotation and keeps the length, so distances found in the box's
    // frame hold in the world too.
    const btVector3 along = pose.getBasis().transpose() * direction;
    float enter = -SIMD_INFINITY;
    float leave = SIMD_INFINITY;
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces either misses the box or is not limited by them; dividing
        // would give infinity or NaN.
        if (std::fabs(along[axis]) < 1e-12f) {
            if (from[axis] < -half[axis] || from[axis] > half[axis]) return result;
            continue;
        }
        float near = (-half[axis] - from[axis]) / along[axis];
        float far = (half[axis] - from[axis]) / along[axis];
        // A ray running towards negative values meets the positive face first.
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            enterAxis = axis;
        }
        leave = std::min(leave, far);
        // The ray has left one pair of faces before entering another, so it passes the box by.
        if (enter > leave) return result;
    }
    // Starting inside or on the surface is no hit, and so is a box left behind.
    if (enterAxis < 0 || enter <= startTolerance || enter > length) return result;
    btVector3 normal(0, 0, 0);
    // The normal of the face entered last, pointing against the ray.
    normal[enterAxis] = along[enterAxis] > 0.0f ? -1.0f : 1.0f;
    result.hit = true;
    result.distance = enter;
    result.normal = pose.getBasis() * normal;
    return result;
}

}  // namespace

// A false result is a definite no; only nullopt means that the pair is not covered, as when either
// shape is neither sphere nor box.
std::optional<bool> PrimitivesTouch(const btCollisionObject& a, const btCollisionObject& b, float tolerance) {
    const btTransform& poseA = a.getWorldTransform();
    const btTransform& poseB = b.getWorldTransform();
    const btSphereShape* sphereA = AsSphere(a);
    const btSphereShape* sphereB = AsSphere(b);
    const btBoxShape* boxA = sphereA ? nullptr : AsBox(a);
    const btBoxShape* boxB = sphereB ? nullptr : AsBox(b);
    if (sphereA && sphereB) {
        return SpheresTouch(poseA.getOrigin(), sphereA->getRadius(), poseB.getOrigin(), sphereB->getRadius(),
                            tolerance);
    }
    if (sphereA && boxB) {
        // Bullet keeps a box's half extents with the collision margin taken off; asking for them
        // with the margin gives the full size.
        return SphereTouchesBox(poseA.getOrigin(), sphereA->getRadius(), poseB, boxB->getHalfExtentsWithMargin(),
                                tolerance);
    }
    if (boxA && sphereB) {
        return SphereTouchesBox(poseB.getOrigin(), sphereB->getRadius(), poseA, boxA->getHalfExtentsWithMargin(),
                                tolerance);
    }
    if (boxA && boxB) {
        return BoxesTouch(poseA, boxA->getHalfExtentsWithMargin(), poseB, boxB->getHalfExtentsWithMargin(),
                          tolerance);
    }
    return std::nullopt;
}

// Two levels of result: nullopt for a shape not handled here, and a value with hit unset for a
// sphere or box the ray misses.
std::optional<PrimitiveRayHit> RayAgainstPrimitive(const btCollisionObject& object, const btVector3& origin,
                                                   const btVector3& direction, float length, float startTolerance) {
    const btTransform& pose = object.getWorldTransform();
    if (const btSphereShape* sphere = AsSphere(object)) {
        return RayAgainstSphere(pose.getOrigin(), sphere->getRadius(), origin, direction, length, startTolerance);
    }
    if (const btBoxShape* box = AsBox(object)) {
        return RayAgainstBox(pose, box->getHalfExtentsWithMargin(), origin, direction, length, startTolerance);
    }
    return std::nullopt;
}

}  // namespace engine::physics_detail
