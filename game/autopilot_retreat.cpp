/*
 * Compares health with fixed shares of the maximum; only the retreat answer carries over between
 * calls.
 */
#include "game/autopilot_retreat.h"

namespace game {

bool AutopilotRetreat::CanTakeOn(float health, float maxHealth, float hitDamage) {
    if (!(hitDamage > 0)) return true;
    // With a maximum of 100 and hits of 10, health must exceed 65.
    return health - kHitsTaken * hitDamage > kLowShare * maxHealth;
}

bool AutopilotRetreat::Retreating(float health, float maxHealth) {
    if (!(maxHealth > 0) || health <= 0) return retreating_ = false;
    const float share = health / maxHealth;
    // At a share of 0.6 neither test fires, so the previous answer stands.
    if (share <= kLowShare) retreating_ = true;
    if (share >= kRecoveredShare) retreating_ = false;
    return retreating_;
}

}  // namespace game
