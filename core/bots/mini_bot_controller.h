#pragma once
// A mini-bot's walk on the navigation mesh and its two behaviours, decided every frame:
// - a catcher hunts at a spawner of an unlocked area (not the first-time area), follows the creature it
//   catches, and walks home to the base when full (or when a creature is too heavy for its free cargo);
// - a deliver bot walks to the spider while the spider carries cargo and it has room, takes over the spider's
//   stock, cargo and cocoons within reach, and walks home.
// The bot always stops `offsetDistance` short of its goal. At the base the main zone unloads it (ZoneTrigger);
// a deliver bot that took cargo while already inside the base is unloaded there on the zone's next step,
// once per load.
//
// Catcher: Following -> Attacking -> Following or GoingToDeposite after each cocoon -> Following at the base.
// A catcher whose catch got away walks on to where it last saw it and hunts again from there.
#include <string_view>
#include <vector>

#include "core/bots/minibot_state.h"
#include "core/design/mini_bot_type.h"
#include "core/world/areas_manager.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector3.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace gameplay {

class MiniBotController : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "MiniBotController";
    static constexpr float kReach = 1.0f;  // beyond offsetDistance: the goal counts as reached
    static constexpr float kHandOverDistance = 6.0f;

    bool canMove = false;
    float currentSpeed = 10;  // not read: the agent's speed is the bot's
    engine::Ref<engine::SceneObject> targetPosition;  // marks the goal
    MinibotState currentState = MinibotState::Following;
    MiniBotType type = MiniBotType::Catcher;
    float offsetDistance = 5;
    float initYPosition = 0;
    engine::Ref<engine::SceneObject> mainZone;  // the base
    int currentSpawnerIndex = 0;
    int currentAreaIndex = 0;
    std::vector<AreasManager::AreaProperty> availableArea;
    bool isMoving = false;  // not read
    engine::Ref<engine::NavMeshAgent> navAgent;

    // Once, after creation: the agent, the goal marker, a first hunting ground; then the bot moves.
    void Intialize();
    // Chooses where to hunt (or, carrying cargo, a fresh waypoint of the spawner last chosen).
    void GetHuntDestination();
    void HandleMovements();
    void HandleCatcherBotBehavior();
    void HandleDeliverBotBehavior();
    // Heads for the goal, stopping offsetDistance short of it.
    void MoveToDestination();

    void SetGoal(const engine::Vector3& position);
    engine::Vector3 Goal() const;
    // Where the agent is sent for a goal at `goal` seen from `from`.
    static engine::Vector3 StopShort(const engine::Vector3& from, const engine::Vector3& goal, float offset);

    // The base's trigger: the bot entered (and is unloaded by the zone) or left the main zone.
    void SetInBase(bool inside);
    bool InBase() const { return inBase_; }
    // Whether cargo taken while inside the base waits to be unloaded; true once per load (the zone then
    // unloads the bot).
    bool TakeUnloadRequest();

protected:
    void OnFrame() override;

private:
    // Within offsetDistance + kReach of the goal.
    bool Reached() const;
    // The spider's stock, cargo and cocoons pass to the bot.
    void TakeOverSpiderCargo();

    bool inBase_ = false;
    bool unloadPending_ = false;  // cargo taken while inside the base, not yet unloaded
    bool reportedNoArea_ = false;
};

}  // namespace gameplay
