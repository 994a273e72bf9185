#pragma once
// The spider's silk: a main thread and extra threads toward every creature the catch range takes, a cocoon on
// a spring behind the spider for every finished catch (with a thread of its own), and the delivery of the
// cocoons in arcs onto the base's drop points. It also holds the catching speed that drains a caught
// creature's health. Thread and cocoon objects come from four pools; a template is instantiated only when the
// matching pool is empty.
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

#include "core/pooling/pool.h"
#include "engine/core/component.h"
#include "library/unique_instance.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector3.h"

namespace engine {
class Animator;
}  // namespace engine

namespace gameplay {

class BaseBodys;
class Silk;

class SilkController : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "SilkController";

    // Animator parameters.
    static constexpr std::string_view kIsShooting = "IsShooting";
    static constexpr std::string_view kShoot = "Shoot";
    // At most this many cocoons hang behind the spider; further catches add cargo but no cocoon.
    static constexpr size_t kMaxCargoCovers = 6;
    static constexpr float kArcDuration = 0.5f;
    static constexpr float kArcHeight = 5.0f;
    static constexpr float kArcInterval = 0.1f;  // between two cocoons of one delivery
    // Preference key of the damage power-up card's percentage.
    static constexpr std::string_view kDamageCardKey = "PowerUpValuedamage";

    struct SilkEntry {
        engine::Ref<engine::SceneObject> target;
        engine::Ref<Silk> silk;
    };
    struct ExtraSilkEntry {
        engine::Ref<engine::SceneObject> target;
        std::vector<engine::Ref<Silk>> silks;
    };

    // The registered instance; null when there is none.
    static SilkController* Instance() { return studio::UniqueInstance<SilkController>::Get(); }

    // Templates of the three kinds of thread and of the cocoon (a rigid body with a spring joint).
    std::string SilkPrefab;
    std::string ExtraSilkPrefab;
    std::string CargoSilkPrefab;
    std::string silkCoverPrefab;

    // Every thread and cocoon made so far, idle ones free.
    Pool availableSilkPool{std::vector<engine::SceneObject*>{}};
    Pool availablextraSilkPool{std::vector<engine::SceneObject*>{}};
    Pool availableCargoSilkPool{std::vector<engine::SceneObject*>{}};
    Pool availableCargoCoverPool{std::vector<engine::SceneObject*>{}};

    // Main thread per creature, extra threads per creature, thread per hanging cocoon (keyed by the cocoon).
    std::vector<SilkEntry> silkDictionary;
    std::vector<ExtraSilkEntry> extraSilkPartDictionary;
    std::vector<SilkEntry> cargoSilkDictionary;
    // Hanging cocoons, oldest first.
    std::vector<engine::Ref<engine::SceneObject>> cargoCovers;

    engine::Ref<engine::SceneObject> silkSpawner;        // the spinneret: start and parent of every thread
    engine::Ref<engine::SceneObject> coverPoolContainer;  // parent of idle cocoons
    engine::Ref<engine::Animator> animator;               // the spider's animator

    int SilkResolution = 40;
    float growSpeed = 10;
    float catchingSpeed = 0;  // health drained per second from a caught creature
    float extraPartCoef = 0;  // weight of the extra threads in the drain
    float closeRollCoef = 1;  // handed to a creature when close rolling starts

    // catchingSpeed = catching-speed upgrade / 10, plus the strong-thread value when above 0, times the damage
    // power-up factor, times (1 + card / 100) when the damage card is set.
    void ChangeCatchingSpeed();

    void DeploySilkToTarget(engine::Transform& target, engine::Transform& effectPos);
    void DeployExtraSilkPartsToTarget(engine::Transform& target, engine::Transform& effectPos, int extraPartCount);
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
    // Hand-over to a mini-bot: the same, keeping the cargo.
    void DestroyAllCovers();
    // The newest cocoon and its thread back to the pools.
    void RemoveCargoCover();

    void ChangeSilkSpawner(engine::Transform& spawner);
    void SetStartSilkHeight(engine::Transform& target, float value);
    void SetEndSilkHeight(engine::Transform& target, float value);

    void RecycleSilk(engine::SceneObject* silk, bool isExtraSilk, bool isCargoSilk);
    void RecycleCargoCover(engine::SceneObject* cover);
    // An idle thread of the kind (or a new one at the spinneret), started from the spinneret toward `endPos`
    // and registered under `target`; null when the kind's template is missing.
    Silk* RequestSilk(engine::Transform& target, int resolution, float growCoef, SilkController& controller,
                      engine::Transform& endPos, bool isExtraSilk, bool isCargoSilk);
    // Hangs a cocoon on its spring behind the spider.
    void SetUpCover(engine::SceneObject& cover);

    // Lookups for the threads of a target; null / empty when it has none.
    Silk* MainSilkOf(const engine::Transform& target) const;
    std::vector<Silk*> ExtraSilksOf(const engine::Transform& target) const;
    Silk* CargoSilkOf(const engine::Transform& cover) const;

protected:
    void OnWake() override;
    void OnStart() override;

private:
    engine::Routine CargoArcs(std::vector<engine::Ref<engine::SceneObject>> covers,
                              std::vector<engine::Ref<engine::SceneObject>> dropPoints,
                              engine::Ref<BaseBodys> baseBody);
    engine::Routine CoverArc(engine::Ref<engine::SceneObject> cover, engine::Ref<engine::SceneObject> dropPoint,
                             engine::Vector3 endEuler, engine::Ref<BaseBodys> baseBody);

    Pool& PoolOf(bool isExtraSilk, bool isCargoSilk);
    const std::string& TemplateOf(bool isExtraSilk, bool isCargoSilk) const;
    // Pools the target's main and extra threads and forgets them.
    void WithdrawThreads(const engine::SceneObject* target);
    void RecycleAllCargoSilks();
    // Pools every hanging and flying cocoon once and stops the deliveries under way.
    void RecycleAllCovers();
    void SetShooting(bool shooting);

    class DeliveryGuard;

    // Deliveries and arcs under way, and the cocoons they carry until each lands.
    std::vector<engine::RoutineHandle> deliveries_;
    int runningDeliveries_ = 0;
    std::vector<engine::Ref<engine::SceneObject>> delivering_;

};

}  // namespace gameplay
