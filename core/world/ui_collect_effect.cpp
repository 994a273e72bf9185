/*
 * Moves carried amounts into the wallet and animates the hand-over. GainAllStockAnimated settles
 * each currency first, through TakeFromStock and then Pay, and only then calls LaunchIcon, so the
 * payment never depends on the animation. A Flight record in flights_ tracks each icon:
 * LerpRectPosition moves it, and its completion calls Arrive, which removes the record and has
 * Land destroy the objects. OnDisable lands whatever is still recorded when the object goes
 * inactive.
 */
#include "core/world/ui_collect_effect.h"

#include <algorithm>

#include "core/economy/resources_manager.h"
#include "core/bots/mini_bot_properties.h"
#include "core/flow/interface_feedback.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/math/vector3.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "core/quests/quest_manager.h"

namespace gameplay {

void UICollectEffect::OnStart() {
    // LaunchIcon copes with both staying null: without a container the icon is not repositioned,
    // and without a counter or button it moves only in its burst, then lands once its flight time
    // is over.
    InterfaceFeedback::Current().AimDeliveryIcons(container, frangmentButton);
}

// The list is taken by value because TakeFromStock changes the owner's stock while the loop runs;
// a caller can pass the stock's own list without disturbing the iteration.
void UICollectEffect::GainAllStockAnimated(std::vector<StockManager::StockResource> stockResources,
                                           StockREsourceSOwner stockOwner) {
    for (const StockManager::StockResource& entry : stockResources) {
        if (entry.type == ResourceType::Xp) break;
        // The stagger restarts for each currency, so several currencies fly side by side instead
        // of queueing.
        totalDelay = 0;
        const int64_t m = TakeFromStock(entry.type, engine::mathf::RoundToInt(entry.stockAmount), stockOwner);
        if (m <= 0) continue;  // nothing left to deliver (already delivered, or never carried)
        // One icon per unit up to the cap: 4 units launch 4 icons, 250 units launch 6.
        int64_t n = std::min(m, kMaxIcons);
        if (n < 2) n = 1;

        Pay(entry.type, m, stockOwner);
        QuestManager::Instance()->UpdateQuest(QuestsTypes::CollectResources, m, {.resourceType = entry.type});
        for (int64_t i = 0; i < n; ++i) LaunchIcon(entry);
    }
}

void UICollectEffect::Pay(ResourceType type, int64_t amount, StockREsourceSOwner owner) {
    ResourcesManager* resources = ResourcesManager::InstanceOrNull();
    if (!resources) return;
    // Added before the log line is built, so that the line reports the new total.
    resources->AddResources(type, static_cast<double>(amount));
    const std::string by = owner == StockREsourceSOwner::IsBot ? " by " + Owner()->Name() : std::string{};
    engine::Log::Info("Delivery paid" + by + ": " + std::string(EnumName(type)) + " +" + std::to_string(amount) +
                      " (" + resources->WalletEntry(type) + ")");
}

int64_t UICollectEffect::TakeFromStock(ResourceType type, int64_t amount, StockREsourceSOwner owner) {
    if (amount <= 0) return 0;
    if (owner == StockREsourceSOwner::IsBot) {
        MiniBotProperties* bot = GetComponent<MiniBotProperties>();
        if (!bot) {
            engine::Log::Error("UICollectEffect on " + Owner()->Path() +
                               " delivers a mini-bot's stock but has no MiniBotProperties on its object; nothing "
                               "is delivered.");
            return 0;
        }
        // Only whole units are taken, and never more than requested: with 5 requested and 3.4
        // available, 3 leave the stock. A negative stock counts as 0.
        const int64_t taken = std::min(amount, engine::mathf::RoundToInt(std::max(bot->StockAvailable(type), 0.0)));
        if (taken > 0) bot->RemoveFromStock(type, taken);
        return taken;
    }
    StockManager* stock = StockManager::Instance();
    if (!stock) return 0;
    const int64_t taken = std::min(amount, engine::mathf::RoundToInt(std::max(stock->StockAvailable(type), 0.0)));
    // The look-up above may have created an empty entry; the removal's refresh clears it either way.
    stock->RemoveFromStock(type, std::max<int64_t>(taken, 0));
    return std::max<int64_t>(taken, 0);
}

void UICollectEffect::LaunchIcon(const StockManager::StockResource& entry) {
    engine::RectTransform* area = container.Get();
    engine::SceneObject* icon =
        engine::Engine::Current().Templates().Instantiate(imagePrefab, area ? &area->GetTransform() : nullptr);
    engine::Random& random = engine::Random::Default();
    Flight flight{nextFlightId_++, {}, {}};
    if (!icon) return;  // nothing to fly
    flight.icon = icon;
    if (area) icon->GetTransform().SetParent(&area->GetTransform(), false);
    if (engine::Image* image = icon->GetComponent<engine::Image>()) {
        std::string sprite;
        // The sprite of the currency's HUD slot wins; the wallet's icon is the fallback.
        if (engine::Image* slotIcon = entry.stockResourceUI.resourceIcon.Get()) sprite = slotIcon->Sprite();
        if (sprite.empty())
            if (ResourcesManager* resources = ResourcesManager::InstanceOrNull()) sprite = resources->GetIcon(entry.type);
        image->SetSprite(sprite);
    }
    if (area) icon->GetTransform().SetPosition(area->GetTransform().Position());
    icon->GetTransform().SetRotation(engine::Quaternion::Euler({0, 0, random.Range(0.0f, 360.0f)}));

    // LerpRectPosition needs a rectangle to follow, so the random burst point gets an object of
    // its own. The Flight keeps it so that Land can destroy it together with the icon.
    engine::SceneObject* burstTarget = engine::SceneObject::Create(std::string(kBurstTargetName),
                                                                   area ? area->Owner() : nullptr);
    auto* burstRect = burstTarget->AddComponent<engine::RectTransform>();
    const float dx = random.Range(minRange, maxRange);
    const float dy = random.Range(minRange, maxRange);
    burstTarget->GetTransform().SetPosition(icon->GetTransform().Position() + engine::Vector3(dx, dy, 0));
    flight.burstTarget = burstTarget;
    // Raised before it is used: with the default step the first icon of a currency waits 0.05 s
    // and the sixth 0.30 s.
    totalDelay += DelayBetweenInstances;

    engine::RectTransform* iconRect = icon->GetComponent<engine::RectTransform>();
    if (!iconRect) iconRect = icon->AddComponent<engine::RectTransform>();
    engine::RectTransform* counter = nullptr;
    if (ResourcesManager* resources = ResourcesManager::InstanceOrNull())
        counter = resources->GetAssociatedTextObject(entry.type);
    if (!counter) counter = frangmentButton.Get();

    // The completion callback holds the id, not a pointer or index into flights_, because
    // push_back and erase can move the records.
    const uint64_t id = flight.id;
    flights_.push_back(flight);
    // A hidden counter (a sequence hides it) runs no routine: the icon lands at once.
    if (!Owner()->ActiveInHierarchy()) {
        Arrive(id);
        return;
    }
    // The burst gets no completion callback; only the flight to the counter ends the Flight.
    StartRoutine(LerpRectPosition(iconRect, burstRect, kBurstSeconds, 0.0f, {}));
    StartRoutine(LerpRectPosition(iconRect, counter, lerpDuration, totalDelay, [this, id] { Arrive(id); }));
}

engine::Routine UICollectEffect::LerpRectPosition(engine::Ref<engine::RectTransform> startPos,
                                                  engine::Ref<engine::RectTransform> Endpos, float duration,
                                                  float delay, std::function<void()> onLerpComplete) {
    co_await engine::WaitForSeconds(delay);
    engine::RectTransform* moving = startPos.Get();
    // Read after the delay, so the move starts from wherever the burst has brought the icon by
    // then.
    const engine::Vector3 from = moving ? moving->GetTransform().Position() : engine::Vector3(0, 0, 0);
    float elapsed = 0;
    while (elapsed < duration) {
        // Both ends are looked up again after every wait, since either object may have been
        // destroyed in between.
        moving = startPos.Get();
        engine::RectTransform* target = Endpos.Get();
        if (moving && target)
            moving->GetTransform().SetPosition(
                engine::Vector3::Lerp(from, target->GetTransform().Position(), engine::mathf::Clamp01(elapsed / duration)));
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
    moving = startPos.Get();
    // The loop stops short of the end: 0.2 s at 0.1 s per frame gives the fractions 0 and 0.5, and
    // this step puts the icon exactly on the target. A zero duration comes straight here.
    if (engine::RectTransform* target = Endpos.Get(); moving && target)
        moving->GetTransform().SetPosition(target->GetTransform().Position());
    // Runs even when an end has vanished, so the flight's record is still removed.
    if (onLerpComplete) onLerpComplete();
}

void UICollectEffect::Arrive(uint64_t id) {
    auto it = std::find_if(flights_.begin(), flights_.end(), [id](const Flight& f) { return f.id == id; });
    // Not found means that OnDisable has already landed this flight.
    if (it == flights_.end()) return;
    // Copied because erase invalidates the iterator.
    const Flight flight = *it;
    flights_.erase(it);
    Land(flight);
}

void UICollectEffect::Land(const Flight& flight) {
    if (engine::SceneObject* icon = flight.icon.Get()) engine::SceneObject::Destroy(icon);
    if (engine::SceneObject* target = flight.burstTarget.Get()) engine::SceneObject::Destroy(target);
}

void UICollectEffect::OnDisable() {
    // Routines end with the object: the icons they flew would stay where they are.
    if (Owner()->ActiveInHierarchy() && !Owner()->IsDestroyed()) return;
    std::vector<Flight> pending;
    // The list is emptied before anything is destroyed, so an Arrive or a second OnDisable during
    // the loop finds no flight to land twice.
    pending.swap(flights_);
    for (const Flight& flight : pending) Land(flight);
}

}  // namespace gameplay
