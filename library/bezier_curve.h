#pragma once
// An optional cubic path for position tweens: two control offsets relative to the tween's start, so the
// control points are start + p0 and start + p1 and the path runs from the start to the end.
#include "engine/math/vector3.h"

namespace studio {

class BezierCurve {
public:
    engine::Vector3 m_v3P0;
    engine::Vector3 m_v3P1;

    BezierCurve(engine::Vector3 p0, engine::Vector3 p1) : m_v3P0(p0), m_v3P1(p1) {}

    engine::Vector3 p0() const { return m_v3P0; }
    engine::Vector3 p1() const { return m_v3P1; }

    // The point at t of the cubic curve with control points p0..p3 (cubic despite the name).
    static engine::Vector3 QuadraticBezierCurves(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                                 engine::Vector3 p3, float t);
};

}  // namespace studio
