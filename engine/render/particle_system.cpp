/*
 * Tracks an effect's playback flags and particle counters. Play, Pause, Stop and Clear each hand a
 * small action to ForEach, which picks the effects it runs on; Emit changes this effect alone.
 */
#include "engine/render/particle_system.h"

#include "engine/core/scene_object.h"

namespace engine {

template <typename Action>
void ParticleSystem::ForEach(bool withChildren, bool activeOnly, Action action) {
    SceneObject* owner = Owner();
    // Without an owner nothing happens, not even to this effect; Play also does nothing at all
    // when this object is inactive in the hierarchy.
    if (!owner || (activeOnly && !owner->ActiveInHierarchy())) return;
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* effect : owner->GetComponentsInChildren<ParticleSystem>(!activeOnly)) action(*effect);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, true, [](ParticleSystem& e) {
        e.playing_ = true;
        e.paused_ = false;
        ++e.playCount_;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, false, [](ParticleSystem& e) {
        // A stopped effect stays stopped rather than becoming paused.
        if (!e.playing_) return;
        e.playing_ = false;
        e.paused_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForEach(withChildren, false, [clear](ParticleSystem& e) {
        e.playing_ = false;
        e.paused_ = false;
        if (clear) e.particleCount_ = 0;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, false, [](ParticleSystem& e) { e.particleCount_ = 0; });
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    particleCount_ += count;
    totalEmitted_ += count;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake_) Play(false);
}

// Acts on this effect only; the total emitted and the play count survive.
void ParticleSystem::OnDisable() { Stop(false, true); }

}  // namespace engine
