#pragma once
// The spider's silk: a main thread and extra threads toward every creature the catch range takes, a cocoon on
// a spring behind the spider for every finished catch (with a thread of its own), and the delivery of the
// cocoons in arcs onto the base's drop points (the threads, cocoons, pools and arcs are the SilkWeaver's). It
// adds the spider's part: the shooting pose, the catch ring and close roll, the cargo and the carried stock,
// and it holds the catching speed that drains a caught creature's health.
//
// One controller lives on the player object, whose rigid body the cocoons' springs attach to. It registers
// when it wakes, so that components starting before it find it; a second one destroys itself.
//
// Per creature: threads deployed (growing) -> cancelled (pooled) or completed (pooled, creature recycled,
// cocoon added). Per cocoon: pooled -> hanging with its thread -> flying to a drop point -> pooled. The maps
// and the cocoon list are empty after a delivery, a death or a hand-over to a mini-bot.
#include <string>
#include <string_view>
#include <vector>

#include "core/player/silk_weaver.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "library/unique_instance.h"

namespace engine {
class Animator;
}  // namespace engine

namespace gameplay {

class UpgradeProperty;

class BaseBodys;

class SilkController : public SilkWeaver {
public:
    static constexpr std::string_view kTypeName = "SilkController";

    // Animator parameters.
    static constexpr std::string_view kIsShooting = "IsShooting";
    static constexpr std::string_view kShoot = "Shoot";
    // Preference key of the damage power-up card's percentage.
    static constexpr std::string_view kDamageCardKey = "PowerUpValuedamage";

    SilkController() : SilkWeaver(kTypeName) {}

    // The registered instance; null when there is none.
    static SilkController* Instance() { return studio::UniqueInstance<SilkController>::Get(); }

    engine::Ref<engine::Animator> animator;  // the spider's animator

    float catchingSpeed = 0;  // health drained per second from a caught creature
    float extraPartCoef = 0;  // weight of the extra threads in the drain
    float closeRollCoef = 1;  // handed to a creature when close rolling starts

    // catchingSpeed = catching-speed upgrade / 10, plus the strong-thread value when above 0, times the damage
    // power-up factor, times (1 + card / 100) when the damage card is set.
    void ChangeCatchingSpeed();

    void DeploySilkToTarget(engine::Transform& target, engine::Transform& effectPos);
    // Withdraws the target's threads; hides the ring when the catch range has no target left, and stops the
    // shooting pose when the close roll has none either.
    void CancelDeploy(engine::Transform& target);
    void CancelAllSilks();

    // A catch is complete: a cocoon (while fewer than six hang), the creature's threads pooled, the creature
    // recycled, and the close roll stopped when it held this creature.
    void FinishCovering(engine::Transform& target);

    // Delivers the cocoons onto `target` drop points (the last one is never drawn) and pays out the carried
    // stock.
    void RemoveAllCargo(std::vector<engine::Transform*> target, BaseBodys* baseBody);
    // Death: every cocoon and cocoon thread pooled, the cargo dropped.
    void DestroyAllCargo();
    // The newest cocoon and its thread back to the pools.
    void RemoveCargoCover();

    void ChangeSilkSpawner(engine::Transform& spawner);

protected:
    void OnWake() override;
    void OnStart() override;

private:
    void SetShooting(bool shooting);
    // Re-reads the catching speed when the catching-speed or strong-thread upgrade changes level.
    void OnUpgradeLevelChanged(const UpgradeProperty& changed);

    engine::Subscription upgradeLevels_;
};

}  // namespace gameplay
