/*
 * Shows an egg either whole or open and keeps its hatched flag in step, skipping any part that is
 * not set.
 */
#include "core/bots/mini_egg.h"

#include "engine/render/particle_system.h"

namespace gameplay {

void MiniEgg::ShowOpen(bool open) {
    hatched = open;
    if (engine::SceneObject* full = _full.Get()) full->SetActive(!open);
    if (engine::SceneObject* shell = _hatched.Get()) shell->SetActive(open);
}

void MiniEgg::Hatch() {
    ShowOpen(true);
    if (engine::ParticleSystem* effect = _particleSystem.Get()) effect->Play();
}

}  // namespace gameplay
