/*
 * Steers a mini-bot by keeping one goal point on a marker object and sending the navigation agent
 * to a spot just short of it in each frame. A catcher's goal comes from its state: the base, its
 * first target or a spawner in an open area. A deliver bot goes back and forth between the spider,
 * whose cargo it takes over, and the base. Intialize must run first, since it finds the agent,
 * creates the marker and allows movement. Unloading is only requested here: SetInBase and
 * TakeUnloadRequest pass that request to the caller that does it.
 */
#include "core/bots/mini_bot_controller.h"

#include <cmath>
#include <string>

#include "core/bots/mini_bot_catch_range.h"
#include "core/bots/mini_bot_properties.h"
#include "core/bots/mini_bot_silk_controller.h"
#include "core/creatures/enemy_controller.h"
#include "core/creatures/spawner.h"
#include "core/player/player_states.h"
#include "core/player/silk_controller.h"
#include "core/player/stock_manager.h"
#include "core/world/area.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace gameplay {

namespace {

// Below this distance StopShort has no usable direction and would divide by almost zero.
constexpr float kSamePoint = 0.00001f;

std::vector<Spawner*> SpawnersOf(const AreasManager::AreaProperty& area) {
    const Area* component = area.area.Get();
    return component ? component->Owner()->GetComponentsInChildren<Spawner>() : std::vector<Spawner*>{};
}

// No creature of the spawner is out (all killed and not yet back).
bool AllDead(Spawner& spawner) {
    // A spawner without creatures also counts as all dead, since the loop finds none alive.
    for (EnemyController* creature : spawner.Owner()->GetComponentsInChildren<EnemyController>())
        if (!creature->isDead) return false;
    return true;
}

}  // namespace

void MiniBotController::Intialize() {
    navAgent = GetComponent<engine::NavMeshAgent>();
    initYPosition = GetTransform().Position().y;
    engine::SceneObject* marker = engine::SceneObject::Create("TargetPosition");
    marker->GetTransform().SetPosition(GetTransform().Position());
    // Must be set before GetHuntDestination, because SetGoal drops the position when there is no
    // marker.
    targetPosition = marker;
    GetHuntDestination();
    canMove = true;
}

void MiniBotController::SetGoal(const engine::Vector3& position) {
    if (engine::SceneObject* marker = targetPosition.Get()) marker->GetTransform().SetPosition(position);
}

// Without a marker the bot's own position is the goal, so it counts as having arrived.
engine::Vector3 MiniBotController::Goal() const {
    const engine::SceneObject* marker = targetPosition.Get();
    return marker ? marker->GetTransform().Position() : GetTransform().Position();
}

void MiniBotController::OnFrame() {
    if (canMove) HandleMovements();
}

void MiniBotController::HandleMovements() {
    if (type == MiniBotType::Deliver) {
        // Written again in each frame, so a state set elsewhere does not last on a deliver bot.
        currentState = MinibotState::GoingToDeposite;
        HandleDeliverBotBehavior();
    } else {
        HandleCatcherBotBehavior();
    }
}

// Pulls the goal back along the line towards from: from x = 0 to x = 10 with offset 2 gives x = 8.
// Nearer than the offset the point falls behind from, so at distance 1 the bot backs off to x =
// -1.
engine::Vector3 MiniBotController::StopShort(const engine::Vector3& from, const engine::Vector3& goal, float offset) {
    const engine::Vector3 to = goal - from;
    const float distance = to.Magnitude();
    if (distance < kSamePoint) return goal;
    return goal - to * (offset / distance);
}

void MiniBotController::MoveToDestination() {
    engine::NavMeshAgent* agent = navAgent.Get();
    if (!agent) return;
    agent->SetDestination(StopShort(GetTransform().Position(), Goal(), offsetDistance));
}

// The area list is rebuilt on each call, so a newly unlocked area counts from the next choice on.
// An empty bot picks a random area and spawner; a partly loaded one returns to its last spawner to
// fill up; a full one keeps its goal.
void MiniBotController::GetHuntDestination() {
    availableArea.clear();
    if (AreasManager* areas = AreasManager::InstanceOrNull())
        for (const AreasManager::AreaProperty& entry : areas->areaProprties)
            if (const Area* area = entry.area.Get();
                area && area->areatype != AreasManager::AreaType::areaFTUE && !areas->IsAreaLocked(area->areatype))
                availableArea.push_back(entry);

    const MiniBotProperties* cargo = GetComponent<MiniBotProperties>();
    if (cargo && cargo->currentCargo > 0) {
        if (cargo->IsMaxCargo()) return;
        // The remembered index is checked because the list has just been rebuilt and may be
        // shorter than when the index was saved.
        if (currentAreaIndex < static_cast<int>(availableArea.size())) {
            std::vector<Spawner*> spawners = SpawnersOf(availableArea[static_cast<size_t>(currentAreaIndex)]);
            if (currentSpawnerIndex < static_cast<int>(spawners.size()))
                if (auto point = spawners[static_cast<size_t>(currentSpawnerIndex)]->GetWalkDestination()) SetGoal(*point);
        }
        return;
    }

    if (availableArea.empty()) return;  // keeps its goal until an area opens
    engine::Random& random = engine::Random::Default();
    const int area = random.Range(0, static_cast<int>(availableArea.size()));
    std::vector<Spawner*> spawners = SpawnersOf(availableArea[static_cast<size_t>(area)]);
    if (spawners.empty()) {
        // Logs once and stays quiet until a chosen area does have a spawner; otherwise a bot
        // standing at its goal would log on each new attempt.
        if (!reportedNoArea_) {
            const Area* chosen = availableArea[static_cast<size_t>(area)].area.Get();
            engine::Log::Error("MiniBotController: the area " +
                               std::string(chosen ? EnumName(chosen->areatype) : std::string_view("?")) +
                               " has no spawner; " + Owner()->Name() + " keeps its goal.");
            reportedNoArea_ = true;
        }
        return;
    }
    reportedNoArea_ = false;
    int spawner = random.Range(0, static_cast<int>(spawners.size()));
    // One second draw, which may hit a dead spawner again: with one dead out of four, the bot
    // still picks it once in sixteen.
    if (AllDead(*spawners[static_cast<size_t>(spawner)])) spawner = random.Range(0, static_cast<int>(spawners.size()));
    if (auto point = spawners[static_cast<size_t>(spawner)]->GetWalkDestination()) SetGoal(*point);
    currentAreaIndex = area;
    currentSpawnerIndex = spawner;
    engine::Log::Info("MiniBot areas: " + std::to_string(availableArea.size()) + ", chosen: " + std::to_string(area));
}

void MiniBotController::HandleCatcherBotBehavior() {
    const MiniBotCatchRange* range = Owner()->GetComponentInChildren<MiniBotCatchRange>();
    // This branch does not change the state, so the bot keeps heading for the base until other
    // code sets a new one.
    if (currentState == MinibotState::GoingToDeposite) {
        if (engine::SceneObject* base = mainZone.Get()) SetGoal(base->GetTransform().Position());
    } else if (currentState == MinibotState::Attacking && range && !range->targets.empty()) {
        if (const engine::SceneObject* target = range->targets.front().Get()) SetGoal(target->GetTransform().Position());
    } else if (Reached()) {
        // A catch that got away leaves the bot where it last saw it; from there it hunts again rather than stand.
        currentState = MinibotState::Following;
        GetHuntDestination();
    }
    MoveToDestination();
}

// The agent is sent to a point offsetDistance short of the goal, so the distance is not expected
// to reach zero; kReach is the slack on top of that.
bool MiniBotController::Reached() const {
    return engine::Vector3::Distance(GetTransform().Position(), Goal()) <= offsetDistance + kReach;
}

void MiniBotController::HandleDeliverBotBehavior() {
    PlayerStates* spider = PlayerStates::Instance();
    MiniBotProperties* cargo = GetComponent<MiniBotProperties>();
    const bool full = cargo && cargo->IsMaxCargo();
    // An empty spider or a full bot leaves nothing to fetch, so the bot goes to the base and does
    // not follow the spider.
    if (!spider || spider->GetCargoCount() <= 0 || full) {
        if (engine::SceneObject* base = mainZone.Get()) SetGoal(base->GetTransform().Position());
        MoveToDestination();
        return;
    }
    SetGoal(spider->GetTransform().Position());
    if (engine::Vector3::Distance(GetTransform().Position(), spider->GetTransform().Position()) <= kHandOverDistance)
        TakeOverSpiderCargo();
    // After a hand-over the goal is still the spider for this frame; the checks at the top turn
    // the bot round in a later one.
    MoveToDestination();
}

void MiniBotController::TakeOverSpiderCargo() {
    PlayerStates* spider = PlayerStates::Instance();
    MiniBotProperties* cargo = GetComponent<MiniBotProperties>();
    if (!spider || !cargo) return;
    if (StockManager* stock = StockManager::InstanceOrNull()) {
        // Goes from the back because RemoveFromStock may drop the entry it empties, which would
        // shift later entries past a forward loop. The check below covers a list that shrinks by
        // more than one.
        for (size_t i = stock->stockResources.size(); i-- > 0;) {
            if (i >= stock->stockResources.size()) continue;
            // A copy, not a reference, because the entry's type is still needed after calls that
            // may change the list.
            const StockResource entry = stock->stockResources[i];
            // Halves go to the even number in the default rounding mode, so 2.5 becomes 2 and 3.5
            // becomes 4. One rounded amount serves both calls, so both stocks book the same
            // number.
            const auto amount = static_cast<int64_t>(std::nearbyint(entry.stockAmount));
            cargo->AddToStock(entry.type, amount);
            stock->RemoveFromStock(entry.type, amount);
            engine::Log::Info("Add");
        }
    }
    // The smaller side limits the move: a spider carrying 12 and a bot with room for 5 move 5 and
    // leave 7 on the spider.
    const float transfer = std::min(spider->GetCargoCount(), cargo->GetRemainingCargoCapacity());
    engine::Log::Info("Player Cargo: " + std::to_string(spider->GetCargoCount()));
    engine::Log::Info("MiniBot Remaining Capacity: " + std::to_string(cargo->GetRemainingCargoCapacity()));
    engine::Log::Info("Cargo to Transfer: " + std::to_string(transfer));
    if (transfer > 0) {
        cargo->AddCargo(transfer);
        spider->RemoveCargo(transfer);
    }
    if (SilkController* spiderSilk = SilkController::Instance()) {
        if (auto* silk = GetComponent<MiniBotSilkController>())
            for (size_t i = 0; i < spiderSilk->cargoCovers.size(); ++i) silk->CreatCover();
        // Comes after the loop, which needs the spider's cover count to give the bot as many.
        spiderSilk->DestroyAllCovers();
    }
    currentState = MinibotState::GoingToDeposite;
    // A bot already inside the base will not enter it again, so the entry that normally unloads
    // does not come and a request is left instead.
    if (inBase_) unloadPending_ = true;
}

void MiniBotController::SetInBase(bool inside) {
    inBase_ = inside;
    if (inside) unloadPending_ = false;  // entering unloads
}

// Gives true once per request and clears it. A request left open when the bot goes out is refused
// here and dropped by SetInBase on the next entry.
bool MiniBotController::TakeUnloadRequest() {
    if (!unloadPending_ || !inBase_) return false;
    unloadPending_ = false;
    return true;
}

}  // namespace gameplay
