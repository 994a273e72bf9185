/*
 * Each frame either moves every listed leg to the target's current position or restores it, so
 * clearing Apply takes effect on the next frame.
 */
#include "core/player/ik_overrider.h"

#include "engine/animation/leg_animator.h"

namespace gameplay {

void IkOverrider::OnFrame() {
    engine::LegAnimator* legs = LegsAnim.Get();
    engine::SceneObject* target = Target.Get();
    if (!legs || LegIndex.empty() || !target) return;
    for (int leg : LegIndex) {
        if (Apply)
            legs->MoveLeg(leg, target->GetTransform().Position());
        else
            legs->RestoreLeg(leg);
    }
}

}  // namespace gameplay
