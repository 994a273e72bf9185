/*
 * Advances a tween step by step, returning false when it ends or a write fails; a failed end write
 * skips the completion.
 */
#include "library/one_leg_tween.h"

namespace studio {

bool OneLegTween::Step(float deltaTime) {
    if (progress_ >= 1) {
        if (WriteEnd()) RunCompletion();
        return false;
    }
    progress_ = Advance(progress_, deltaTime, duration);
    return Write(Clamp(Ease(progress_)));
}

}  // namespace studio
