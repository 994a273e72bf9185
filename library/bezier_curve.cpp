#include "library/bezier_curve.h"

namespace studio {

engine::Vector3 BezierCurve::QuadraticBezierCurves(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                                   engine::Vector3 p3, float t) {
    // Horner form of (1 - t)^3 p0 + 3 (1 - t)^2 t p1 + 3 (1 - t) t^2 p2 + t^3 p3.
    const engine::Vector3 c1 = (p1 - p0) * 3.0f;
    const engine::Vector3 c2 = p0 * 3.0f - p1 * 6.0f + p2 * 3.0f;
    const engine::Vector3 c3 = p3 + p1 * 3.0f - p2 * 3.0f - p0;
    return p0 + (c1 + (c2 + c3 * t) * t) * t;
}

}  // namespace studio
