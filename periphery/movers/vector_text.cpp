/*
 * Builds log text by formatting each component with "F2", so the vector (1, 0.5, -2) reads "(1.00,
 * 0.50, -2.00)" and smaller differences do not show.
 */
#include "periphery/movers/vector_text.h"

#include "engine/text/number_format.h"

namespace gameplay {

using engine::NumberFormat;

std::string VectorText::Of(const engine::Vector2& v) {
    return "(" + NumberFormat::Format(v.x, "F2") + ", " + NumberFormat::Format(v.y, "F2") + ")";
}

std::string VectorText::Of(const engine::Vector3& v) {
    return "(" + NumberFormat::Format(v.x, "F2") + ", " + NumberFormat::Format(v.y, "F2") + ", " +
           NumberFormat::Format(v.z, "F2") + ")";
}

}  // namespace gameplay
