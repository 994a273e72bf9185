#pragma once
// What every silk-spinning catcher shares, the spider and the mini-bots alike: threads drawn from a spinneret
// toward the creatures it catches, a cocoon hanging on a spring behind it for every finished catch (with a
// thread of its own), and the delivery of the cocoons in arcs onto the base's drop points. Thread and cocoon
// objects come from four pools; a template is instantiated only when the matching pool is empty.
//
// The weaver knows nothing of its owner's catch range, cargo or animations: the spider's and the bots'
// controllers derive from it and add those around the shared steps.
//
// Per creature: threads deployed (growing) -> withdrawn (pooled) or completed (pooled, cocoon added). Per
// cocoon: pooled -> hanging with its thread -> flying to a drop point -> pooled.
#include <string>
#include <string_view>
#include <vector>

#include "core/pooling/pool.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector3.h"

namespace gameplay {

class BaseBodys;
class Silk;

class SilkWeaver : public engine::Component {
public:
    // At most this many cocoons hang behind a weaver; further catches add cargo but no cocoon.
    static constexpr size_t kMaxCargoCovers = 6;
    static constexpr float kArcDuration = 0.5f;
    static constexpr float kArcHeight = 5.0f;
    static constexpr float kArcInterval = 0.1f;  // between two cocoons of one delivery

    struct SilkEntry {
        engine::Ref<engine::SceneObject> target;
        engine::Ref<Silk> silk;
    };
    struct ExtraSilkEntry {
        engine::Ref<engine::SceneObject> target;
        std::vector<engine::Ref<Silk>> silks;
    };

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

    int SilkResolution = 40;
    float growSpeed = 10;

    void DeployExtraSilkPartsToTarget(engine::Transform& target, engine::Transform& effectPos, int extraPartCount);

    // Hand-over to another carrier: every cocoon and cocoon thread pooled, any delivery under way stopped.
    void DestroyAllCovers();

    void SetStartSilkHeight(engine::Transform& target, float value);
    void SetEndSilkHeight(engine::Transform& target, float value);

    void RecycleSilk(engine::SceneObject* silk, bool isExtraSilk, bool isCargoSilk);
    void RecycleCargoCover(engine::SceneObject* cover);
    // An idle thread of the kind (or a new one at the spinneret of `controller`), started from that spinneret
    // toward `endPos` and registered under `target`; null when the kind's template is missing.
    Silk* RequestSilk(engine::Transform& target, int resolution, float growCoef, SilkWeaver& controller,
                      engine::Transform& endPos, bool isExtraSilk, bool isCargoSilk);
    // Hangs a cocoon on its spring behind the weaver's object.
    void SetUpCover(engine::SceneObject& cover);

    // Lookups for the threads of a target; null / empty when it has none.
    Silk* MainSilkOf(const engine::Transform& target) const;
    std::vector<Silk*> ExtraSilksOf(const engine::Transform& target) const;
    Silk* CargoSilkOf(const engine::Transform& cover) const;

protected:
    // `name` opens the weaver's log lines.
    explicit SilkWeaver(std::string_view name) : name_(name) {}

    // Called after a thread left its pool or came back to it.
    virtual void ThreadsMoved() {}
    // The threads of a kind out of their pool.
    int DeployedCount(bool isExtraSilk, bool isCargoSilk);

    // Pools the target's main and extra threads and forgets them.
    void WithdrawThreads(const engine::SceneObject* target);
    // Pools every main and extra thread and forgets them all.
    void RetractAllThreads();
    // A cocoon with its thread behind the weaver, while fewer than kMaxCargoCovers hang; false when none was
    // added. A new cocoon object is made at `spawnAt`.
    bool HangCover(const engine::Vector3& spawnAt);
    // Pools every cocoon thread and sends every hanging cocoon not yet under way to the drop points `target`
    // (the last one is never drawn). Without drop points the cocoons are put away with an error.
    void DeliverCovers(const std::vector<engine::Transform*>& target, BaseBodys* baseBody);
    void RecycleAllCargoSilks();
    // Pools every hanging and flying cocoon once and stops the deliveries under way.
    void RecycleAllCovers();

private:
    engine::Routine CargoArcs(std::vector<engine::Ref<engine::SceneObject>> covers,
                              std::vector<engine::Ref<engine::SceneObject>> dropPoints,
                              engine::Ref<BaseBodys> baseBody);
    engine::Routine CoverArc(engine::Ref<engine::SceneObject> cover, engine::Ref<engine::SceneObject> dropPoint,
                             engine::Vector3 endEuler, engine::Ref<BaseBodys> baseBody);

    Pool& PoolOf(bool isExtraSilk, bool isCargoSilk);
    const std::string& TemplateOf(bool isExtraSilk, bool isCargoSilk) const;

    class DeliveryGuard;

    std::string name_;
    // Deliveries and arcs under way, and the cocoons they carry until each lands.
    std::vector<engine::RoutineHandle> deliveries_;
    int runningDeliveries_ = 0;
    std::vector<engine::Ref<engine::SceneObject>> delivering_;
};

}  // namespace gameplay
