#pragma once
// Steps every animator on an active object in the animation phase, in scene order, over a snapshot taken at
// the start of the phase: an animator added by a clip event waits for the next frame, one destroyed by a clip
// event is skipped.
#include <string_view>

#include "engine/core/engine_system.h"

namespace engine {

class AnimationSystem final : public EngineSystem {
public:
    static constexpr std::string_view kTypeName = "AnimationSystem";

    void OnAnimation(float deltaTime) override;
};

}  // namespace engine
