/*
 * Runs one close roll at a time, with Target deciding the state for every step. A trigger contact
 * that passes the checks sets Target and hands the creature to RotateTarget, which poses it and
 * the spider. OnFrame then counts toward the cancel offer, and a click on that button releases the
 * creature from the catch range before the roll is undone. StopRotation is the shared way out: it
 * reverses what RotateTarget changed and clears Target, so anything that still needs the creature
 * has to run before it.
 */
#include "core/player/roll_range.h"

#include "core/flow/interface_feedback.h"
#include "core/player/catch_range.h"
#include "core/creatures/enemy_controller.h"
#include "core/creatures/enemy_propertys_controller.h"
#include "core/player/ik_overrider.h"
#include "core/world/layers.h"
#include "core/player/player_states.h"
#include "core/player/silk_controller.h"
#include "engine/animation/animator.h"
#include "engine/audio/haptics.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"

namespace gameplay {

void RollRange::OnWake() {
    studio::UniqueInstance<RollRange>::Register(*this);
}

void RollRange::OnStart() { coefValue = 1; }

void RollRange::SetAnimatorEnabled(bool enabled) {
    if (engine::Animator* animator = GetComponent<engine::Animator>()) animator->SetEnabled(enabled);
}

void RollRange::OnTriggerEnter(engine::Collider& other) {
    // A held creature blocks further grabs, so other enemies entering the sphere are ignored until
    // Target is cleared.
    if (Target || !other.CompareTag(Tags::Enemy)) return;
    const PlayerStates* player = PlayerStates::Instance();
    if (player && player->IsMaxCargo()) return;
    EnemyController* creature = other.Owner()->GetComponent<EnemyController>();
    // The collider may sit on a child of the creature, so the parents are searched when its own
    // object has no controller.
    if (!creature) creature = other.Owner()->GetComponentInParent<EnemyController>();
    if (!creature || !creature->isCatched) return;
    // Only the spider's own catches; creatures caught by mini-bots are never grabbed.
    const CatchRange* range = CatchRange::Instance();
    if (!range || creature->currentAttacker.Get() != range->Owner()) return;
    InterfaceFeedback::Current().Vibrate(engine::HapticPreset::MediumImpact);
    Target = creature;
    RotateTarget(*creature);
}

void RollRange::RotateTarget(EnemyController& target) {
    // OnFrame also counts while nothing is held. With the default 5 seconds, a grab made 3 seconds
    // into an idle count would otherwise get its button after 2.
    timeSpent = 0;
    SetAnimatorEnabled(true);
    if (const SilkController* silk = SilkController::Instance()) target.closeRollCoef = silk->closeRollCoef;
    if (EnemyPropertysController* properties = target.enemyPropertyController.Get()) properties->ShowUi();
    target.canMove = false;
    target.ChangeState(eEnnemy::EnemyState::CloseRolling);
    if (engine::SceneObject* shadow = target.Shadow.Get()) shadow->SetActive(false);
    engine::SceneObject* holder = container.Get();
    engine::Transform& node = target.GetTransform();
    // Without a container the creature hangs on this node. StopRotation repeats the same choice to
    // recognise a creature that is still held, so the two must change together.
    node.SetParent(holder ? &holder->GetTransform() : &GetTransform(), true);
    node.SetLocalPosition(engine::Vector3::Zero());
    node.SetLocalRotation(engine::Quaternion::Identity());
    target.rotate = true;
    for (const auto& leg : IkLegs)
        if (IkOverrider* ik = leg.Get()) ik->Override(true);
}

void RollRange::StopRotation() {
    EnemyController* creature = Target.Get();
    if (!creature) {
        Target.Reset();
        return;
    }
    InterfaceFeedback::Current().ShowCancelRollingButton(false);
    creature->rotate = false;
    if (engine::SceneObject* shadow = creature->Shadow.Get()) shadow->SetActive(true);
    SetAnimatorEnabled(false);
    for (const auto& leg : IkLegs)
        if (IkOverrider* ik = leg.Get()) ik->Override(false);
    // Only a creature still in the holder is let go of; a recycled one already went back to its spawner.
    engine::SceneObject* holder = container.Get();
    const engine::Transform* holderNode = holder ? &holder->GetTransform() : &GetTransform();
    if (creature->GetTransform().Parent() == holderNode) creature->GetTransform().SetParent(nullptr, true);
    Target.Reset();
}

void RollRange::CancelRolling() {
    // Recycling comes first because StopRotation clears Target, after which the creature could no
    // longer be reached from here.
    if (EnemyController* creature = Target.Get()) creature->Recycle();
    StopRotation();
}

void RollRange::CancelRollingUI(engine::Button* cancelButton) {
    // Clearing the flag lets OnFrame offer the button again; while it is set, no second offer is
    // made.
    butonReleaseActive = false;
    if (cancelButton) cancelButton->OnClick().RemoveAllListeners();
    InterfaceFeedback::Current().Vibrate(engine::HapticPreset::MediumImpact);
}

void RollRange::OnFrame() {
    timeSpent += engine::Time::DeltaTime();
    if (timeSpent < timeBeforeCancelRolling || butonReleaseActive) return;
    timeSpent = 0;
    if (Target) OfferCancelButton();
}

void RollRange::OfferCancelButton() {
    butonReleaseActive = true;
    if (engine::Button* button = InterfaceFeedback::Current().ShowCancelRollingButton(true)) {
        // The listener holds a reference instead of this, so a click that arrives after the
        // component is gone does nothing.
        engine::Ref<RollRange> self(this);
        button->OnClick().AddListener([self] {
            if (RollRange* roll = self.Get()) roll->OnCancelClicked();
        });
    }
}

void RollRange::OnCancelClicked() {
    if (engine::Collider* sphere = GetComponent<engine::Collider>()) {
        engine::Log::Info("DeisableSphere");
        sphere->SetEnabled(false);
        engine::Ref<engine::Collider> sphereRef(sphere);
        // A pending re-enable is dropped first, so the sphere stays off for the full pause counted
        // from the latest click.
        CancelInvoke(kSphereOnInvoke);
        Invoke(
            [sphereRef] {
                if (engine::Collider* s = sphereRef.Get()) s->SetEnabled(true);
            },
            kRegrabPause, std::string(kSphereOnInvoke));
    }
    // The catch range is told while Target still names the creature; StopRotation empties it.
    if (EnemyController* creature = Target.Get())
        if (CatchRange* range = CatchRange::Instance()) range->ReleaseEnemy(creature->Owner());
    StopRotation();
    // StopRotation returns early without a creature and then leaves the button showing, so it is
    // hidden here as well.
    InterfaceFeedback::Current().ShowCancelRollingButton(false);
}

}  // namespace gameplay
