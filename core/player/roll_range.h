#pragma once
// The spider's close-roll range: a trigger sphere on a child of the player that grabs a creature the spider is
// catching when it comes close, parents it to a holder, lets it spin there while its health drains, bends some
// legs around it, and after timeBeforeCancelRolling seconds offers a button to let go. At most one creature is
// rolled at a time; the spider keeps moving and catching meanwhile.
//
// Idle (no Target, animator off, legs free) -> rolling (creature held and spinning, legs applied; the cancel
// button after the delay) -> idle, by the creature's death (the silk controller stops the roll), the cancel
// button, or CancelRolling.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "library/unique_instance.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace engine {
class Button;
class Collider;
}  // namespace engine

namespace gameplay {

class EnemyController;
class IkOverrider;

class RollRange : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "RollRange";
    // How long the sphere stays off after a cancel, so that the released creature is not grabbed again at once.
    static constexpr float kRegrabPause = 1.0f;
    static constexpr std::string_view kSphereOnInvoke = "EnableSphere";

    // The registered instance; null when there is none.
    static RollRange* Instance() { return studio::UniqueInstance<RollRange>::Get(); }

    engine::Ref<EnemyController> Target;  // the creature being rolled
    std::vector<engine::Ref<IkOverrider>> IkLegs;
    engine::Ref<engine::SceneObject> container;  // holder the creature is parented to
    float timeBeforeCancelRolling = 5;
    float timeSpent = 0;
    bool butonReleaseActive = false;
    // Factor of every creature's health drain; creatures copy it when they initialise.
    float coefValue = 1;

    void RotateTarget(EnemyController& target);
    // Ends the roll and gives the creature back (nothing without a Target).
    void StopRotation();
    // Ends the roll and recycles the creature.
    void CancelRolling();
    // The cancel button is hidden: drops its listeners.
    void CancelRollingUI(engine::Button* cancelButton);

protected:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void OfferCancelButton();
    void OnCancelClicked();
    void SetAnimatorEnabled(bool enabled);

};

}  // namespace gameplay
