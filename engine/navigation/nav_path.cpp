/*
 * Measures a path by adding up its segments in double precision; with no corner or just one the
 * length is 0.
 */
#include "engine/navigation/nav_path.h"

#include <cmath>

namespace engine {

float NavPath::Length() const {
    double length = 0.0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const double dx = corners[i].x - corners[i - 1].x;
        const double dy = corners[i].y - corners[i - 1].y;
        const double dz = corners[i].z - corners[i - 1].z;
        length += std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    return static_cast<float>(length);
}

}  // namespace engine
