#pragma once
// Decides, every physics step, which creatures around the spider are caught: scans a sphere, shoots silk at the
// creatures it takes (up to maxTargets at once), pushes the others to flee or chase, lets go of targets that
// leave the sphere, and shows a flat ring of the catch radius while something is in reach. No scan runs while
// the component is disabled (from the spider's death to its respawn).
//
// One instance lives on the player object, whose scene object is the "attacker" that creatures and the close
// roll compare against; it registers when it wakes and a second one destroys itself.
//
// Per creature: out of range -> in range, not taken (pushed to escape or chase every step) -> target (caught
// after kCatchDelay, silk attached) -> released (left the sphere, cargo full, death, cancel) or completed (its
// reward makes it a cocoon).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "library/unique_instance.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"

namespace gameplay {

class UpgradeProperty;

class EnemyController;
class EnemyPropertysController;

class CatchRange : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "CatchRange";

    static constexpr float kCatchDelay = 0.2f;       // from being taken to the Catched state
    static constexpr float kReactionSeconds = 1.5f;  // escapes and chases of creatures that are not taken
    static constexpr float kRingScaleFactor = 0.48f;
    static constexpr float kRingHiddenScale = 2.0f;
    static constexpr float kRingScaleSeconds = 0.2f;
    static constexpr float kRingOpacity = 0.15f;
    static constexpr float kRingFadeSeconds = 0.1f;

    // The registered instance; null when there is none.
    static CatchRange* Instance() { return studio::UniqueInstance<CatchRange>::Get(); }

    uint32_t targetLayer = ~0u;  // layers scanned
    // Creatures being caught by the player.
    std::vector<engine::Ref<engine::SceneObject>> targets;
    // Colliders found by the latest sphere scan.
    std::vector<engine::Ref<engine::Collider>> colliders;
    int maxTargets = 0;   // from the catching-tentacles upgrade
    int maxParts = 0;     // extra threads per target, from the group-attack upgrade
    float catchRange = 0;  // radius before rangeCoef
    float rangeCoef = 1;
    engine::Ref<engine::SceneObject> rangeSprite;  // the ring, with an image
    bool isChanging = false;      // a ring tween runs
    bool isRangeVisible = false;  // the ring is shown

    // catchRange = catching-radius upgrade × (1 + farTentacles / 100 when that is above 0).
    void ChangeRange();
    // maxTargets = whole part of the catching-tentacles upgrade.
    void ChangeMaxTarget();
    // maxParts = whole part of the group-attack upgrade.
    void ChangeSilkParts();

    // Whether the creature's cargo weight fits the spider's free cargo.
    bool CanHandleEnemy(const EnemyPropertysController* creature) const;
    void HandleEnemyEnter(engine::SceneObject* creature);
    void HandleEnemyExit(engine::SceneObject* creature);
    void ReleaseEnemy(engine::SceneObject* creature);
    // Lets go of every creature this range holds, withdraws every thread and ends the close roll.
    void ReleaseAll();

    // Whether the latest scan found `collider`; a following creature gives up when it did not.
    bool EnemyInRange(const engine::Collider* collider) const;
    bool IsTarget(const engine::SceneObject* creature) const;

    // Shows or hides the ring: scale and opacity tweens; the visible flag takes the requested value when the
    // scale tween completes. Ignored while a tween runs and when the ring is already in that state.
    void ShowHideRange(bool show);

    float ScanRadius() const { return catchRange * rangeCoef; }

protected:
    void OnWake() override;
    void OnStart() override;
    void OnFixedStep() override;

private:
    // Re-reads the range, the target count or the thread parts when an upgrade they come from changes level.
    void OnUpgradeLevelChanged(const UpgradeProperty& changed);
    bool CargoFull() const;
    // The creature's cargo weight: its record's, else its controller's.
    static float CargoWeightOf(const EnemyController& creature);
    void Take(engine::SceneObject& creature, EnemyController& controller);

    uint64_t ringSerial_ = 0;  // the latest ring tween; earlier completions are ignored


    engine::Subscription upgradeLevels_;
};

}  // namespace gameplay
