#pragma once
// Owner of the creatures of one spawn zone (the box collider on its object, below an Area). It creates its
// creatures from their template, or takes them back from its pool, at random points of its zone, grows them
// in, gives them their look and their record (a few get the big variant), lays out the waypoints they walk
// between and answers their requests for walk and escape points. Every recycled creature returns
// respawnTime seconds later.
//
// With timed respawn, killing every creature of the zone starts an all-killed countdown that survives
// restarts in the keys "LastTimeAllKilled" + saveKey (seconds left) and "AllEnemiesDead" + saveKey (1 or 0),
// and advances by the time spent away ("TimeSincePaused", on every offline-time report). A creature that
// returns while all were dead ends the countdown, so the zone is never held empty for a whole countdown after
// the next launch.
//
// InitSpawn fills the zone once per launch; a spawner in a locked area without spawnOnStart waits for its
// area to unlock. Escape points are checked on the level's navigation mesh (NavigationSystem).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/creatures/escape_memo.h"
#include "core/creatures/spawner_data.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector3.h"

namespace engine {
class BoxCollider;
class Text;
}  // namespace engine

namespace gameplay {

class Spawner : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Spawner";
    // Height of the floor that creatures, waypoints and escape points stand on.
    static constexpr float kGroundHeight = -0.77f;
    // How far a fleeing creature looks ahead, and how far from that point the mesh is searched.
    static constexpr float kEscapeStep = 1.1f;
    static constexpr float kNavMeshSearchRadius = 100.0f;
    static constexpr int kDestinationCount = 5;
    static constexpr std::string_view kDestinationName = "DestEnemy ";
    static constexpr float kGrowSeconds = 0.2f;
    static constexpr float kGrowScale = 1.2f;
    static constexpr float kBigChance = 0.05f;
    static constexpr float kBigFactor = 1.3f;
    static constexpr std::string_view kLastTimeAllKilledKey = "LastTimeAllKilled";
    static constexpr std::string_view kAllEnemiesDeadKey = "AllEnemiesDead";
    static constexpr std::string_view kCounterFormat = "Next units in: ";

    engine::Ref<engine::BoxCollider> spawnerBoundries;
    SpawnerData spawnerData;
    // The waypoints the creatures walk between.
    std::vector<engine::Ref<engine::SceneObject>> destinations;
    // Waypoints re-randomised on their first use.
    bool isInitialzed = false;
    // Recycled creatures waiting for a new life.
    std::vector<engine::Ref<engine::SceneObject>> availablenemyPool;
    // The spawner has spawned since the game was launched.
    bool hasSpawned = false;
    float respawnTimer = 0;
    bool allEnemiesDead = false;
    // Kills not yet respawned (not persisted).
    int32_t enemiesKilled = 0;
    float lastTimeAllKilled = 0;
    engine::Ref<engine::SceneObject> RespawnTimer;
    engine::Ref<engine::Text> respawnTimerText;
    // The parent area object's name followed by this spawner's sibling index.
    std::string saveKey;
    // 2 to 7 for the areas area2 to area7, 1 for every other area.
    float areaIndex = 1;

    // After the managers and the spider have started.
    int ExecutionOrder() const override { return 1000; }

    // The first spawn since launch: five waypoints, then the zone filled up to totalCount less the kills.
    void InitSpawn();
    // Brings one creature to life.
    void Spawn();
    // Counts a kill (the creature's death step).
    void EnemyDie();
    // Takes a creature back: under the spawner, into the pool, deactivated; it returns respawnTime later.
    void RecycleEnemy(engine::SceneObject* enemy);
    // One kill fewer (never below 0), then Spawn.
    void RespawnEnemy();

    // Creates a waypoint (kDestinationName) under the spawner at `position`.
    engine::SceneObject* AddDestination(const engine::Vector3& position);
    // The position of a waypoint drawn at random. A zone asked before it has spawned (a mini-bot choosing its
    // hunting ground before the spawner's start, or a timed zone still waiting out its countdown after a
    // restart) lays its waypoints out first, so there is always one to give.
    std::optional<engine::Vector3> GetWalkDestination();
    // The point kEscapeStep from the creature directly away from the attacker, when the mesh leads there;
    // otherwise the mesh point nearest to it within kNavMeshSearchRadius, at kGroundHeight. Nothing (an error,
    // logged once until an escape point is found again) when the mesh has no point near enough. With a
    // `memo`, a point found is remembered there and given again while the same inputs repeat on an unchanged
    // mesh.
    std::optional<engine::Vector3> GetEscapeDestination(const engine::Vector3& enemyPos,
                                                        const engine::Vector3& attackerPosition,
                                                        EscapeMemo* memo = nullptr);
    // The mesh point nearest to `position` within kNavMeshSearchRadius, if any.
    std::optional<engine::Vector3> FindNearestPointOnNavMesh(const engine::Vector3& position) const;
    // Whether a mesh point lies within 0.1 of `position`.
    bool IsPositionOnNavMesh(const engine::Vector3& position) const;

    bool AllEnemiesDead() const { return allEnemiesDead; }
    bool conditionToShow() const { return spawnerData.spawnerProperty.enableTimedRespawn; }

    // Grows `target` linearly from its scale to `targetScale` in kGrowSeconds, then runs `onComplete`.
    engine::RoutineHandle ScaleEnemy(engine::Transform& target, engine::Vector3 targetScale,
                                     std::function<void()> onComplete);
    // A random point of the zone at kGroundHeight; the spawner's own position without a zone.
    engine::Vector3 RandomZonePoint() const;
    // The countdown text: "Next units in: " + hh:mm:ss of the time left (whole days are not shown).
    static std::string CounterText(double secondsLeft);

    // The offline-time report: the time away counts down the all-killed countdown.
    void RemoveTime();
    // Writes the two keys and flushes (timed respawn only).
    void SaveState();

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void LoadState();
    // The zone's kDestinationCount waypoints at random zone points, added where some are missing.
    void LayOutDestinations();
    void RestartCountdown();
    void FinishCountdown();
    void ResetCountdown();
    void TickCountdown(float deltaTime);
    void ShowPanel(bool show);
    bool AreaLocked() const;
    void Grown(engine::SceneObject* creature);
    engine::Routine ScaleRoutine(engine::Ref<engine::SceneObject> target, engine::Vector3 targetScale,
                                 std::function<void()> onComplete);

    engine::Subscription timeAway_;
    bool reportedNoEscape_ = false;
    bool reportedNoCreature_ = false;
};

}  // namespace gameplay
