#pragma once
// A punch of a node's scale: from its scale when the punch starts, the scale swings out by `punch` and back,
// `vibrato` times over `duration` seconds, each swing smaller than the one before, and ends on the start scale.
// `elasticity` (0 to 1) is how far a swing goes past the start scale on the way back: 0 never below it, 1 as
// far below as it went above.
#include <functional>

#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

namespace studio {

class PunchScale {
public:
    // The share of the punch at progress `t` in [0, 1]: 0 at both ends.
    static float Offset(float t, int vibrato, float elasticity);

    // Starts the punch on the node; `onComplete` runs after the start scale is back.
    static engine::RoutineHandle Start(engine::Transform& target, engine::Vector3 punch, float duration, int vibrato,
                                       float elasticity, std::function<void()> onComplete = {});
};

}  // namespace studio
