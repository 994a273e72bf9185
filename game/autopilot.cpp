/*
 * Plays the game through the joystick, as a set of phases that each either settle the frame or
 * hand over to another phase at once. OnInput refreshes its references, gathers the frame's facts
 * into a Frame, lets NoteDelivery count a finished delivery and then runs phases until one
 * settles. The usual round is hunting, catching, returning and delivering, with leaving when goods
 * remain untaken and chores after a delivery. Target, progress and detour state outlast the frame,
 * so phases reset the progress when they change destination.
 */
#include "game/autopilot.h"
#include "game/autopilot_consent.h"

#include "game/autopilot_retreat.h"
#include "game/autopilot_route.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/world/areas_manager.h"
#include "core/flow/game_manager.h"
#include "core/world/area.h"
#include "core/player/catch_range.h"
#include "core/creatures/enemy_controller.h"
#include "core/player/player_states.h"
#include "core/creatures/spawner.h"
#include "core/player/stock_manager.h"
#include "core/world/ui_collect_effect.h"
#include "core/world/zone_trigger.h"
#include "engine/core/scene_query.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/joystick.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

Vector3 Flat(const Vector3& v) { return {v.x, 0.0f, v.z}; }

float FlatDistance(const Vector3& a, const Vector3& b) { return Flat(b - a).Magnitude(); }

float CameraYaw() {
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->GetTransform().EulerAngles().y : 0.0f;
}

// Whether the creature's area is open: a creature behind the closed gates of a locked area is out of reach.
bool InOpenArea(const gameplay::EnemyController& creature) {
    const gameplay::Spawner* spawner = creature.spawner.Get();
    gameplay::AreasManager* areas = gameplay::AreasManager::InstanceOrNull();
    if (!spawner || !areas) return true;
    const engine::Transform* parent = spawner->GetTransform().Parent();
    const gameplay::Area* area = parent ? parent->Owner().GetComponent<gameplay::Area>() : nullptr;
    return !area || !areas->IsAreaLocked(area->areatype);
}

}  // namespace

// Only the direction of worldDirection matters; the length of the result is the deflection, held
// between 0 and 1. At yaw 0, (3, 5, 4) with deflection 0.5 loses its height, becomes (0.6, 0, 0.8)
// and gives the axes (0.3, 0.4).
Vector2 Autopilot::AxesFor(const Vector3& worldDirection, float cameraYaw, float deflection) {
    const Vector3 flat = Flat(worldDirection).Normalized();
    if (flat.IsZero()) return Vector2();
    // The spider turns the axes (x, y) by the camera's yaw into the world direction (x, 0, y); undo that turn.
    const Vector3 local = engine::Quaternion::AngleAxis(-cameraYaw, Vector3::Up()) * flat;
    const float length = engine::mathf::Clamp01(deflection);
    return Vector2(local.x, local.z).Normalized() * length;
}

gameplay::EnemyController* Autopilot::Target() const { return target_.Get(); }

void Autopilot::OnSceneLoaded(engine::Scene& /*scene*/) {
    phase_ = Phase::Idle;
    spider_.Reset();
    baseZone_.Reset();
    target_.Reset();
    candidates_.clear();
    ignored_.clear();
    nextRescan_ = 0;
    ResetProgress();
    detourLeft_ = 0;
    deliveryWait_ = 0;
    deliveryWarned_ = false;
    carrying_ = false;
}

void Autopilot::Release(engine::Joystick* stick) {
    if (stick) stick->SetAxes(0.0f, 0.0f);
}

void Autopilot::Steer(engine::Joystick& stick, const Vector3& from, const Vector3& to, float deflection) {
    Vector3 direction = Flat(AutopilotRoute::NextPoint(from, to) - from);
    // The cross product with the up axis is a quarter turn to one side, and detourSign_ picks
    // which; AxesFor takes only the direction, so the length does not matter.
    if (detourLeft_ > 0.0f) direction = Vector3::Cross(Vector3::Up(), direction) * detourSign_;
    const Vector2 axes = AxesFor(direction, CameraYaw(), deflection);
    stick.SetAxes(axes.x, axes.y);
}

void Autopilot::ResetProgress() {
    bestDistance_ = std::numeric_limits<float>::max();
    stuckTimer_ = 0;
}

// Progress means beating the best distance so far by more than stuckProgress; creeping or circling
// lets the timer run on. With a stuckProgress of 0.5 and a best of 10, a distance of 9.7 changes
// nothing and 9.4 becomes the new best.
bool Autopilot::NoProgress(float distance, float dt) {
    if (distance < bestDistance_ - settings.stuckProgress) {
        bestDistance_ = distance;
        stuckTimer_ = 0;
        return false;
    }
    stuckTimer_ += dt;
    return stuckTimer_ >= settings.stuckSeconds;
}

// The scene is searched only every rescanSeconds; between scans candidates_ can hold creatures
// that have died or gone, which ChooseTarget checks for. The base zone is looked for again only
// while it is missing.
void Autopilot::Rescan(double now) {
    if (now < nextRescan_) return;
    nextRescan_ = now + settings.rescanSeconds;
    candidates_.clear();
    for (gameplay::EnemyController* creature : engine::FindObjectsOfType<gameplay::EnemyController>())
        if (InOpenArea(*creature)) candidates_.emplace_back(creature);
    std::erase_if(ignored_, [&](const Ignored& i) { return !i.creature || i.until <= now; });
    if (!baseZone_)
        for (gameplay::ZoneTrigger* zone : engine::FindObjectsOfType<gameplay::ZoneTrigger>())
            if (zone->zoneType == gameplay::ZoneTrigger::ZoneTriggerType::MainZone) {
                baseZone_ = zone;
                break;
            }
}

bool Autopilot::IsIgnored(const gameplay::EnemyController& creature, double now) {
    return std::any_of(ignored_.begin(), ignored_.end(),
                       [&](const Ignored& i) { return i.creature.Get() == &creature && i.until > now; });
}

bool Autopilot::IsOurs(const gameplay::EnemyController& creature, const engine::SceneObject& spider) const {
    if (const gameplay::CatchRange* range = gameplay::CatchRange::Instance())
        for (const auto& held : range->targets)
            if (held.Get() == creature.Owner()) return true;
    return creature.isCatched && creature.currentAttacker.Get() == &spider;
}

bool Autopilot::Fits(const gameplay::EnemyController& creature, const engine::SceneObject& spider,
                     const gameplay::PlayerStates& states) const {
    // Another catcher (a mini-bot) holds it.
    if (creature.isCatched && creature.currentAttacker && creature.currentAttacker.Get() != &spider) return false;
    if (!AutopilotRetreat::CanTakeOn(states.currentHealth, states.maxHealth, creature.attackDmg)) return false;
    // A creature that exactly fills the remaining capacity still fits; a spider at its maximum
    // takes nothing more, whatever the weight.
    return static_cast<float>(creature.cargoWeight) <= states.GetRemainingCargoCapacity() && !states.IsMaxCargo();
}

// A creature already held or caught by the spider wins over any free one, however near. It is not
// put through Fits or IsIgnored either, so a catch under way is not given up for its weight or an
// earlier failed chase.
gameplay::EnemyController* Autopilot::ChooseTarget(const engine::SceneObject& spider, const gameplay::PlayerStates& states, double now) {
    const Vector3 at = spider.GetTransform().Position();
    gameplay::EnemyController* bestOurs = nullptr;
    gameplay::EnemyController* bestFree = nullptr;
    float oursDistance = std::numeric_limits<float>::max();
    float freeDistance = std::numeric_limits<float>::max();
    for (const auto& ref : candidates_) {
        gameplay::EnemyController* creature = ref.Get();
        if (!creature || creature->isDead || !creature->Owner()->ActiveInHierarchy()) continue;
        const float distance = FlatDistance(at, creature->GetTransform().Position());
        if (IsOurs(*creature, spider)) {
            if (distance < oursDistance) {
                oursDistance = distance;
                bestOurs = creature;
            }
        } else if (distance < freeDistance && Fits(*creature, spider, states) && !IsIgnored(*creature, now)) {
            freeDistance = distance;
            bestFree = creature;
        }
    }
    return bestOurs ? bestOurs : bestFree;
}

double Autopilot::Untaken(const gameplay::PlayerStates& states) {
    // Negative amounts count as zero, so that one cannot hide another: cargo 3 with stock entries
    // 2 and -4 makes 5.
    double load = std::max(0.0f, states.GetCargoCount());
    if (const gameplay::StockManager* stock = gameplay::StockManager::InstanceOrNull())
        for (const gameplay::StockManager::StockResource& entry : stock->stockResources) load += std::max(0.0, entry.stockAmount);
    return load;
}

// Adds the collect flights still in progress to what is untaken. Deliver needs the two apart:
// untaken goods may call for another entry into the base, while flights alone only call for
// waiting.
double Autopilot::Load(const gameplay::PlayerStates& states) {
    double load = Untaken(states);
    if (const gameplay::StockManager* stock = gameplay::StockManager::InstanceOrNull())
        if (const gameplay::UICollectEffect* effect = stock->uiCollectEffect.Get())
            load += static_cast<double>(effect->FlightsInProgress());
    return load;
}

bool Autopilot::InBaseZone(const Vector3& at, const Vector3& base) const {
    if (const gameplay::ZoneTrigger* zone = baseZone_.Get()) return zone->isPlayerIn;
    return FlatDistance(at, base) < settings.leaveDistance;
}

Vector3 Autopilot::ResolveBase(const engine::SceneObject& spider) {
    if (base_) return *base_;
    if (const gameplay::ZoneTrigger* zone = baseZone_.Get()) return zone->GetTransform().Position();
    if (gameplay::GameManager* game = gameplay::GameManager::InstanceOrNull()) return game->GetRespawnPosition();
    // Only this last resort is stored: read afresh each frame it would move with the spider, which
    // would then always be at its base.
    base_ = spider.GetTransform().Position();
    return *base_;
}

// What every phase of one frame looks at.
struct Autopilot::Frame {
    engine::Joystick& stick;
    const engine::SceneObject& spider;
    const gameplay::PlayerStates& states;
    float dt;
    double now;
    Vector3 at;
    Vector3 base;
    double load;  // still to deliver
    bool loaded;
    bool atBase;
    // Empty means not yet asked this frame; a null pointer inside means asked, with no creature to
    // go for.
    std::optional<gameplay::EnemyController*> choice;  // see Choice
};

void Autopilot::OnInput() {
    AutopilotConsent::Step();
    continue_.Step(engine::Time::DeltaTime());
    if (!joystick_) joystick_ = engine::FindObjectOfType<engine::Joystick>();
    engine::Joystick* stick = joystick_.Get();
    engine::SceneObject* spider = spider_.Get();
    if (!spider || !spider->ActiveInHierarchy()) {
        spider = engine::FindWithTag("Player");
        spider_ = spider;
    }
    gameplay::PlayerStates* states = gameplay::PlayerStates::Instance();
    if (!stick || !spider || !states || states->dead) {
        // Forgetting the trip as well as letting go of the stick keeps a load lost here from being
        // counted as a delivery once the spider is back.
        Release(stick);
        phase_ = Phase::Idle;
        carrying_ = false;
        target_.Reset();
        return;
    }

    const float dt = engine::Time::DeltaTime();
    const double now = engine::Time::GameTime();
    const Vector3 at = spider->GetTransform().Position();
    // Comes before ResolveBase, which uses the base zone that a scan finds.
    Rescan(now);
    const Vector3 base = ResolveBase(*spider);
    detourLeft_ = std::max(0.0f, detourLeft_ - dt);
    const double load = Load(*states);
    Frame frame{*stick, *spider, *states, dt, now, at, base, load, load > 0,
                FlatDistance(at, base) <= settings.baseArrivalRadius, std::nullopt};

    // Comes before phase_ is read below, because a finished delivery changes it to chores or idle.
    NoteDelivery(frame);
    // Every chain of hand-overs settles within a few steps; the bound only guards against a phase that never does.
    constexpr int kMaxStepsPerFrame = 8;
    Phase phase = phase_;
    for (int i = 0; i < kMaxStepsPerFrame; ++i) {
        const Step step = Run(phase, frame);
        phase = step.next;
        if (step.settled) break;
    }
    phase_ = phase;
}

// A delivery is the step from loaded to not loaded while returning, delivering or leaving: loads
// of 5, 5 and 0 on three frames count one, on the third. A load that vanishes in another phase is
// not counted.
void Autopilot::NoteDelivery(const Frame& frame) {
    if (phase_ != Phase::Returning && phase_ != Phase::Delivering && phase_ != Phase::Leaving) return;
    if (frame.loaded) {
        carrying_ = true;
    } else if (carrying_) {
        // Brought home and emptied, whether on the way in or while waiting.
        ++deliveries_;
        carrying_ = false;
        for (const auto& make : everyDelivery_) goals_.Add(make());
        phase_ = goals_.Empty() ? Phase::Idle : Phase::Chores;
    }
}

Autopilot::Step Autopilot::Run(Phase phase, Frame& frame) {
    switch (phase) {
        case Phase::Idle:
        case Phase::Hunting: return Hunt(frame);
        case Phase::Catching: return Catch(frame);
        case Phase::Returning: return GoHome(frame);
        case Phase::Delivering: return Deliver(frame);
        case Phase::Leaving: return Leave(frame);
        case Phase::Chores: return DoChores(frame);
    }
    return Hunt(frame);
}

// Looks for a target at most once a frame, so phases that hand over to each other judge the same
// creature, even when the answer is that there is none.
gameplay::EnemyController* Autopilot::Choice(Frame& frame) {
    if (!frame.choice) frame.choice = ChooseTarget(frame.spider, frame.states, frame.now);
    return *frame.choice;
}

void Autopilot::Follow(gameplay::EnemyController& target) {
    // The progress restarts only for a new target; restarting on each call would keep the stuck
    // timer from ever running out.
    if (target_.Get() != &target) {
        target_ = &target;
        ResetProgress();
    }
    deliveryWarned_ = false;
}

Autopilot::Step Autopilot::Hunt(Frame& frame) {
    // Health comes before any target: while retreat_ asks for it, the spider heads for the base
    // and stands there, whatever creatures are near.
    if (retreat_.Retreating(frame.states.currentHealth, frame.states.maxHealth)) {
        target_.Reset();
        ResetProgress();
        if (frame.atBase)
            Release(&frame.stick);
        else
            Steer(frame.stick, frame.at, frame.base, 1.0f);
        return Settle(Phase::Hunting);
    }
    gameplay::EnemyController* target = Choice(frame);
    if (!target) {
        target_.Reset();
        if (frame.atBase) return Arrive(frame);
        ResetProgress();
        return HandOver(Phase::Returning);
    }
    if (IsOurs(*target, frame.spider)) return HandOver(Phase::Catching);
    Follow(*target);
    const Vector3 goal = target->GetTransform().Position();
    if (NoProgress(FlatDistance(frame.at, goal), frame.dt)) {
        // target_ goes into the list before it is reset. The stick still points at the old goal
        // for this frame; after that ChooseTarget passes the creature over until ignoreSeconds are
        // up, unless it has become the spider's own.
        ignored_.push_back({target_, frame.now + settings.ignoreSeconds});
        target_.Reset();
        ResetProgress();
    }
    Steer(frame.stick, frame.at, goal, 1.0f);
    return Settle(Phase::Hunting);
}

Autopilot::Step Autopilot::Catch(Frame& frame) {
    if (retreat_.Retreating(frame.states.currentHealth, frame.states.maxHealth)) return HandOver(Phase::Hunting);
    gameplay::EnemyController* target = Choice(frame);
    if (!target || !IsOurs(*target, frame.spider)) return HandOver(Phase::Hunting);
    Follow(*target);
    // Being caught: follow it, easing off as the spider closes in, and let the roll happen.
    ResetProgress();
    const Vector3 goal = target->GetTransform().Position();
    const float distance = FlatDistance(frame.at, goal);
    const bool rolled = target->isRolling && !target->canMove;
    if (rolled || distance <= settings.catchDistance) {
        Release(&frame.stick);
        return Settle(Phase::Catching);
    }
    // Grows from 0 at catchDistance to 1 a slowRadius farther out: with 2 and 4, a distance of 5
    // gives 0.75. The floor under slowRadius avoids dividing by zero, and minimumDeflection keeps
    // some push on the stick at the end of the approach.
    const float ease = (distance - settings.catchDistance) / std::max(settings.slowRadius, 1e-3f);
    Steer(frame.stick, frame.at, goal, std::clamp(ease, settings.minimumDeflection, 1.0f));
    return Settle(Phase::Catching);
}

Autopilot::Step Autopilot::GoHome(Frame& frame) {
    // Once homeward with something to deliver, the spider goes all the way.
    if (!frame.loaded && Choice(frame)) return HandOver(Phase::Hunting);
    target_.Reset();
    if (frame.atBase) return Arrive(frame);
    if (NoProgress(FlatDistance(frame.at, frame.base), frame.dt)) {
        // The base cannot be given up like a creature, so a blocked way home is met with a
        // sidestep; the side changes each time, so a poor first choice is followed by the other.
        detourLeft_ = settings.detourSeconds;
        detourSign_ = -detourSign_;
        ResetProgress();
    }
    Steer(frame.stick, frame.at, frame.base, 1.0f);
    return Settle(Phase::Returning);
}

Autopilot::Step Autopilot::Arrive(Frame& frame) {
    Release(&frame.stick);
    ResetProgress();
    if (!frame.loaded) return Settle(Phase::Idle);
    // Both time limits in Deliver count from this arrival.
    deliveryWait_ = 0;
    return Settle(Phase::Delivering);
}

Autopilot::Step Autopilot::Deliver(Frame& frame) {
    deliveryWait_ += frame.dt;
    if (Untaken(frame.states) > 0) {
        // Out of the base while still carrying (the silk of a catch dragged the spider out): back in, where the
        // entry delivers.
        if (!InBaseZone(frame.at, frame.base)) {
            ResetProgress();
            return HandOver(Phase::Returning);
        }
        // The base takes the cargo and the stock on entry, all at once: what is still carried a moment later
        // was caught inside the base (a catch that ended there), after the entry. Out, and in again.
        if (deliveryWait_ >= settings.deliveryStartSeconds) return HandOver(Phase::Leaving);
    }
    if (deliveryWait_ < settings.deliveryTimeout) {
        Release(&frame.stick);
        return Settle(Phase::Delivering);
    }
    if (!deliveryWarned_) {
        deliveryWarned_ = true;
        engine::Log::Warning("Autopilot: the delivery at the base is not over after " +
                             std::to_string(static_cast<int>(settings.deliveryTimeout)) +
                             " s; it goes on with what is still carried");
    }
    // After the timeout a new target goes before further waiting; Follow then allows the warning
    // again for a later delivery.
    if (Choice(frame)) return HandOver(Phase::Hunting);
    target_.Reset();
    if (frame.atBase) {
        Release(&frame.stick);
        ResetProgress();
        return Settle(frame.loaded ? Phase::Delivering : Phase::Idle);
    }
    ResetProgress();
    return HandOver(Phase::Returning);
}

Autopilot::Step Autopilot::Leave(Frame& frame) {
    if (frame.loaded && InBaseZone(frame.at, frame.base)) {
        // The aim moves outward with the spider, so it keeps going until it is out of the zone.
        // Right on the base there is no outward direction, and +z stands in.
        Vector3 away = Flat(frame.at - frame.base);
        if (away.IsZero()) away = Vector3(0, 0, 1);
        Steer(frame.stick, frame.at, frame.at + away, 1.0f);
        return Settle(Phase::Leaving);
    }
    ResetProgress();
    return HandOver(frame.loaded ? Phase::Returning : Phase::Idle);
}

Autopilot::Step Autopilot::DoChores(Frame& frame) {
    // Released before the goals step, so that a goal which sets no axes leaves the spider
    // standing, while one that does has the last word.
    Release(&frame.stick);
    if (!goals_.Step(AutopilotGoal::Hands(frame.stick), frame.dt)) return Settle(Phase::Chores);
    return HandOver(Phase::Idle);
}

}  // namespace game
