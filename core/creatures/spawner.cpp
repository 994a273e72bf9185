/*
 * Runs one spawn zone: OnStart restores a saved countdown and fills the zone through InitSpawn,
 * and each creature passes through Spawn, ScaleRoutine and Grown before it receives its record. A
 * death arrives as EnemyDie, which counts it, and as RecycleEnemy, which pools the body and
 * schedules RespawnEnemy. enemiesKilled, allEnemiesDead and respawnTimer tie these paths together:
 * while the flag is set, OnFrame runs the countdown, and its end or a returning creature clears
 * the flag. hasSpawned makes InitSpawn a one-time step, so once a session has spawned, the
 * scheduled returns refill the zone.
 */
#include "core/creatures/spawner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/creatures/enemy_controller.h"
#include "core/creatures/enemy_propertys_controller.h"
#include "core/economy/coins_reward_internet.h"
#include "core/player/skin_controller.h"
#include "core/world/area.h"
#include "core/world/areas_manager.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation_system.h"
#include "engine/physics/box_collider.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"

namespace gameplay {

namespace {

// The level's navigation mesh, or null when the engine has none built.
const engine::NavMesh* LevelNavMesh() {
    const engine::NavigationSystem* navigation = engine::NavigationSystem::Find();
    if (!navigation || !navigation->Mesh().IsBuilt()) return nullptr;
    return &navigation->Mesh();
}

// Rounds to the nearest whole number, so small values may not grow: 1 stays 1, 2 becomes 3 (from
// 2.6), and 5 becomes 6, because the float 1.3f lies just below 1.3 and the product just below
// 6.5.
int32_t Enlarged(int32_t value) {
    return static_cast<int32_t>(engine::mathf::RoundToInt(static_cast<double>(value) * Spawner::kBigFactor));
}

void SetCreatureCollider(engine::SceneObject& creature, bool enabled) {
    if (auto* collider = creature.GetComponent<engine::Collider>()) collider->SetEnabled(enabled);
}

}  // namespace

// ---- Start, state and countdown ----

void Spawner::OnStart() {
    spawnerData.spawner = this;
    if (auto* box = GetComponent<engine::BoxCollider>()) spawnerBoundries = box;
    engine::Transform* parent = GetTransform().Parent();
    Area* area = parent ? parent->Owner().GetComponentInParent<Area>() : nullptr;
    if (area) {
        spawnerData.area = area;
        areaIndex = area->areaIndex();
        // An area object named "area2" with this spawner at sibling index 0 gives "area20".
        // Renaming the object or reordering the spawner among its siblings changes the key, and a
        // countdown saved under the old key is no longer found.
        saveKey = area->Owner()->Name() + std::to_string(GetTransform().SiblingIndex());
    } else {
        engine::Log::Warning("Spawner " + Owner()->Path() +
                             " lies below no Area; it counts as area index 1 and keeps its timed state under its own "
                           "name. Place spawners below their area.");
        saveKey = Owner()->Name() + std::to_string(GetTransform().SiblingIndex());
    }

    const SpawnerProperty& settings = spawnerData.spawnerProperty;
    if (settings.enableTimedRespawn) {
        // Needs saveKey, so it has to come after the area lookup above.
        LoadState();
        if (CoinsRewardInternet* offline = CoinsRewardInternet::InstanceOrNull())
            timeAway_ = offline->OnCalculationFinshed.Subscribe([this] { RemoveTime(); });
        // A zone still waiting out its countdown must stay empty here; OnFrame ticks the timer and
        // FinishCountdown does the filling.
        if (allEnemiesDead) return;
    }
    // LoadState may already have filled the zone through FinishCountdown; InitSpawn then returns
    // at once because hasSpawned is set.
    if (!AreaLocked()) {
        InitSpawn();
        return;
    }
    if (settings.spawnOnStart) InitSpawn();
}

// Without an area or an AreasManager the zone counts as unlocked, so a spawner placed outside the
// map's areas still fills at start.
bool Spawner::AreaLocked() const {
    const Area* area = spawnerData.area.Get();
    AreasManager* areas = AreasManager::InstanceOrNull();
    if (!area || !areas) return false;
    return areas->IsAreaLocked(area->areatype);
}

void Spawner::LoadState() {
    engine::Log::Info("LoadState");
    engine::Preferences& prefs = engine::Preferences::Current();
    const std::string deadKey = std::string(kAllEnemiesDeadKey) + saveKey;
    allEnemiesDead = prefs.GetInt(deadKey) == 1;
    // The stored number is the seconds that were left, not a moment in time. A missing key reads
    // as 0, the same as an expired countdown, so a first launch with spawnOnStart goes straight
    // into FinishCountdown below.
    respawnTimer = lastTimeAllKilled = prefs.GetFloat(std::string(kLastTimeAllKilledKey) + saveKey, 0.0f);
    if (respawnTimer <= 0 && spawnerData.spawnerProperty.spawnOnStart) FinishCountdown();
    // Reads the key again because FinishCountdown may just have saved it as 0; the panel has to
    // follow that new state and not the one loaded above.
    if (prefs.HasKey(deadKey) && prefs.GetInt(deadKey) == 1) {
        engine::Log::Info("LoadState" + std::string("True") + std::to_string(prefs.GetInt(deadKey)));
        ShowPanel(true);
    } else {
        ShowPanel(false);
    }
}

void Spawner::SaveState() {
    if (!spawnerData.spawnerProperty.enableTimedRespawn) return;
    engine::Preferences& prefs = engine::Preferences::Current();
    const std::string timeKey = std::string(kLastTimeAllKilledKey) + saveKey;
    const std::string deadKey = std::string(kAllEnemiesDeadKey) + saveKey;
    // respawnTimer is what gets stored under the time key; lastTimeAllKilled only keeps the value
    // the countdown was last started, loaded or cleared with.
    prefs.SetFloat(timeKey, respawnTimer);
    prefs.SetInt(deadKey, allEnemiesDead ? 1 : 0);
    prefs.Save();
    engine::Log::Info("Saved:" + std::to_string(prefs.GetFloat(timeKey)) + " " + std::to_string(prefs.GetInt(deadKey)));
}

void Spawner::OnApplicationPause(bool paused) {
    if (paused) SaveState();
}

void Spawner::OnApplicationQuit() { SaveState(); }

void Spawner::ShowPanel(bool show) {
    const SpawnerProperty& settings = spawnerData.spawnerProperty;
    if (!settings.enableTimedRespawn || !settings.showCounterText) return;
    if (engine::SceneObject* panel = RespawnTimer.Get()) panel->SetActive(show);
}

// Sets the flag and the full respawnTime before saving, so that a quit right after the last kill
// still finds a complete countdown at the next launch.
void Spawner::RestartCountdown() {
    allEnemiesDead = true;
    lastTimeAllKilled = respawnTimer = spawnerData.spawnerProperty.respawnTime;
    SaveState();
    ShowPanel(true);
}

void Spawner::ResetCountdown() {
    enemiesKilled = 0;
    lastTimeAllKilled = 0;
    ShowPanel(false);
    allEnemiesDead = false;
    SaveState();
}

// The reset has to come first: it zeroes enemiesKilled, so InitSpawn fills the zone up to
// totalCount, and it clears allEnemiesDead, so Spawn does not start the countdown again.
void Spawner::FinishCountdown() {
    ResetCountdown();
    InitSpawn();
}

// The timer may end a little below 0 on the last frame; the text is clamped so that it shows
// 00:00:00. A deltaTime of 0 just refreshes the text, which is how RemoveTime uses it.
void Spawner::TickCountdown(float deltaTime) {
    if (respawnTimer > 0) respawnTimer -= deltaTime;
    if (spawnerData.spawnerProperty.showCounterText)
        if (engine::Text* text = respawnTimerText.Get()) text->SetText(CounterText(std::max(respawnTimer, 0.0f)));
    if (respawnTimer <= 0) FinishCountdown();
}

void Spawner::OnFrame() {
    if (spawnerData.spawnerProperty.enableTimedRespawn && allEnemiesDead) TickCountdown(engine::Time::DeltaTime());
}

void Spawner::RemoveTime() {
    // Only an all-killed zone has a countdown to advance; while creatures live, the kills still waiting for
    // their return must stay counted.
    if (!allEnemiesDead) return;
    // With 300 seconds left and 120 spent away, 180 remain and the text shows 00:03:00. With 400
    // spent away the timer falls to -100 and the countdown is over.
    respawnTimer -= engine::Preferences::Current().GetFloat(CoinsRewardInternet::kTimeSincePausedKey, 0.0f);
    if (respawnTimer > 0) TickCountdown(0.0f);
    if (respawnTimer <= 0) {
        ResetCountdown();
        // Unlike FinishCountdown, this path looks at the area: a locked zone without spawnOnStart
        // has its countdown cleared but is not filled.
        if (spawnerData.spawnerProperty.spawnOnStart || !AreaLocked()) InitSpawn();
    }
    SaveState();
}

std::string Spawner::CounterText(double secondsLeft) {
    // Fractions are cut off, so 59.9 seconds show as 00:00:59. The modulo on the hours keeps each
    // field at two digits: 90061 seconds, one day and 1:01:01, show as 01:01:01.
    const auto total = static_cast<int64_t>(std::floor(std::max(secondsLeft, 0.0)));
    const int64_t hours = (total / 3600) % 24;
    const int64_t minutes = (total / 60) % 60;
    const int64_t seconds = total % 60;
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", static_cast<int>(hours), static_cast<int>(minutes),
                  static_cast<int>(seconds));
    return std::string(kCounterFormat) + clock;
}

// ---- Spawning ----

engine::Vector3 Spawner::RandomZonePoint() const {
    const engine::BoxCollider* zone = spawnerBoundries.Get();
    if (!zone) {
        const engine::Vector3 own = GetTransform().Position();
        return {own.x, kGroundHeight, own.z};
    }
    // Only the x and z extents of the box are used; its height has no effect on where creatures
    // and waypoints stand.
    const engine::Bounds bounds = zone->GetBounds();
    engine::Random& random = engine::Random::Default();
    const float x = random.Range(bounds.Min().x, bounds.Max().x);
    const float z = random.Range(bounds.Min().z, bounds.Max().z);
    return {x, kGroundHeight, z};
}

void Spawner::LayOutDestinations() {
    if (!spawnerBoundries)
        if (auto* box = GetComponent<engine::BoxCollider>()) spawnerBoundries = box;
    // Waypoints destroyed in the meantime leave null references behind. They are removed before
    // the refill because GetWalkDestination dereferences the entry it draws without a check.
    std::erase_if(destinations, [](const engine::Ref<engine::SceneObject>& destination) { return !destination; });
    while (destinations.size() < static_cast<std::size_t>(kDestinationCount)) AddDestination(RandomZonePoint());
}

void Spawner::InitSpawn() {
    if (hasSpawned) return;
    LayOutDestinations();
    // A count of 0 or less spawns nothing and leaves hasSpawned false, so a later call can still
    // fill the zone.
    const int32_t count = spawnerData.spawnerProperty.totalCount - enemiesKilled;
    for (int32_t i = 0; i < count; ++i) Spawn();
}

void Spawner::Spawn() {
    // Set before the template is looked up, so a zone whose template is missing also counts as
    // spawned and InitSpawn does not try again.
    hasSpawned = true;
    engine::SceneObject* creature = nullptr;
    // Takes the most recently pooled creature first and drops entries whose object has been
    // destroyed. A returning creature is therefore not necessarily the one whose delay ran out.
    while (!creature && !availablenemyPool.empty()) {
        creature = availablenemyPool.back().Get();
        availablenemyPool.pop_back();
    }
    if (!creature) {
        engine::TemplateRegistry& templates = engine::Engine::Current().Templates();
        if (spawnerData.enemyPrefab.empty() || !templates.Has(spawnerData.enemyPrefab)) {
            if (!reportedNoCreature_)
                engine::Log::Warning("Spawner " + Owner()->Path() + " has no creature template \"" +
                                   spawnerData.enemyPrefab + "\" to spawn; the zone stays empty.");
            reportedNoCreature_ = true;
            return;
        }
        creature = templates.Instantiate(spawnerData.enemyPrefab, RandomZonePoint(), engine::Quaternion::Identity(),
                                         &GetTransform());
        if (!creature) return;
    }

    // The collider stays off until Grown turns it on, so the creature cannot be touched through it
    // while it grows.
    SetCreatureCollider(*creature, false);
    engine::Transform& node = creature->GetTransform();
    node.SetRotation(engine::Quaternion::Identity());
    // Pooled and new creatures both start from zero scale and a fresh random point, set before
    // activation so that neither appears at full size or at its old place.
    node.SetLocalScale({0, 0, 0});
    node.SetPosition(RandomZonePoint());
    creature->SetActive(true);
    auto* controller = creature->GetComponent<EnemyController>();
    if (controller) controller->LookUpComponents();

    const engine::Ref<engine::SceneObject> grown = creature;
    // Overshoots on purpose of the effect: the creature swells to 1.2 and Grown then sets its
    // resting scale, so one that rests at 1 snaps back slightly.
    ScaleEnemy(node, {kGrowScale, kGrowScale, kGrowScale}, [this, grown] {
        if (engine::SceneObject* live = grown.Get()) Grown(live);
    });

    if (const eEnnemy::EnemyPropertys* record = spawnerData.enemyProperties.get())
        if (auto* skin = creature->GetComponent<SkinController>()) {
            skin->InitSkin();
            skin->SetSkin(record->enemySkin, record->enemyBodyType, record->fxType);
        }

    // The flag is normally cleared before a creature returns. It is still set here when the kills
    // remain at or above totalCount, and the countdown then starts over at its full length.
    if (allEnemiesDead && spawnerData.spawnerProperty.enableTimedRespawn) RestartCountdown();
}

void Spawner::Grown(engine::SceneObject* creature) {
    SetCreatureCollider(*creature, true);
    engine::Vector3 restScale{1, 1, 1};
    if (const engine::TemplateInfo* info = engine::Engine::Current().Templates().Info(spawnerData.enemyPrefab))
        restScale = info->rootScale;
    std::shared_ptr<eEnnemy::EnemyPropertys> record = spawnerData.enemyProperties;
    // About one creature in twenty becomes big. The draw is made at each growth, so a pooled
    // creature can be big in one life and normal in the next.
    if (record && engine::Random::Default().Value() <= kBigChance) {
        // The zone's normal creatures share the original record, so the enlarged numbers go into a
        // clone; changing the original would strengthen them all, and again with each big
        // creature.
        record = record->Clone();
        record->health *= kBigFactor;
        record->cargoWeight = Enlarged(record->cargoWeight);
        // A record without drops has no first drop to enlarge.
        if (!record->resourcesToDrop.empty())
            record->resourcesToDrop.front().amount = Enlarged(record->resourcesToDrop.front().amount);
        restScale = restScale * kBigFactor;
    }
    creature->GetTransform().SetLocalScale(restScale);
    // The controller gets its record only now, after growth, and the record is null when the zone
    // has none.
    if (auto* controller = creature->GetComponent<EnemyController>()) controller->Initialize(std::move(record), this);
}

engine::RoutineHandle Spawner::ScaleEnemy(engine::Transform& target, engine::Vector3 targetScale,
                                          std::function<void()> onComplete) {
    return StartRoutine(ScaleRoutine(&target.Owner(), targetScale, std::move(onComplete)));
}

// Takes a Ref and not a Transform reference because the routine outlives the call and the creature
// may be destroyed between frames. In that case it ends without running onComplete.
engine::Routine Spawner::ScaleRoutine(engine::Ref<engine::SceneObject> target, engine::Vector3 targetScale,
                                      std::function<void()> onComplete) {
    engine::SceneObject* object = target.Get();
    if (!object) co_return;
    const engine::Vector3 start = object->GetTransform().LocalScale();
    float timer = 0;
    while (timer < kGrowSeconds) {
        object = target.Get();
        if (!object) co_return;
        const float t = engine::mathf::Clamp01(timer / kGrowSeconds);
        object->GetTransform().SetLocalScale(start + (targetScale - start) * t);
        timer += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
    object = target.Get();
    if (!object) co_return;
    // The loop stops short of the full scale, so the exact target is set here. Growing from 0 to
    // 1.2 with frames of 0.1 seconds gives 0, then 0.6, then 1.2 from this line.
    object->GetTransform().SetLocalScale(targetScale);
    if (onComplete) onComplete();
}

// ---- Kills and returns ----

void Spawner::EnemyDie() {
    // Only counts; the body comes back separately through RecycleEnemy. With a totalCount of 3,
    // the third outstanding kill sets the flag and starts the countdown.
    ++enemiesKilled;
    allEnemiesDead = enemiesKilled >= spawnerData.spawnerProperty.totalCount;
    if (allEnemiesDead && spawnerData.spawnerProperty.enableTimedRespawn) RestartCountdown();
}

void Spawner::RecycleEnemy(engine::SceneObject* enemy) {
    if (!enemy) return;
    SetCreatureCollider(*enemy, false);
    engine::Transform& node = enemy->GetTransform();
    node.SetParent(&GetTransform());
    if (auto* skin = enemy->GetComponent<SkinController>()) skin->InitSkin();
    availablenemyPool.emplace_back(enemy);
    enemy->SetActive(false);
    if (auto* properties = enemy->GetComponent<EnemyPropertysController>()) properties->HideUi();
    node.SetRotation(engine::Quaternion::Identity());
    node.SetLocalScale({0, 0, 0});
    // Each recycled creature schedules its own return, independent of the all-killed countdown, so
    // creatures killed at different times come back at different times.
    Invoke([this] { RespawnEnemy(); }, spawnerData.spawnerProperty.respawnTime, "RespawnEnemy");
}

void Spawner::RespawnEnemy() {
    // FinishCountdown or RemoveTime may already have zeroed the count while this return was
    // pending; the floor keeps it from going negative, which would make later kills fall short of
    // totalCount.
    enemiesKilled = std::max(enemiesKilled - 1, 0);
    // A returning creature means the zone is no longer all dead: the countdown ends and that is saved, so the
    // next launch does not keep the zone empty for a whole countdown.
    const bool wasAllDead = allEnemiesDead;
    // Worked out before Spawn, which would restart the countdown if it still saw the flag set.
    // With 3 of 3 killed, the first return leaves 2 and clears it.
    allEnemiesDead = enemiesKilled >= spawnerData.spawnerProperty.totalCount;
    if (wasAllDead && !allEnemiesDead && spawnerData.spawnerProperty.enableTimedRespawn) {
        respawnTimer = 0;
        lastTimeAllKilled = 0;
        ShowPanel(false);
        SaveState();
    }
    Spawn();
}

// ---- Waypoints and escape points ----

engine::SceneObject* Spawner::AddDestination(const engine::Vector3& position) {
    engine::SceneObject* destination = engine::SceneObject::Create(std::string(kDestinationName), Owner());
    destination->GetTransform().SetPosition(position);
    destinations.emplace_back(destination);
    return destination;
}

std::optional<engine::Vector3> Spawner::GetWalkDestination() {
    LayOutDestinations();
    // Waypoints may have been laid out long before the first request, so all of them move to new
    // random points once; after that they stay where they are.
    if (!isInitialzed) {
        for (const auto& destination : destinations)
            if (engine::SceneObject* object = destination.Get()) object->GetTransform().SetPosition(RandomZonePoint());
        isInitialzed = true;
    }
    const int index = engine::Random::Default().Range(0, static_cast<int>(destinations.size()));
    return destinations[static_cast<size_t>(index)]->GetTransform().Position();
}

std::optional<engine::Vector3> Spawner::GetEscapeDestination(const engine::Vector3& enemyPos,
                                                             const engine::Vector3& attackerPosition,
                                                             EscapeMemo* memo) {
    // For a creature at x = 0 and an attacker at x = 2 on the same height and z, the direction is
    // +1 along x and the candidate lies at x = -1.1.
    const engine::Vector3 towardAttacker = (attackerPosition - enemyPos).Normalized();
    const engine::Vector3 candidate = enemyPos - towardAttacker * kEscapeStep;
    std::optional<engine::Vector3> escape;
    if (const engine::NavMesh* mesh = LevelNavMesh()) {
        // A remembered point saves the path calculation and the mesh search below. Failures are
        // not remembered, so they are worked out again at the next request.
        if (memo) escape = memo->Recall(*mesh, enemyPos, attackerPosition);
        if (!escape) {
            // A partial path means the candidate is off the mesh or cut off from the creature: use the mesh
            // point nearest to it instead, so that a fleeing creature never leaves the walkable floor.
            if (mesh->CalculatePath(enemyPos, candidate).status == engine::NavPathStatus::Complete) {
                escape = candidate;
            } else if (auto nearest = FindNearestPointOnNavMesh(candidate)) {
                escape = engine::Vector3(nearest->x, kGroundHeight, nearest->z);
            }
            if (memo && escape) memo->Remember(*mesh, enemyPos, attackerPosition, *escape);
        }
    }
    if (!escape) {
        if (!reportedNoEscape_)
            engine::Log::Error("Spawner " + Owner()->Path() +
                               " found no escape point on the navigation mesh; the creature keeps its current "
                               "goal. Check that the level's floor carries navigation surfaces.");
        reportedNoEscape_ = true;
        return std::nullopt;
    }
    // Re-arms the error, so a later failure is logged once more while a run of failures gives a
    // single line.
    reportedNoEscape_ = false;
    return escape;
}

std::optional<engine::Vector3> Spawner::FindNearestPointOnNavMesh(const engine::Vector3& position) const {
    const engine::NavMesh* mesh = LevelNavMesh();
    if (!mesh) return std::nullopt;
    return mesh->SamplePosition(position, kNavMeshSearchRadius);
}

bool Spawner::IsPositionOnNavMesh(const engine::Vector3& position) const {
    const engine::NavMesh* mesh = LevelNavMesh();
    return mesh && mesh->SamplePosition(position, 0.1f).has_value();
}

}  // namespace gameplay
