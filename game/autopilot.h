#pragma once
// Plays the game on its own, as a player with one thumb on the on-screen joystick would: it touches nothing
// but the joystick's axes (Joystick::SetAxes), and its goals nothing but those and the buttons a player could
// click (AutopilotGoal), and leaves every game rule to the game.
//
// Every frame, in the input phase (so the spider's fixed steps of the same frame read the new axes), the
// current phase takes its step and names the next one; a phase that hands over within the frame lets the next
// one take its step at once. Without a spider, a joystick or while the spider is dead the stick is released
// and the autopilot is idle.
//   - idle, hunting: the stick points at the nearest active creature that fits the free cargo (its cargo
//     weight against PlayerStates' remaining capacity), that no other catcher holds, whose area is not locked
//     and, when it hits back, whose hits the health bar can take (AutopilotRetreat::CanTakeOn); one the
//     spider is catching is catching. Nothing to hunt: returning (at the base: delivering
//     with something to deliver, else idle);
//   - catching: a creature the spider is catching stays the target; the stick eases off as the spider closes
//     in on it and lets go once it is within `catchDistance` or being close-rolled, so that the catch and the
//     roll can happen;
//   - returning: the stick points at the base; with something carried the spider goes all the way, with
//     nothing carried it takes a creature that fits on the way. Within `baseArrivalRadius`: delivering;
//   - delivering: the stick is released until the cargo is empty, nothing is carried any more and no
//     currency icon is still flying into the wallet (the delivery is over). The base takes the cargo and the
//     carried amounts on entry, all at once, so a spider that still carries some `deliveryStartSeconds` after
//     its arrival inside the base zone caught it there, after the entry (a catch that ended in the base): it
//     is leaving, to come in again; one dragged out of the zone while still carrying is returning at once.
//     Only the icons in flight are waited for. A delivery that never ends is given up after
//     `deliveryTimeout` seconds with a warning and the play goes on with what is carried;
//   - leaving: the stick points away from the base until the spider is out of the base zone (the MainZone
//     ZoneTrigger's own account; without one, `leaveDistance` from the base), then returning;
//   - chores: after a delivery, while goals are queued (Goals()), the stick is released and the first goal
//     takes its step; once the queue is empty, idle.
// A delivery is counted when the cargo brought home while returning, delivering or leaving is gone. A target
// the spider gets no closer to for `stuckSeconds` is ignored for `ignoreSeconds` and another one is taken; on
// the way home the spider steps aside for a moment instead.
//
// The joystick is read relative to the main camera's heading, so a wanted world direction becomes axes
// through the camera's yaw (world axes without a camera). The base is the position given with SetBase, else
// the MainZone ZoneTrigger's, else the game manager's respawn position, else where the spider was first seen.
// Whatever the phase, a sequence's continue button or a pushed offer on screen is pressed on, or closed, once
// read (AutopilotContinue).
#include <functional>
#include <memory>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "game/autopilot_continue.h"
#include "game/autopilot_goals.h"
#include "game/autopilot_retreat.h"

namespace gameplay {
class EnemyController;
class PlayerStates;
class ZoneTrigger;
}  // namespace gameplay

namespace engine {
class Joystick;
}

namespace game {

class Autopilot final : public engine::EngineSystem {
public:
    static constexpr std::string_view kTypeName = "Autopilot";

    enum class Phase { Idle, Hunting, Catching, Returning, Delivering, Leaving, Chores };

    struct Settings {
        float catchDistance = 0.8f;      // the stick lets go of a creature being caught this close
        float slowRadius = 3.0f;         // and eases off within this distance beyond catchDistance
        float minimumDeflection = 0.35f; // never eases below this while still approaching
        float baseArrivalRadius = 1.5f;
        float stuckSeconds = 3.0f;
        float stuckProgress = 0.5f;      // metres closer that count as progress
        float ignoreSeconds = 10.0f;
        float detourSeconds = 1.0f;
        float deliveryStartSeconds = 1.0f;
        float deliveryTimeout = 15.0f;
        float leaveDistance = 8.0f;
        float rescanSeconds = 0.25f;     // how often the list of creatures is refreshed
    };
    Settings settings;

    // The joystick axes that steer along the horizontal `worldDirection` with a camera turned `cameraYaw`
    // degrees about the world up axis; length `deflection` (0..1), zero for a zero direction.
    static engine::Vector2 AxesFor(const engine::Vector3& worldDirection, float cameraYaw, float deflection = 1.0f);

    void SetBase(const engine::Vector3& position) { base_ = position; }
    std::optional<engine::Vector3> Base() const { return base_; }

    Phase CurrentPhase() const { return phase_; }
    // The creature steered at; null when there is none.
    gameplay::EnemyController* Target() const;
    // How many times the cargo was brought home and emptied.
    uint64_t Deliveries() const { return deliveries_; }
    // The chores done after a delivery; they stay queued across scene loads.
    AutopilotGoals& Goals() { return goals_; }
    // A chore queued anew after every delivery (made by `make` each time).
    void EveryDelivery(std::function<std::unique_ptr<AutopilotGoal>()> make) { everyDelivery_.push_back(std::move(make)); }

    void OnInput() override;
    void OnSceneLoaded(engine::Scene& scene) override;

private:
    struct Frame;
    // What a phase's step leads to: the next phase, and whether the stick is set for this frame (settled) or
    // the next phase takes its step at once.
    struct Step {
        Phase next;
        bool settled;
    };
    static Step Settle(Phase next) { return {next, true}; }
    static Step HandOver(Phase next) { return {next, false}; }

    Step Run(Phase phase, Frame& frame);
    Step Hunt(Frame& frame);
    Step Catch(Frame& frame);
    Step GoHome(Frame& frame);
    Step Deliver(Frame& frame);
    Step Leave(Frame& frame);
    Step DoChores(Frame& frame);
    // At the base with nothing to hunt: delivering what is carried, else idle.
    Step Arrive(Frame& frame);
    // Counts the delivery once the cargo brought home is gone, and names the phase after it.
    void NoteDelivery(const Frame& frame);
    // The creature to go for this frame, chosen on first use.
    gameplay::EnemyController* Choice(Frame& frame);
    void Follow(gameplay::EnemyController& target);

    struct Ignored {
        engine::Ref<gameplay::EnemyController> creature;
        double until = 0;  // game time
    };

    void Steer(engine::Joystick& stick, const engine::Vector3& from, const engine::Vector3& to, float deflection);
    void Release(engine::Joystick* stick);
    void Rescan(double now);
    bool IsIgnored(const gameplay::EnemyController& creature, double now);
    gameplay::EnemyController* ChooseTarget(const engine::SceneObject& spider, const gameplay::PlayerStates& states, double now);
    bool IsOurs(const gameplay::EnemyController& creature, const engine::SceneObject& spider) const;
    bool Fits(const gameplay::EnemyController& creature, const engine::SceneObject& spider, const gameplay::PlayerStates& states) const;
    engine::Vector3 ResolveBase(const engine::SceneObject& spider);
    bool InBaseZone(const engine::Vector3& at, const engine::Vector3& base) const;
    // What is still to deliver: cargo plus carried amounts plus icons in flight.
    static double Load(const gameplay::PlayerStates& states);
    // What the base takes on entry: cargo plus carried amounts.
    static double Untaken(const gameplay::PlayerStates& states);
    // Stuck bookkeeping toward a goal at `distance`; true once no progress was made for stuckSeconds.
    bool NoProgress(float distance, float dt);
    void ResetProgress();

    Phase phase_ = Phase::Idle;
    std::optional<engine::Vector3> base_;
    engine::Ref<engine::SceneObject> spider_;
    engine::Ref<engine::Joystick> joystick_;
    engine::Ref<gameplay::ZoneTrigger> baseZone_;
    engine::Ref<gameplay::EnemyController> target_;
    std::vector<engine::Ref<gameplay::EnemyController>> candidates_;
    double nextRescan_ = 0;
    std::vector<Ignored> ignored_;
    float bestDistance_ = 0;
    float stuckTimer_ = 0;
    float detourLeft_ = 0;
    float detourSign_ = 1;
    float deliveryWait_ = 0;
    bool carrying_ = false;  // homeward with something to deliver
    bool deliveryWarned_ = false;
    uint64_t deliveries_ = 0;
    AutopilotGoals goals_;
    AutopilotRetreat retreat_;
    std::vector<std::function<std::unique_ptr<AutopilotGoal>()>> everyDelivery_;
    AutopilotContinue continue_;
};

}  // namespace game
