#pragma once
// One egg of the base from which a new mini-bot hatches: the whole egg shows until it hatches, the open egg
// for kOpenSeconds afterwards.
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace gameplay {

struct MiniEgg {
    static constexpr float kOpenSeconds = 10.0f;

    engine::Ref<engine::SceneObject> pos;  // where the new bot is placed
    engine::Ref<engine::SceneObject> _full;
    engine::Ref<engine::SceneObject> _hatched;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    bool hatched = false;  // open, during kOpenSeconds after a hatching

    // The start of a hatching: the open egg shows and the effect plays; the manager closes it again after
    // kOpenSeconds.
    void Hatch();
    void ShowOpen(bool open);
};

}  // namespace gameplay
