/*
 * Copies the live list before stepping, since a clip handler may enable or disable animators and
 * change it mid-loop.
 */
#include "engine/animation/animation_system.h"

#include <vector>

#include "engine/animation/animator.h"

namespace engine {

void AnimationSystem::OnAnimation(float deltaTime) {
    snapshot_ = Animator::ActiveAnimators();
    for (const Ref<Animator>& ref : snapshot_)
        if (Animator* animator = ref.Get()) animator->Advance(deltaTime);
}

}  // namespace engine
