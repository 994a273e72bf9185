/*
 * Turns the control points into world space afresh on each query, so moving the object or editing
 * the points needs no cache update. Length, Closest and RotationAtDistance then walk the same
 * polyline, summing segment lengths as they go, so the distances they take and give are in world
 * units.
 */
#include "engine/navigation/spline_path.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/transform.h"

namespace engine {

std::vector<Vector3> SplinePath::WorldPoints() const {
    std::vector<Vector3> out;
    out.reserve(points.size() + 1);
    for (const Vector3& p : points) out.push_back(GetTransform().TransformPoint(p));
    // Repeating the first point lets the loops treat the closing segment like the others: 3 points
    // become 4, giving 3 segments.
    if (closed && out.size() > 1) out.push_back(out.front());
    return out;
}

float SplinePath::Length() const {
    const std::vector<Vector3> world = WorldPoints();
    float length = 0;
    for (size_t i = 1; i < world.size(); ++i) length += Vector3::Distance(world[i - 1], world[i]);
    return length;
}

SplinePath::Nearest SplinePath::Closest(const Vector3& world) const {
    const std::vector<Vector3> path = WorldPoints();
    if (path.size() < 2) return {GetTransform().Position(), 0.0f};
    Nearest best{path.front(), 0.0f};
    float bestSquared = std::numeric_limits<float>::infinity();
    float along = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        const Vector3 a = path[i - 1];
        const Vector3 segment = path[i] - a;
        const float segmentLength = segment.Magnitude();
        const float squared = segment.SqrMagnitude();
        // Projects onto the segment and holds the result within it: from (0,0,0) to (10,0,0),
        // world (4,3,0) gives t = 40 / 100 = 0.4, distance 4. A zero-length segment uses its
        // start, avoiding division by zero.
        const float t = squared > 0.0f ? std::clamp(Vector3::Dot(world - a, segment) / squared, 0.0f, 1.0f) : 0.0f;
        const Vector3 candidate = a + segment * t;
        const float d = (world - candidate).SqrMagnitude();
        if (d < bestSquared) {
            bestSquared = d;
            best = {candidate, along + segmentLength * t};
        }
        along += segmentLength;
    }
    return best;
}

Vector3 SplinePath::ClosestPoint(const Vector3& world) const { return Closest(world).point; }

float SplinePath::ClosestDistance(const Vector3& world) const { return Closest(world).distance; }

Quaternion SplinePath::RotationAtDistance(float distance, bool wrap) const {
    const std::vector<Vector3> path = WorldPoints();
    const Vector3 up = GetTransform().Up();
    const float length = Length();
    if (path.size() < 2 || length <= 0.0f) return GetTransform().Rotation();
    if (wrap) {
        distance = std::fmod(distance, length);
        // fmod keeps the sign: with length 10, -3 stays -3 and becomes 7 here.
        if (distance < 0.0f) distance += length;
    } else {
        distance = std::clamp(distance, 0.0f, length);
    }
    float along = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        const Vector3 segment = path[i] - path[i - 1];
        const float segmentLength = segment.Magnitude();
        if (segmentLength <= 0.0f) continue;
        // The last segment also takes a distance that rounding leaves just past the running sum.
        if (distance <= along + segmentLength || i + 1 == path.size())
            return Quaternion::LookRotation(segment / segmentLength, up);
        along += segmentLength;
    }
    return GetTransform().Rotation();
}

}  // namespace engine
