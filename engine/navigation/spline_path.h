#pragma once
// A path through control points given in its object's space, walked in straight segments from the first point
// to the last (and back to the first when closed). Answers where along it a world position is nearest and
// which way the path runs at a distance along it. With fewer than two points the path is its object's
// position, of length 0, facing the object's forward axis.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class SplinePath : public Component {
public:
    static constexpr std::string_view kTypeName = "SplinePath";

    std::vector<Vector3> points;
    bool closed = false;

    float Length() const;
    // The point of the path nearest to `world`, in world space.
    Vector3 ClosestPoint(const Vector3& world) const;
    // How far along the path (from its first point) that nearest point lies.
    float ClosestDistance(const Vector3& world) const;
    // The direction of travel at `distance` along the path, with the object's up axis as up. Distances past
    // either end wrap around when `wrap`, else they are held at the end.
    Quaternion RotationAtDistance(float distance, bool wrap = false) const;

private:
    std::vector<Vector3> WorldPoints() const;
    struct Nearest {
        Vector3 point;
        float distance = 0;
    };
    Nearest Closest(const Vector3& world) const;
};

}  // namespace engine
