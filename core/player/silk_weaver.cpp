/*
 * Draws threads to creatures, hangs a cocoon for a finished catch and flies the cocoons to drop
 * points, taking threads and cocoons from pools and giving them back. RequestSilk records a new
 * thread under its target in one of three maps, chosen by kind, and the withdrawing methods take
 * the entry out and pass the thread to RecycleSilk. A cocoon is listed in cargoCovers while it
 * hangs and additionally in delivering_ once a delivery has taken it. CargoArcs launches the
 * cocoons one after another, and a CoverArc routine for each flies it, activates the body at the
 * drop point and pools it. Both lists and the routine handles have to stay in step, because a
 * delivery can be stopped halfway by RecycleAllCovers.
 */
#include "core/player/silk_weaver.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/flow/interface_feedback.h"
#include "core/player/silk.h"
#include "core/world/base_bodys.h"
#include "engine/audio/haptics.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/spring_joint.h"

namespace gameplay {

namespace {

constexpr float kCoverLift = 1.0f;
// Local z positions behind the spider. The draw runs from -7 up to -4, so this first value is the
// one farther back.
constexpr float kCoverNearest = -7.0f;
constexpr float kCoverFarthest = -4.0f;

template <typename Entry>
typename std::vector<Entry>::iterator FindEntry(std::vector<Entry>& entries, const engine::SceneObject* target) {
    // The search is linear and compares live objects. An entry whose target has been destroyed
    // yields null and is not found through a live target.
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
    // Given a live object, this leaves references to destroyed objects in the list; CargoArcs
    // clears those out at its end.
    std::erase_if(list, [object](const auto& o) { return o.Get() == object; });
}

engine::SceneObject* ObjectOf(Silk* silk) { return silk ? silk->Owner() : nullptr; }

}  // namespace

// Counts the delivery routines under way, so that their handles can be dropped once none runs. Lives in the
// coroutine frames, so a routine stopped from outside still counts itself out.
class SilkWeaver::DeliveryGuard {
public:
    // The owner is held by reference because the coroutine frame that contains the guard may
    // outlive the component.
    explicit DeliveryGuard(SilkWeaver* owner) : owner_(owner) {
        if (SilkWeaver* o = owner_.Get()) ++o->runningDeliveries_;
    }
    DeliveryGuard(const DeliveryGuard&) = delete;
    DeliveryGuard& operator=(const DeliveryGuard&) = delete;
    ~DeliveryGuard() {
        SilkWeaver* o = owner_.Get();
        // RecycleAllCovers sets the count to zero itself. A guard destroyed after that must not
        // take it below zero.
        if (!o || o->runningDeliveries_ == 0) return;
        // Handles are dropped together, not one by one. A delivery of three cocoons adds four
        // handles, one for CargoArcs and three for the arcs, and they stay until the last routine
        // has ended.
        if (--o->runningDeliveries_ == 0) o->deliveries_.clear();
    }

private:
    engine::Ref<SilkWeaver> owner_;
};

// --- threads toward creatures --------------------------------------------------------------------------------

void SilkWeaver::DeployExtraSilkPartsToTarget(engine::Transform& target, engine::Transform& effectPos,
                                              int extraPartCount) {
    // Each call adds another thread to the list kept for this target, so repeated deployments add
    // up.
    for (int i = 0; i < extraPartCount; ++i) RequestSilk(target, SilkResolution, growSpeed, *this, effectPos, true, false);
}

void SilkWeaver::WithdrawThreads(const engine::SceneObject* target) {
    if (auto main = FindEntry(silkDictionary, target); main != silkDictionary.end()) {
        engine::SceneObject* silk = ObjectOf(main->silk.Get());
        // The entry goes before the thread is recycled, since RecycleSilk calls ThreadsMoved and
        // the map should no longer list the thread by then.
        silkDictionary.erase(main);
        RecycleSilk(silk, false, false);
    }
    if (auto extra = FindEntry(extraSilkPartDictionary, target); extra != extraSilkPartDictionary.end()) {
        // The list is moved out first because erasing the entry would destroy it.
        const std::vector<engine::Ref<Silk>> silks = std::move(extra->silks);
        extraSilkPartDictionary.erase(extra);
        for (const auto& silk : silks) RecycleSilk(ObjectOf(silk.Get()), true, false);
    }
}

void SilkWeaver::RetractAllThreads() {
    // Both maps are emptied before the first thread is recycled, so each ThreadsMoved call finds
    // them already clear. The threads of hanging cocoons are in a third map and stay.
    std::vector<SilkEntry> mains = std::move(silkDictionary);
    std::vector<ExtraSilkEntry> extras = std::move(extraSilkPartDictionary);
    silkDictionary.clear();
    extraSilkPartDictionary.clear();
    for (const SilkEntry& entry : mains) RecycleSilk(ObjectOf(entry.silk.Get()), false, false);
    for (const ExtraSilkEntry& entry : extras)
        for (const auto& silk : entry.silks) RecycleSilk(ObjectOf(silk.Get()), true, false);
}

// --- cocoons -------------------------------------------------------------------------------------------------

bool SilkWeaver::HangCover(const engine::Vector3& spawnAt) {
    // A full list is a normal outcome, reported by the return value without a log entry.
    if (cargoCovers.size() >= kMaxCargoCovers) return false;
    engine::SceneObject* cover = availableCargoCoverPool.GetFromPool([this, &spawnAt]() -> engine::SceneObject* {
        if (silkCoverPrefab.empty()) return nullptr;
        // The position matters only at the moment of creation, as SetUpCover places new and reused
        // cocoons alike.
        return engine::Engine::Current().Templates().Instantiate(silkCoverPrefab, spawnAt,
                                                                 engine::Quaternion::Identity());
    });
    if (!cover) {
        engine::Log::Error(name_ + ": no cocoon template named \"" + silkCoverPrefab + "\"; the catch hangs no cocoon.");
        return false;
    }
    SetUpCover(*cover);
    // The cocoon is both the key of its thread and the thread's end. If no thread can be made, the
    // cocoon hangs without one.
    RequestSilk(cover->GetTransform(), SilkResolution, growSpeed, *this, cover->GetTransform(), false, true);
    // Appending keeps the list in order of age, which taking off the newest cocoon depends on.
    cargoCovers.push_back(cover);
    return true;
}

void SilkWeaver::SetUpCover(engine::SceneObject& cover) {
    cover.SetActive(true);
    engine::Transform& node = cover.GetTransform();
    // The cocoon is parented only to turn an offset relative to the spider into a world position,
    // then detached with that position kept. For an unrotated, unscaled spider at (10, 0, 5), a
    // drawn z of -5 places it at (10, 1, 0). From then on the spring, not the hierarchy, makes it
    // follow.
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
    // CoverArc makes a cocoon kinematic for its flight and pools it in that state, so a reused one
    // has to be handed back to the physics here.
    if (auto* body = cover.GetComponent<engine::Rigidbody>()) body->SetIsKinematic(false);
}

void SilkWeaver::RecycleAllCargoSilks() {
    std::vector<SilkEntry> threads = std::move(cargoSilkDictionary);
    cargoSilkDictionary.clear();
    for (const SilkEntry& entry : threads) RecycleSilk(ObjectOf(entry.silk.Get()), false, true);
}

void SilkWeaver::RecycleAllCovers() {
    // The handles are moved to a local list before anything is stopped. Stopping a routine can
    // destroy its guard, and the last guard clears deliveries_, which would break a loop running
    // over that list.
    std::vector<engine::RoutineHandle> running = std::move(deliveries_);
    deliveries_.clear();
    for (engine::RoutineHandle handle : running) StopRoutine(handle);
    // With every listed routine stopped, the count starts afresh for the next delivery.
    runningDeliveries_ = 0;
    std::vector<engine::Ref<engine::SceneObject>> covers = std::move(cargoCovers);
    cargoCovers.clear();
    // A cocoon in flight is usually in both lists and so appears twice here. RecycleCargoCover
    // ignores the second call because the cocoon is already free.
    covers.insert(covers.end(), delivering_.begin(), delivering_.end());
    delivering_.clear();
    for (const auto& cover : covers) RecycleCargoCover(cover.Get());
}

void SilkWeaver::DestroyAllCovers() {
    RecycleAllCargoSilks();
    RecycleAllCovers();
}

// --- delivery ------------------------------------------------------------------------------------------------

void SilkWeaver::DeliverCovers(const std::vector<engine::Transform*>& target, BaseBodys* baseBody) {
    for (const SilkEntry& entry : cargoSilkDictionary) RecycleSilk(ObjectOf(entry.silk.Get()), false, true);

    std::vector<engine::Ref<engine::SceneObject>> dropPoints;
    // Null points are dropped here, so the number of usable drop points can be smaller than the
    // number passed in.
    for (engine::Transform* point : target)
        if (point) dropPoints.emplace_back(&point->Owner());
    // Cocoons of an earlier delivery still under way are not sent again.
    std::vector<engine::Ref<engine::SceneObject>> covers;
    for (const auto& cover : cargoCovers)
        if (cover && !Holds(delivering_, cover.Get())) covers.push_back(cover);
    if (!covers.empty() && dropPoints.empty()) {
        engine::Log::Error(name_ + ": the delivery has no drop points; the cocoons are put away.");
        // The loop runs over the local copy, which lets Forget shorten cargoCovers meanwhile.
        for (const auto& cover : covers) {
            Forget(cargoCovers, cover.Get());
            RecycleCargoCover(cover.Get());
        }
    } else if (!covers.empty()) {
        // This must come before the routine starts: CargoArcs skips any cocoon that is not in
        // delivering_, and the local list is moved into it on the next line.
        delivering_.insert(delivering_.end(), covers.begin(), covers.end());
        deliveries_.push_back(StartRoutine(CargoArcs(std::move(covers), std::move(dropPoints), baseBody)));
    }
    cargoSilkDictionary.clear();
}

engine::Routine SilkWeaver::CargoArcs(std::vector<engine::Ref<engine::SceneObject>> covers,
                                      std::vector<engine::Ref<engine::SceneObject>> dropPoints,
                                      engine::Ref<BaseBodys> baseBody) {
    DeliveryGuard guard(this);
    engine::Random& random = engine::Random::Default();
    // With four drop points this is 3, and the draws below give 0, 1 or 2.
    const int last = static_cast<int>(dropPoints.size()) - 1;  // the last drop point is never drawn
    int lastIndex = 0;
    for (const auto& coverRef : covers) {
        engine::SceneObject* cover = coverRef.Get();
        if (!cover || !Holds(delivering_, cover)) continue;  // destroyed or put away meanwhile
        int index = random.Range(0, last);
        // A repeated point is drawn again just once, so two cocoons in a row can still share one;
        // with three evenly drawn points that happens about one time in nine. Since lastIndex
        // starts at 0, a first draw of 0 is repeated as well.
        if (index == lastIndex) index = random.Range(0, last);
        lastIndex = index;
        const engine::Vector3 endEuler(0, static_cast<float>(random.Range(0, 360)), 180);
        // The reference is passed on, not the pointer, because the cocoon may be destroyed while
        // its arc is waiting.
        deliveries_.push_back(StartRoutine(CoverArc(coverRef, dropPoints[index], endEuler, baseBody)));
        // The pause staggers the launches. It also follows the last cocoon, so the clean-up below
        // runs one interval after the final launch, whether or not that cocoon has landed.
        co_await engine::WaitForSeconds(kArcInterval);
    }
    // The cocoons of this delivery leave the list; one that has landed and hangs again as a new catch stays.
    std::erase_if(cargoCovers, [this, &covers](const auto& c) {
        // A cocoon still in flight leaves cargoCovers here, which frees its place under the limit
        // in HangCover. It stays in delivering_, where RecycleAllCovers can still find it.
        return !c || (Holds(covers, c.Get()) && Holds(delivering_, c.Get()));
    });
    std::erase_if(delivering_, [](const auto& c) { return !c; });
}

engine::Routine SilkWeaver::CoverArc(engine::Ref<engine::SceneObject> cover,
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
    // If the drop point is gone, the cocoon rises and falls on the spot, and no body is activated
    // at the end.
    engine::Vector3 end = start;
    if (engine::SceneObject* point = dropPoint.Get()) end = point->GetTransform().Position();

    float elapsed = 0;
    while (elapsed < kArcDuration) {
        // The cocoon can be destroyed during any wait, so it is looked up again on each pass and
        // the routine ends quietly when it is gone.
        object = cover.Get();
        if (!object) co_return;
        elapsed += engine::Time::DeltaTime();
        // Clamping makes the last pass use exactly 1, so a long frame cannot carry the cocoon
        // beyond the drop point.
        const float t = engine::mathf::Clamp01(elapsed / kArcDuration);
        engine::Transform& node = object->GetTransform();
        // The sine adds height to the straight line: nothing at t = 0, about 0.71 of kArcHeight at
        // 0.25, all of it at 0.5 and practically nothing again at 1.
        node.SetPosition(engine::Vector3::Lerp(start, end, t) +
                         engine::Vector3::Up() * (std::sin(engine::mathf::PI * t) * kArcHeight));
        // Each angle is interpolated as a plain number, not along the shorter turn. From 350 to 10
        // degrees the cocoon passes 180 halfway, which makes it tumble in flight.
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
    // Both lists let go of the cocoon before it is pooled. If it stayed in delivering_ and were
    // hung again for a new catch, DeliverCovers would take it for one already on its way and leave
    // it behind.
    Forget(delivering_, object);
    Forget(cargoCovers, object);
    RecycleCargoCover(object);
    InterfaceFeedback::Current().Vibrate(engine::HapticPreset::MediumImpact);
}

// --- thread heights and lookups ------------------------------------------------------------------------------

void SilkWeaver::SetStartSilkHeight(engine::Transform& target, float value) {
    if (Silk* main = MainSilkOf(target)) main->silkStartHeight = value;
    // The extra threads get a fixed lift of 3; the value passed in applies to the main thread
    // alone.
    for (Silk* extra : ExtraSilksOf(target)) extra->silkStartHeight = 3;
}

void SilkWeaver::SetEndSilkHeight(engine::Transform& target, float value) {
    if (Silk* main = MainSilkOf(target)) main->silkEndHeight = value;
    for (Silk* extra : ExtraSilksOf(target)) extra->silkEndHeight = 3;
}

Silk* SilkWeaver::MainSilkOf(const engine::Transform& target) const {
    auto entry = FindEntry(silkDictionary, &target.Owner());
    // Null means either that the target has no entry or that the thread in its entry has been
    // destroyed.
    return entry == silkDictionary.end() ? nullptr : entry->silk.Get();
}

std::vector<Silk*> SilkWeaver::ExtraSilksOf(const engine::Transform& target) const {
    std::vector<Silk*> out;
    if (auto entry = FindEntry(extraSilkPartDictionary, &target.Owner()); entry != extraSilkPartDictionary.end())
        for (const auto& silk : entry->silks)
            if (Silk* s = silk.Get()) out.push_back(s);
    return out;
}

Silk* SilkWeaver::CargoSilkOf(const engine::Transform& cover) const {
    auto entry = FindEntry(cargoSilkDictionary, &cover.Owner());
    return entry == cargoSilkDictionary.end() ? nullptr : entry->silk.Get();
}

// --- pools ---------------------------------------------------------------------------------------------------

Pool& SilkWeaver::PoolOf(bool isExtraSilk, bool isCargoSilk) {
    // The extra flag wins when both are set. TemplateOf tests in the same order, so a thread is
    // created from the template that belongs to its pool.
    if (isExtraSilk) return availablextraSilkPool;
    if (isCargoSilk) return availableCargoSilkPool;
    return availableSilkPool;
}

const std::string& SilkWeaver::TemplateOf(bool isExtraSilk, bool isCargoSilk) const {
    if (isExtraSilk) return ExtraSilkPrefab;
    if (isCargoSilk) return CargoSilkPrefab;
    return SilkPrefab;
}

void SilkWeaver::RecycleSilk(engine::SceneObject* silk, bool isExtraSilk, bool isCargoSilk) {
    if (!silk) return;
    Pool& pool = PoolOf(isExtraSilk, isCargoSilk);
    // This makes repeated calls harmless, which callers rely on when a thread can be reached by
    // more than one path. The map entry is not touched here and remains the caller's task.
    if (!pool.Contains(silk) || pool.IsFree(silk)) return;  // not a thread of this kind, or already idle
    pool.BackToPool(silk);
    silk->SetActive(false);
    ThreadsMoved();
}

void SilkWeaver::RecycleCargoCover(engine::SceneObject* cover) {
    if (!availableCargoCoverPool.Contains(cover) || availableCargoCoverPool.IsFree(cover)) return;
    availableCargoCoverPool.BackToPool(cover);
    // Idle cocoons are gathered under the container when there is one; SetUpCover detaches them
    // again.
    if (engine::SceneObject* container = coverPoolContainer.Get()) cover->GetTransform().SetParent(&container->GetTransform());
    cover->SetActive(false);
}

Silk* SilkWeaver::RequestSilk(engine::Transform& target, int resolution, float growCoef, SilkWeaver& controller,
                              engine::Transform& endPos, bool isExtraSilk, bool isCargoSilk) {
    engine::SceneObject* spinnerObject = controller.silkSpawner.Get();
    // Without a spinneret the thread starts at the controller's own node.
    engine::Transform& spinneret = spinnerObject ? spinnerObject->GetTransform() : controller.GetTransform();
    const std::string& name = TemplateOf(isExtraSilk, isCargoSilk);
    engine::SceneObject* object =
        PoolOf(isExtraSilk, isCargoSilk).GetFromPool([this, &name, &spinneret]() -> engine::SceneObject* {
            engine::TemplateRegistry& templates = engine::Engine::Current().Templates();
            // An unknown template costs only the drawing: the error is logged, null is returned
            // and no map entry is made.
            if (name.empty() || !templates.Has(name)) {
                engine::Log::Error(name_ + ": no thread template named \"" + name + "\"; no thread is drawn.");
                return nullptr;
            }
            return templates.Instantiate(name, spinneret.Position(), engine::Quaternion::Identity());
        });
    if (!object) return nullptr;
    object->SetActive(true);
    Silk* silk = object->GetComponent<Silk>();
    if (!silk) {
        engine::Log::Error(name_ + ": the thread " + object->Path() + " has no Silk component.");
        object->SetActive(false);
        return nullptr;
    }
    silk->Initialize(resolution, growCoef, &spinneret, &endPos, isExtraSilk, isCargoSilk);

    engine::SceneObject* key = &target.Owner();
    if (isExtraSilk) {
        auto entry = FindEntry(extraSilkPartDictionary, key);
        if (entry == extraSilkPartDictionary.end()) {
            // The first extra thread creates the target's entry, and later ones join it.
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
            // The pool may hand out the very thread the entry still names. Recycling it then would
            // switch off the thread that has just been started.
            if (previous != object) RecycleSilk(previous, false, isCargoSilk);
        } else {
            map.push_back({key, silk});
        }
    }
    // The thread becomes a child of the spinneret with its world placement kept, so it travels
    // along with the spider.
    object->GetTransform().SetParent(&spinneret, true);
    ThreadsMoved();
    return silk;
}

int SilkWeaver::DeployedCount(bool isExtraSilk, bool isCargoSilk) {
    const Pool& pool = PoolOf(isExtraSilk, isCargoSilk);
    // Threads in use are those the pool knows minus the idle ones: eight objects with three free
    // make five.
    return static_cast<int>(pool.Objects().size() - pool.FreeCount());
}

}  // namespace gameplay
