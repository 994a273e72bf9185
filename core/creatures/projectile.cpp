/*
 * Schedules the shot's expiry at start and ends it sooner when it hits the player.
 */
#include "core/creatures/projectile.h"

#include "core/player/player_states.h"
#include "core/world/layers.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"

namespace gameplay {

void Projectile::OnStart() {
    Invoke([this] { engine::SceneObject::Destroy(Owner()); }, kLifetimeSeconds, "Expire");
}

void Projectile::OnTriggerEnter(engine::Collider& other) {
    // Several player colliders may be touched before the object is gone; this keeps one shot from
    // dealing damage twice.
    if (Owner()->IsDestroyed()) return;
    if (other.Owner()->CompareTag(Tags::Player)) {
        if (PlayerStates* player = PlayerStates::Instance()) player->TakeDamage(damage);
        engine::SceneObject::Destroy(Owner());
    }
}

}  // namespace gameplay
