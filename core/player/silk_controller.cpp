#include "core/player/silk_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/flow/game_manager.h"
#include "core/world/base_bodys.h"
#include "core/player/catch_range.h"
#include "core/creatures/enemy_controller.h"
#include "core/player/player_states.h"
#include "core/player/roll_range.h"
#include "core/player/silk.h"
#include "core/player/stock_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/haptics.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/spring_joint.h"
#include "engine/storage/preferences.h"
#include "engine/text/number_format.h"
#include "menus/ads/ads_manager.h"
#include "menus/interface/haptic_manager.h"

namespace gameplay {

namespace {

constexpr float kCoverLift = 1.0f;
constexpr float kCoverNearest = -7.0f;
constexpr float kCoverFarthest = -4.0f;

template <typename Entry>
typename std::vector<Entry>::iterator FindEntry(std::vector<Entry>& entries, const engine::SceneObject* target) {
    return std::find_if(entries.begin(), entries.end(), [target](const Entry& e) { return e.target.Get() == target; });
}

template <typename Entry>
typename std::vector<Entry>::const_iterator FindEntry(const std::vector<Entry>& entries,
                                                      const engine::SceneObject* target) {
    return std::find_if(entries.begin(), entries.end(), [target](const Entry& e) { return e.target.Get() == target; });
}

bool Holds(const std::vector<engine::Ref<engine::SceneObject>>& list, const engine::SceneObject* object) {
    return std::any_of(list.begin(), list.end(), [object](const auto& o) { return o.Get() == object; });
}

void Forget(std::vector<engine::Ref<engine::SceneObject>>& list, const engine::SceneObject* object) {
    std::erase_if(list, [object](const auto& o) { return o.Get() == object; });
}

engine::SceneObject* ObjectOf(Silk* silk) { return silk ? silk->Owner() : nullptr; }

}  // namespace

// Counts the delivery routines under way, so that their handles can be dropped once none runs. Lives in the
// coroutine frames, so a routine stopped from outside still counts itself out.
class SilkController::DeliveryGuard {
public:
    explicit DeliveryGuard(SilkController* owner) : owner_(owner) {
        if (SilkController* o = owner_.Get()) ++o->runningDeliveries_;
    }
    DeliveryGuard(const DeliveryGuard&) = delete;
    DeliveryGuard& operator=(const DeliveryGuard&) = delete;
    ~DeliveryGuard() {
        SilkController* o = owner_.Get();
        if (!o || o->runningDeliveries_ == 0) return;
        if (--o->runningDeliveries_ == 0) o->deliveries_.clear();
    }

private:
    engine::Ref<SilkController> owner_;
};

void SilkController::OnWake() {
    studio::UniqueInstance<SilkController>::Register(*this);
}

void SilkController::OnStart() { ChangeCatchingSpeed(); }

void SilkController::ChangeCatchingSpeed() {
    GameManager* game = GameManager::InstanceOrNull();
    if (!game) return;
    const auto playerData = game->GetPlayerData();
    const auto bmData = game->GetBMData();
    if (!playerData || !playerData->playerData.catchingSpeed) {
        engine::Log::Error("SilkController: the player data has no catching-speed upgrade; the catching speed stays " +
                           engine::NumberFormat::Format(catchingSpeed) + ".");
        return;
    }
    float speed = playerData->playerData.catchingSpeed->currentValue() / 10.0f;
    if (bmData && bmData->bmUpgradeData.strongThread) {
        const float strongThread = bmData->GetCurrentValue(*bmData->bmUpgradeData.strongThread);
        if (strongThread > 0) speed += strongThread;
    }
    engine::Log::Info("catchingSpeed1:" + engine::NumberFormat::Format(speed));
    speed *= AdsManager::PowerUps().powerUpDamage;
    const int32_t card = engine::Preferences::Current().GetInt(kDamageCardKey, 0);
    if (card != 0) speed *= 1.0f + static_cast<float>(card) / 100.0f;
    catchingSpeed = speed;
    engine::Log::Info("catchingSpeed2:" + engine::NumberFormat::Format(speed));
}

// --- threads toward creatures --------------------------------------------------------------------------------

void SilkController::SetShooting(bool shooting) {
    if (engine::Animator* a = animator.Get()) a->SetBool(kIsShooting, shooting);
}

void SilkController::DeploySilkToTarget(engine::Transform& target, engine::Transform& effectPos) {
    if (engine::Animator* a = animator.Get()) {
        a->SetBool(kIsShooting, true);
        a->SetTrigger(kShoot);
    }
    RequestSilk(target, SilkResolution, growSpeed, *this, effectPos, false, false);
}

void SilkController::DeployExtraSilkPartsToTarget(engine::Transform& target, engine::Transform& effectPos,
                                                  int extraPartCount) {
    for (int i = 0; i < extraPartCount; ++i) RequestSilk(target, SilkResolution, growSpeed, *this, effectPos, true, false);
}

void SilkController::WithdrawThreads(const engine::SceneObject* target) {
    if (auto main = FindEntry(silkDictionary, target); main != silkDictionary.end()) {
        engine::SceneObject* silk = ObjectOf(main->silk.Get());
        silkDictionary.erase(main);
        RecycleSilk(silk, false, false);
    }
    if (auto extra = FindEntry(extraSilkPartDictionary, target); extra != extraSilkPartDictionary.end()) {
        const std::vector<engine::Ref<Silk>> silks = std::move(extra->silks);
        extraSilkPartDictionary.erase(extra);
        for (const auto& silk : silks) RecycleSilk(ObjectOf(silk.Get()), true, false);
    }
}

void SilkController::CancelDeploy(engine::Transform& target) {
    WithdrawThreads(&target.Owner());
    CatchRange* range = CatchRange::Instance();
    if (range && !range->targets.empty()) return;
    if (range) range->ShowHideRange(false);
    const RollRange* roll = RollRange::Instance();
    if (!roll || !roll->Target) SetShooting(false);
}

void SilkController::CancelAllSilks() {
    std::vector<SilkEntry> mains = std::move(silkDictionary);
    std::vector<ExtraSilkEntry> extras = std::move(extraSilkPartDictionary);
    silkDictionary.clear();
    extraSilkPartDictionary.clear();
    for (const SilkEntry& entry : mains) RecycleSilk(ObjectOf(entry.silk.Get()), false, false);
    for (const ExtraSilkEntry& entry : extras)
        for (const auto& silk : entry.silks) RecycleSilk(ObjectOf(silk.Get()), true, false);
    SetShooting(false);
    if (CatchRange* range = CatchRange::Instance()) range->ShowHideRange(false);
    engine::Log::Info("CancelAllSilk");
}

// --- finished catches and cocoons ----------------------------------------------------------------------------

void SilkController::FinishCovering(engine::Transform& target) {
    engine::SceneObject* creature = &target.Owner();
    if (cargoCovers.size() < kMaxCargoCovers) {
        engine::SceneObject* cover = availableCargoCoverPool.GetFromPool([this, &target]() -> engine::SceneObject* {
            if (silkCoverPrefab.empty()) return nullptr;
            return engine::Engine::Current().Templates().Instantiate(silkCoverPrefab, target.Position(),
                                                                     engine::Quaternion::Identity());
        });
        if (cover) {
            SetUpCover(*cover);
            RequestSilk(cover->GetTransform(), SilkResolution, growSpeed, *this, cover->GetTransform(), false, true);
            cargoCovers.push_back(cover);
        } else {
            engine::Log::Error("SilkController: no cocoon template named \"" + silkCoverPrefab +
                               "\"; the catch hangs no cocoon.");
        }
    }

    CatchRange* range = CatchRange::Instance();
    if (range) Forget(range->targets, creature);
    WithdrawThreads(creature);

    EnemyController* enemy = creature->GetComponent<EnemyController>();
    if (enemy) enemy->Recycle();
    // Another creature may be the one rolled; its roll goes on.
    if (RollRange* roll = RollRange::Instance(); roll && enemy && roll->Target.Get() == enemy) roll->StopRotation();

    if (!range || range->targets.empty()) SetShooting(false);
    const PlayerStates* player = PlayerStates::Instance();
    if (range && player && player->IsMaxCargo()) range->ShowHideRange(false);
}

void SilkController::SetUpCover(engine::SceneObject& cover) {
    cover.SetActive(true);
    engine::Transform& node = cover.GetTransform();
    node.SetParent(&GetTransform(), false);
    node.SetLocalPosition({0, kCoverLift, engine::Random::Default().Range(kCoverNearest, kCoverFarthest)});
    node.SetLocalRotation(engine::Quaternion::Identity());
    node.SetParent(nullptr, true);
    // The quaternion's y component read as degrees: a small tilt, as the cocoons have always hung.
    node.SetEulerAngles({-90, node.Rotation().y, -90});
    if (auto* spring = cover.GetComponent<engine::SpringJoint>()) {
        spring->SetConnectedBody(GetComponent<engine::Rigidbody>());
        spring->SetAutoConfigureConnectedAnchor(true);
    }
    if (auto* body = cover.GetComponent<engine::Rigidbody>()) body->SetIsKinematic(false);
}

void SilkController::RecycleAllCargoSilks() {
    std::vector<SilkEntry> threads = std::move(cargoSilkDictionary);
    cargoSilkDictionary.clear();
    for (const SilkEntry& entry : threads) RecycleSilk(ObjectOf(entry.silk.Get()), false, true);
}

void SilkController::RecycleAllCovers() {
    std::vector<engine::RoutineHandle> running = std::move(deliveries_);
    deliveries_.clear();
    for (engine::RoutineHandle handle : running) StopRoutine(handle);
    runningDeliveries_ = 0;
    std::vector<engine::Ref<engine::SceneObject>> covers = std::move(cargoCovers);
    cargoCovers.clear();
    covers.insert(covers.end(), delivering_.begin(), delivering_.end());
    delivering_.clear();
    for (const auto& cover : covers) RecycleCargoCover(cover.Get());
}

void SilkController::DestroyAllCargo() {
    RecycleAllCargoSilks();
    if (PlayerStates* player = PlayerStates::Instance()) player->DropCargo();
    RecycleAllCovers();
}

void SilkController::DestroyAllCovers() {
    RecycleAllCargoSilks();
    RecycleAllCovers();
}

void SilkController::RemoveCargoCover() {
    if (cargoCovers.empty()) return;
    engine::SceneObject* cover = cargoCovers.back().Get();
    cargoCovers.pop_back();
    if (!cover) return;
    if (auto entry = FindEntry(cargoSilkDictionary, cover); entry != cargoSilkDictionary.end()) {
        engine::SceneObject* silk = ObjectOf(entry->silk.Get());
        cargoSilkDictionary.erase(entry);
        RecycleSilk(silk, false, true);
    }
    RecycleCargoCover(cover);
}

// --- delivery ------------------------------------------------------------------------------------------------

void SilkController::RemoveAllCargo(std::vector<engine::Transform*> target, BaseBodys* baseBody) {
    for (const SilkEntry& entry : cargoSilkDictionary) RecycleSilk(ObjectOf(entry.silk.Get()), false, true);

    std::vector<engine::Ref<engine::SceneObject>> dropPoints;
    for (engine::Transform* point : target)
        if (point) dropPoints.emplace_back(&point->Owner());
    // Cocoons of an earlier delivery still under way are not sent again.
    std::vector<engine::Ref<engine::SceneObject>> covers;
    for (const auto& cover : cargoCovers)
        if (cover && !Holds(delivering_, cover.Get())) covers.push_back(cover);
    if (!covers.empty() && dropPoints.empty()) {
        engine::Log::Error("SilkController: the delivery has no drop points; the cocoons are put away.");
        for (const auto& cover : covers) {
            Forget(cargoCovers, cover.Get());
            RecycleCargoCover(cover.Get());
        }
    } else if (!covers.empty()) {
        delivering_.insert(delivering_.end(), covers.begin(), covers.end());
        deliveries_.push_back(StartRoutine(CargoArcs(std::move(covers), std::move(dropPoints), baseBody)));
    }

    if (PlayerStates* player = PlayerStates::Instance()) player->DropCargo();
    cargoSilkDictionary.clear();
    if (StockManager* stock = StockManager::InstanceOrNull()) stock->GainAllStock();
}

engine::Routine SilkController::CargoArcs(std::vector<engine::Ref<engine::SceneObject>> covers,
                                          std::vector<engine::Ref<engine::SceneObject>> dropPoints,
                                          engine::Ref<BaseBodys> baseBody) {
    DeliveryGuard guard(this);
    engine::Random& random = engine::Random::Default();
    const int last = static_cast<int>(dropPoints.size()) - 1;  // the last drop point is never drawn
    int lastIndex = 0;
    for (const auto& coverRef : covers) {
        engine::SceneObject* cover = coverRef.Get();
        if (!cover || !Holds(delivering_, cover)) continue;  // destroyed or put away meanwhile
        int index = random.Range(0, last);
        if (index == lastIndex) index = random.Range(0, last);
        lastIndex = index;
        const engine::Vector3 endEuler(0, static_cast<float>(random.Range(0, 360)), 180);
        deliveries_.push_back(StartRoutine(CoverArc(coverRef, dropPoints[index], endEuler, baseBody)));
        co_await engine::WaitForSeconds(kArcInterval);
    }
    // The cocoons of this delivery leave the list; one that has landed and hangs again as a new catch stays.
    std::erase_if(cargoCovers, [this, &covers](const auto& c) {
        return !c || (Holds(covers, c.Get()) && Holds(delivering_, c.Get()));
    });
    std::erase_if(delivering_, [](const auto& c) { return !c; });
}

engine::Routine SilkController::CoverArc(engine::Ref<engine::SceneObject> cover,
                                         engine::Ref<engine::SceneObject> dropPoint, engine::Vector3 endEuler,
                                         engine::Ref<BaseBodys> baseBody) {
    DeliveryGuard guard(this);
    co_await engine::NextFrame{};
    engine::SceneObject* object = cover.Get();
    if (!object) co_return;
    // A flying cocoon is animated, not simulated: its spring and gravity would pull it off the arc.
    if (auto* body = object->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
    const engine::Vector3 start = object->GetTransform().Position();
    const engine::Vector3 startEuler = object->GetTransform().EulerAngles();
    engine::Vector3 end = start;
    if (engine::SceneObject* point = dropPoint.Get()) end = point->GetTransform().Position();

    float elapsed = 0;
    while (elapsed < kArcDuration) {
        object = cover.Get();
        if (!object) co_return;
        elapsed += engine::Time::DeltaTime();
        const float t = engine::mathf::Clamp01(elapsed / kArcDuration);
        engine::Transform& node = object->GetTransform();
        node.SetPosition(engine::Vector3::Lerp(start, end, t) +
                         engine::Vector3::Up() * (std::sin(engine::mathf::PI * t) * kArcHeight));
        node.SetEulerAngles({engine::mathf::LerpUnclamped(startEuler.x, endEuler.x, t),
                             engine::mathf::LerpUnclamped(startEuler.y, endEuler.y, t),
                             engine::mathf::LerpUnclamped(startEuler.z, endEuler.z, t)});
        co_await engine::NextFrame{};
    }
    object = cover.Get();
    if (!object) co_return;
    object->GetTransform().SetEulerAngles(endEuler);
    if (BaseBodys* base = baseBody.Get())
        if (engine::SceneObject* point = dropPoint.Get()) base->ActivateBody(point->GetTransform());
    Forget(delivering_, object);
    Forget(cargoCovers, object);
    RecycleCargoCover(object);
    HapticManager::Haptic(engine::HapticPreset::MediumImpact);
}

// --- spinneret and lifts -------------------------------------------------------------------------------------

void SilkController::ChangeSilkSpawner(engine::Transform& spawner) {
    for (const SilkEntry& entry : cargoSilkDictionary)
        if (Silk* silk = entry.silk.Get()) {
            silk->SetSpawnPos(&spawner);
            silk->GetTransform().SetParent(&spawner, true);
        }
    silkSpawner = &spawner.Owner();
}

void SilkController::SetStartSilkHeight(engine::Transform& target, float value) {
    if (Silk* main = MainSilkOf(target)) main->silkStartHeight = value;
    for (Silk* extra : ExtraSilksOf(target)) extra->silkStartHeight = 3;
}

void SilkController::SetEndSilkHeight(engine::Transform& target, float value) {
    if (Silk* main = MainSilkOf(target)) main->silkEndHeight = value;
    for (Silk* extra : ExtraSilksOf(target)) extra->silkEndHeight = 3;
}

Silk* SilkController::MainSilkOf(const engine::Transform& target) const {
    auto entry = FindEntry(silkDictionary, &target.Owner());
    return entry == silkDictionary.end() ? nullptr : entry->silk.Get();
}

std::vector<Silk*> SilkController::ExtraSilksOf(const engine::Transform& target) const {
    std::vector<Silk*> out;
    if (auto entry = FindEntry(extraSilkPartDictionary, &target.Owner()); entry != extraSilkPartDictionary.end())
        for (const auto& silk : entry->silks)
            if (Silk* s = silk.Get()) out.push_back(s);
    return out;
}

Silk* SilkController::CargoSilkOf(const engine::Transform& cover) const {
    auto entry = FindEntry(cargoSilkDictionary, &cover.Owner());
    return entry == cargoSilkDictionary.end() ? nullptr : entry->silk.Get();
}

// --- pools ---------------------------------------------------------------------------------------------------

Pool& SilkController::PoolOf(bool isExtraSilk, bool isCargoSilk) {
    if (isExtraSilk) return availablextraSilkPool;
    if (isCargoSilk) return availableCargoSilkPool;
    return availableSilkPool;
}

const std::string& SilkController::TemplateOf(bool isExtraSilk, bool isCargoSilk) const {
    if (isExtraSilk) return ExtraSilkPrefab;
    if (isCargoSilk) return CargoSilkPrefab;
    return SilkPrefab;
}

void SilkController::RecycleSilk(engine::SceneObject* silk, bool isExtraSilk, bool isCargoSilk) {
    if (!silk) return;
    Pool& pool = PoolOf(isExtraSilk, isCargoSilk);
    if (!pool.Contains(silk) || pool.IsFree(silk)) return;  // not a thread of this kind, or already idle
    pool.BackToPool(silk);
    silk->SetActive(false);
}

void SilkController::RecycleCargoCover(engine::SceneObject* cover) {
    if (!availableCargoCoverPool.Contains(cover) || availableCargoCoverPool.IsFree(cover)) return;
    availableCargoCoverPool.BackToPool(cover);
    if (engine::SceneObject* container = coverPoolContainer.Get()) cover->GetTransform().SetParent(&container->GetTransform());
    cover->SetActive(false);
}

Silk* SilkController::RequestSilk(engine::Transform& target, int resolution, float growCoef,
                                  SilkController& controller, engine::Transform& endPos, bool isExtraSilk,
                                  bool isCargoSilk) {
    engine::SceneObject* spinnerObject = controller.silkSpawner.Get();
    engine::Transform& spinneret = spinnerObject ? spinnerObject->GetTransform() : controller.GetTransform();
    const std::string& name = TemplateOf(isExtraSilk, isCargoSilk);
    engine::SceneObject* object = PoolOf(isExtraSilk, isCargoSilk).GetFromPool([&name, &spinneret]() -> engine::SceneObject* {
        engine::TemplateRegistry& templates = engine::Engine::Current().Templates();
        if (name.empty() || !templates.Has(name)) {
            engine::Log::Error("SilkController: no thread template named \"" + name + "\"; no thread is drawn.");
            return nullptr;
        }
        return templates.Instantiate(name, spinneret.Position(), engine::Quaternion::Identity());
    });
    if (!object) return nullptr;
    object->SetActive(true);
    Silk* silk = object->GetComponent<Silk>();
    if (!silk) {
        engine::Log::Error("SilkController: the thread " + object->Path() + " has no Silk component.");
        object->SetActive(false);
        return nullptr;
    }
    silk->Initialize(resolution, growCoef, &spinneret, &endPos, isExtraSilk, isCargoSilk);

    engine::SceneObject* key = &target.Owner();
    if (isExtraSilk) {
        auto entry = FindEntry(extraSilkPartDictionary, key);
        if (entry == extraSilkPartDictionary.end()) {
            extraSilkPartDictionary.push_back({key, {}});
            entry = std::prev(extraSilkPartDictionary.end());
        }
        entry->silks.emplace_back(silk);
    } else {
        std::vector<SilkEntry>& map = isCargoSilk ? cargoSilkDictionary : silkDictionary;
        auto entry = FindEntry(map, key);
        if (entry != map.end()) {
            // A target holds one thread of the kind; the earlier one goes back to the pool.
            engine::SceneObject* previous = ObjectOf(entry->silk.Get());
            entry->silk = silk;
            if (previous != object) RecycleSilk(previous, false, isCargoSilk);
        } else {
            map.push_back({key, silk});
        }
    }
    object->GetTransform().SetParent(&spinneret, true);
    return silk;
}

}  // namespace gameplay
