#pragma once
// Steps every animator enabled on an active object in the animation phase, in the order they were enabled, over
// a snapshot taken at the start of the phase: an animator added by a clip event waits for the next frame, one
// destroyed by a clip event is skipped.
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/engine_system.h"

namespace engine {

class AnimationSystem final : public EngineSystem {
public:
    static constexpr std::string_view kTypeName = "AnimationSystem";

    void OnAnimation(float deltaTime) override;

private:
    std::vector<Ref<Animator>> snapshot_;  // reused, so a frame allocates nothing
};

}  // namespace engine
