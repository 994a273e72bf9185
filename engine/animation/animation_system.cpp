#include "engine/animation/animation_system.h"

#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/scene_query.h"

namespace engine {

void AnimationSystem::OnAnimation(float deltaTime) {
    std::vector<Ref<Animator>> snapshot;
    for (Animator* animator : FindObjectsOfType<Animator>()) snapshot.emplace_back(animator);
    for (const Ref<Animator>& ref : snapshot)
        if (Animator* animator = ref.Get()) animator->Advance(deltaTime);
}

}  // namespace engine
