#include "game/autopilot.h"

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
    deliveryStarted_ = false;
    deliveryWarned_ = false;
    carrying_ = false;
}

void Autopilot::Release(engine::Joystick* stick) {
    if (stick) stick->SetAxes(0.0f, 0.0f);
}

void Autopilot::Steer(engine::Joystick& stick, const Vector3& from, const Vector3& to, float deflection) {
    Vector3 direction = Flat(to - from);
    if (detourLeft_ > 0.0f) direction = Vector3::Cross(Vector3::Up(), direction) * detourSign_;
    const Vector2 axes = AxesFor(direction, CameraYaw(), deflection);
    stick.SetAxes(axes.x, axes.y);
}

void Autopilot::ResetProgress() {
    bestDistance_ = std::numeric_limits<float>::max();
    stuckTimer_ = 0;
}

bool Autopilot::NoProgress(float distance, float dt) {
    if (distance < bestDistance_ - settings.stuckProgress) {
        bestDistance_ = distance;
        stuckTimer_ = 0;
        return false;
    }
    stuckTimer_ += dt;
    return stuckTimer_ >= settings.stuckSeconds;
}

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
    return static_cast<float>(creature.cargoWeight) <= states.GetRemainingCargoCapacity() && !states.IsMaxCargo();
}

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

double Autopilot::Load(const gameplay::PlayerStates& states) {
    double load = std::max(0.0f, states.GetCargoCount());
    if (const gameplay::StockManager* stock = gameplay::StockManager::InstanceOrNull()) {
        for (const gameplay::StockManager::StockResource& entry : stock->stockResources) load += std::max(0.0, entry.stockAmount);
        if (const gameplay::UICollectEffect* effect = stock->uiCollectEffect.Get())
            load += static_cast<double>(effect->FlightsInProgress());
    }
    return load;
}

bool Autopilot::InBaseZone(const Vector3& at, const Vector3& base) const {
    if (const gameplay::ZoneTrigger* zone = baseZone_.Get()) return zone->isPlayerIn;
    return FlatDistance(at, base) < settings.leaveDistance;
}

std::optional<Vector3> Autopilot::ResolveBase(const engine::SceneObject& spider) {
    if (base_) return base_;
    if (const gameplay::ZoneTrigger* zone = baseZone_.Get()) return zone->GetTransform().Position();
    if (gameplay::GameManager* game = gameplay::GameManager::InstanceOrNull()) return game->GetRespawnPosition();
    base_ = spider.GetTransform().Position();
    return base_;
}

void Autopilot::OnInput() {
    if (!joystick_) joystick_ = engine::FindObjectOfType<engine::Joystick>();
    engine::Joystick* stick = joystick_.Get();
    engine::SceneObject* spider = spider_.Get();
    if (!spider || !spider->ActiveInHierarchy()) {
        spider = engine::FindWithTag("Player");
        spider_ = spider;
    }
    gameplay::PlayerStates* states = gameplay::PlayerStates::Instance();
    if (!stick || !spider || !states || states->dead) {
        Release(stick);
        phase_ = Phase::Idle;
        carrying_ = false;
        target_.Reset();
        return;
    }

    const float dt = engine::Time::DeltaTime();
    const double now = engine::Time::GameTime();
    const Vector3 at = spider->GetTransform().Position();
    Rescan(now);
    const std::optional<Vector3> base = ResolveBase(*spider);
    detourLeft_ = std::max(0.0f, detourLeft_ - dt);

    const double load = Load(*states);
    const bool loaded = load > 0;
    const bool atBase = base && FlatDistance(at, *base) <= settings.baseArrivalRadius;

    const bool homePhase =
        phase_ == Phase::Returning || phase_ == Phase::Delivering || phase_ == Phase::Leaving;
    if (homePhase && loaded) carrying_ = true;
    if (homePhase && carrying_ && !loaded) {
        // Brought home and emptied, whether on the way in or while waiting.
        ++deliveries_;
        carrying_ = false;
        phase_ = Phase::Idle;
    }
    if (phase_ == Phase::Delivering) {
        deliveryWait_ += dt;
        if (load != loadAtArrival_) deliveryStarted_ = true;
        if (!deliveryStarted_ && deliveryWait_ >= settings.deliveryStartSeconds && base && InBaseZone(at, *base)) {
            // Already inside when the cargo was loaded: the base never saw an entry. Out, and in again.
            phase_ = Phase::Leaving;
        } else if (deliveryWait_ < settings.deliveryTimeout) {
            Release(stick);
            return;
        } else if (!deliveryWarned_) {
            deliveryWarned_ = true;
            engine::Log::Warning("Autopilot: the delivery at the base is not over after " +
                                 std::to_string(static_cast<int>(settings.deliveryTimeout)) +
                                 " s; it goes on with what is still carried");
        }
    }
    if (phase_ == Phase::Leaving) {
        if (base && loaded && InBaseZone(at, *base)) {
            Vector3 away = Flat(at - *base);
            if (away.IsZero()) away = Vector3(0, 0, 1);
            Steer(*stick, at, at + away, 1.0f);
            return;
        }
        phase_ = loaded ? Phase::Returning : Phase::Idle;
        ResetProgress();
    }

    // Once homeward with something to deliver, the spider goes all the way.
    const bool homeward = phase_ == Phase::Returning && loaded;
    gameplay::EnemyController* target = nullptr;
    if (!homeward) target = ChooseTarget(*spider, *states, now);

    if (target) {
        if (target_.Get() != target) {
            target_ = target;
            ResetProgress();
        }
        phase_ = Phase::Hunting;
        deliveryWarned_ = false;
        const Vector3 goal = target->GetTransform().Position();
        const float distance = FlatDistance(at, goal);
        if (IsOurs(*target, *spider)) {
            // Being caught: follow it, easing off as the spider closes in, and let the roll happen.
            ResetProgress();
            const bool rolled = target->isRolling && !target->canMove;
            if (rolled || distance <= settings.catchDistance) {
                Release(stick);
                return;
            }
            const float ease = (distance - settings.catchDistance) / std::max(settings.slowRadius, 1e-3f);
            Steer(*stick, at, goal, std::clamp(ease, settings.minimumDeflection, 1.0f));
            return;
        }
        if (NoProgress(distance, dt)) {
            ignored_.push_back({target_, now + settings.ignoreSeconds});
            target_.Reset();
            ResetProgress();
        }
        Steer(*stick, at, goal, 1.0f);
        return;
    }

    target_.Reset();
    if (!base) {
        Release(stick);
        phase_ = Phase::Idle;
        return;
    }
    if (atBase) {
        Release(stick);
        ResetProgress();
        if (loaded && phase_ != Phase::Delivering) {
            phase_ = Phase::Delivering;
            deliveryWait_ = 0;
            loadAtArrival_ = load;
            deliveryStarted_ = false;
        } else if (!loaded) {
            phase_ = Phase::Idle;
        }
        return;
    }
    if (phase_ != Phase::Returning) ResetProgress();
    phase_ = Phase::Returning;
    if (NoProgress(FlatDistance(at, *base), dt)) {
        detourLeft_ = settings.detourSeconds;
        detourSign_ = -detourSign_;
        ResetProgress();
    }
    Steer(*stick, at, *base, 1.0f);
}

}  // namespace game
