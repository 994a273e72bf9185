#pragma once
// The creatures as engine templates, one per behaviour, so that levels and spawners can instantiate them, and
// the shot of a Ranged creature.
//
// A creature's tree (every template alike; the controller's behaviour and the attack event differ):
//   <template name>     tag "Enemy", layer Enemy: a trigger sphere, an animator, EnemyController,
//                       EnemyPropertysController, SkinController
//     Body/Skin1..Skin9 one object per skin, Skin1 shown
//     Fx/<effect type>  one hidden effect per effect type
//     SilkCover         the silk wrapping (hidden), whose material's "Fill" shows the drain
//     CatchSilk         the thread shown while caught without being wrapped (hidden)
//     Shadow            blob shadow
//     RollEffect        the effect that plays while wrapped, moving from EffectPos1 to EffectPos2 as health drains
//     EffectPos1, EffectPos2
//     HealthCanvas      world-space canvas above the creature
//       Panel           canvas group (hidden): HealthBar (slider, maximum 100), HealthText, Loot/Loot0..Loot2
//
// An instance walks nowhere until its spawner gives it a record (CreatureCatalog) through
// EnemyController::Initialize.
#include <string_view>

#include "core/creatures/e_ennemy.h"

namespace engine {
class TemplateRegistry;
}

namespace game {

constexpr std::string_view kPassiveCreatureTemplate = "PassiveCreature";
constexpr std::string_view kRangedCreatureTemplate = "RangedCreature";
constexpr std::string_view kMeleeCreatureTemplate = "MeleeCreature";
// Tag "Bullet": a trigger ball carried by a rigid body without gravity, with its Projectile.
constexpr std::string_view kCreatureProjectileTemplate = "CreatureProjectile";

// The template of the creatures with this behaviour.
std::string_view CreatureTemplateName(gameplay::eEnnemy::EnemyBehavior behavior);

// Registers the three creature templates and the projectile; registering again replaces them.
void RegisterCreatureTemplates(engine::TemplateRegistry& templates);

}  // namespace game
