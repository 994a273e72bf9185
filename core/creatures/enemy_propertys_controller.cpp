/*
 * Fills a creature's loot slots and health bar, and pays out its drops when it dies.
 * SetUpResources stores the drops that the later refresh and both payouts read, while the
 * experience waits in xpGiven until EnnemyCatched scales it in place and branches on the catcher's
 * tag. The loot panel and the player's payout both go through ResourceReward, so the amount shown
 * and the amount paid agree as long as the power-up and the card stay the same. Absent widgets are
 * skipped.
 */
#include "core/creatures/enemy_propertys_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/design/display_values.h"
#include "core/flow/game_manager.h"
#include "core/economy/level_manager.h"
#include "core/economy/resources_manager.h"
#include "core/flow/interface_feedback.h"
#include "core/player/catch_range.h"
#include "core/creatures/floating_text.h"
#include "core/props/one_shot_effect.h"
#include "core/world/layers.h"
#include "core/bots/mini_bot_catch_range.h"
#include "core/bots/mini_bot_properties.h"
#include "core/bots/mini_bot_silk_controller.h"
#include "core/player/player_states.h"
#include "core/player/silk_controller.h"
#include "core/player/stock_manager.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "core/ads/ads_manager.h"

namespace gameplay {

namespace {

// The value is printed as it stands, not divided by a maximum, so 99.6 reads "100%" and callers
// must pass health already on a percent scale.
std::string Percent(float value) {
    return std::to_string(engine::mathf::RoundToInt(value)) + "%";
}

// The whole part of a power-up factor.
int64_t WholeFactor(float factor) { return static_cast<int64_t>(std::trunc(factor)); }

// value × (1 + percent / 100), truncated toward zero, when the card's percent is set; else value.
int64_t ApplyCard(int64_t value, std::string_view cardKey) {
    const int32_t card = engine::Preferences::Current().GetInt(cardKey, 0);
    if (card == 0) return value;
    // With a card of 25, a value of 7 becomes 1.25 × 7 = 8.75 and is cut to 8. The work is done in
    // double so that the fraction survives until this cut.
    return static_cast<int64_t>(std::trunc((1.0 + card / 100.0) * static_cast<double>(value)));
}

bool Lists(const std::vector<engine::Ref<engine::SceneObject>>& targets, const engine::SceneObject* object) {
    return std::any_of(targets.begin(), targets.end(), [object](const auto& t) { return t.Get() == object; });
}

// A component on the object itself wins over one on a child; the result is null when neither
// exists, so callers check it.
template <typename T>
T* FindOn(engine::SceneObject& object) {
    if (T* own = object.GetComponent<T>()) return own;
    return object.GetComponentInChildren<T>();
}

}  // namespace

void EnemyPropertysController::InitHealthSlider(float maxValue) {
    if (engine::Slider* slider = healthSlider.Get()) {
        slider->SetMaxValue(maxValue);
        slider->SetValue(maxValue);
    }
    if (engine::Text* text = healthText.Get()) text->SetText(Percent(maxValue));
}

void EnemyPropertysController::SetCurrentHealth(float value) {
    if (engine::Slider* slider = healthSlider.Get()) slider->SetValue(value);
    if (engine::Text* text = healthText.Get()) text->SetText(Percent(value));
}

void EnemyPropertysController::SetUpResources(const std::vector<eEnnemy::ResourceProperty>& resourceProperties) {
    resourcesProperty = resourceProperties;
    if (resourcesProperty.size() > ResourcesUI.size())
        engine::Log::Error("EnemyPropertysController on " + Owner()->Path() + " has " +
                           std::to_string(ResourcesUI.size()) + " loot slots for " +
                           std::to_string(resourcesProperty.size()) +
                           " drops; the drops without a slot are not shown. Give the creature a slot per drop.");
    // Drops and slots are paired by index, so the loops stop at the shorter list: three drops and
    // two slots give 2.
    const size_t shown = std::min(resourcesProperty.size(), ResourcesUI.size());
    // These slots are hidden first because the next loop skips Xp drops; without this, such a slot
    // could still show the loot of an earlier setup.
    for (size_t i = 0; i < shown; ++i)
        if (engine::SceneObject* slot = ResourcesUI[i].Get()) slot->SetActive(false);
    ResourcesManager* resources = ResourcesManager::InstanceOrNull();
    for (size_t i = 0; i < shown; ++i) {
        engine::SceneObject* slot = ResourcesUI[i].Get();
        const eEnnemy::ResourceProperty& drop = resourcesProperty[i];
        // An Xp drop leaves its slot hidden and the later drops do not move up: with Xp first, the
        // second drop still uses the second slot.
        if (!slot || drop.resourcesType == ResourceType::Xp) continue;
        slot->SetActive(true);
        if (engine::Image* icon = SlotIcon(*slot); icon && resources) icon->SetSprite(resources->GetIcon(drop.resourcesType));
        // This is the record's plain amount; ShowUi replaces it with the scaled one each time the
        // canvas is shown.
        if (engine::Text* text = SlotText(*slot)) text->SetText(ConvertValue(drop.amount, "F2", "F0"));
    }
}

void EnemyPropertysController::UpdateResourceUI() {
    const size_t shown = std::min(resourcesProperty.size(), ResourcesUI.size());
    for (size_t i = 0; i < shown; ++i) {
        engine::SceneObject* slot = ResourcesUI[i].Get();
        const eEnnemy::ResourceProperty& drop = resourcesProperty[i];
        if (!slot || drop.resourcesType == ResourceType::Xp) continue;
        if (engine::Text* text = SlotText(*slot))
            text->SetText(ConvertValue(static_cast<double>(ResourceReward(drop.amount)), "F2", "F0"));
    }
}

// The power-up is applied before the card: an amount of 10 with a factor of 2.5 and a card of 25
// gives 10 × 2 = 20, then 25.
int64_t EnemyPropertysController::ResourceReward(int64_t amount) {
    return ApplyCard(amount * WholeFactor(AdsManager::PowerUps().powerUpRessources), kResourcesCardKey);
}

// Relies on the child order of the slot template. A slot without children, or whose first child
// has no image, gives null and the caller leaves the icon alone.
engine::Image* EnemyPropertysController::SlotIcon(engine::SceneObject& slot) {
    engine::Transform* child = slot.GetTransform().ChildCount() > 0 ? slot.GetTransform().GetChild(0) : nullptr;
    return child ? child->Owner().GetComponent<engine::Image>() : nullptr;
}

engine::Text* EnemyPropertysController::SlotText(engine::SceneObject& slot) {
    engine::Transform* child = slot.GetTransform().ChildCount() > 1 ? slot.GetTransform().GetChild(1) : nullptr;
    return child ? child->Owner().GetComponent<engine::Text>() : nullptr;
}

// Call it once per SetUpXP: the scaled experience overwrites xpGiven, so a second call would scale
// it again. The scaling must also come before RewardPlayer, which pays out xpGiven.
void EnemyPropertysController::EnnemyCatched(engine::SceneObject* Attacker, bool isRolling) {
    const engine::Vector3 position = GetTransform().Position();
    FloatingText* floating = nullptr;
    if (engine::SceneObject* fx = OneShotEffect::Spawn(xpFx, position)) floating = FindOn<FloatingText>(*fx);

    int64_t xp = static_cast<int64_t>(xpGiven) * WholeFactor(AdsManager::PowerUps().powerUpXp);
    if (engine::Preferences::Current().GetInt(kXpCardKey, 0) != 0) {
        xp = ApplyCard(xp, kXpCardKey);
        engine::Log::Info("catchingSpeed2:" + std::to_string(xp));
    }
    // The product is computed in 64 bits and limited to the int32_t range here, so a large factor
    // saturates instead of wrapping.
    xpGiven = static_cast<int32_t>(std::clamp<int64_t>(xp, std::numeric_limits<int32_t>::min(),
                                                       std::numeric_limits<int32_t>::max()));
    if (floating) floating->SetXp(std::to_string(xpGiven));

    // Without a catcher the floating text still appears and xpGiven is still scaled, but nobody is
    // paid.
    if (!Attacker) return;
    if (Attacker->CompareTag(Tags::Player)) {
        InterfaceFeedback::Current().Vibrate(engine::HapticPreset::MediumImpact);
        InterfaceFeedback::Current().PlaySound(eSounds::CatchSound);
        RewardPlayer(*Attacker, isRolling);
    }
    if (Attacker->CompareTag(Tags::MiniBot)) RewardMiniBot(*Attacker);
}

void EnemyPropertysController::RewardPlayer(engine::SceneObject& attacker, bool isRolling) {
    const float cargoWeight = enemyProperty ? static_cast<float>(enemyProperty->cargoWeight) : 0.0f;
    PlayerStates* player = FindOn<PlayerStates>(attacker);
    // Falls back to the global player when the attacking object carries no PlayerStates itself or
    // on a child.
    if (!player) player = PlayerStates::Instance();
    const engine::Vector3 position = GetTransform().Position();
    // A creature whose drops are all Xp, or that has none, pays nothing in this loop. With two
    // paying drops and xpGiven at 30, the player gains 60 experience and twice the cargo weight.
    for (const eEnnemy::ResourceProperty& drop : resourcesProperty) {
        if (drop.resourcesType == ResourceType::Xp) continue;
        if (AdsManager* ads = AdsManager::InstanceOrNull()) {
            ads->SpawnPowerUp(position, isRolling);
            if (GameManager* game = GameManager::InstanceOrNull()) ++game->enemiesKilledBetweenSafeZone;
        }
        if (player) player->AddCargo(cargoWeight);
        if (StockManager* stock = StockManager::Instance()) stock->AddToStock(drop.resourcesType, ResourceReward(drop.amount));
        if (LevelManager* levels = LevelManager::Instance()) levels->IncreaseXP(xpGiven);
    }
    CatchRange* range = FindOn<CatchRange>(attacker);
    // The silk is told to finish only if this creature is still among the catch range's targets;
    // this check does not depend on whether any drop was paid.
    if (range && Lists(range->targets, Owner()))
        if (SilkController* silk = FindOn<SilkController>(attacker)) silk->FinishCovering(GetTransform());
}

void EnemyPropertysController::RewardMiniBot(engine::SceneObject& bot) {
    const float cargoWeight = enemyProperty ? static_cast<float>(enemyProperty->cargoWeight) : 0.0f;
    // There is no global fallback as there is for the player: a bot without properties receives
    // nothing, yet its silk can still finish covering below.
    MiniBotProperties* properties = FindOn<MiniBotProperties>(bot);
    for (const eEnnemy::ResourceProperty& drop : resourcesProperty) {
        if (drop.resourcesType == ResourceType::Xp) continue;
        if (properties) {
            properties->AddToStock(drop.resourcesType, drop.amount);
            properties->AddCargo(cargoWeight);
        }
        engine::Log::Info("AddCargo");
    }
    MiniBotCatchRange* range = FindOn<MiniBotCatchRange>(bot);
    if (range && Lists(range->targets, Owner()))
        if (auto* silk = FindOn<MiniBotSilkController>(bot)) silk->FinishCovering(GetTransform());
}

void EnemyPropertysController::ShowUI(bool show) {
    if (show)
        Invoke([this] { ShowUi(); }, 0.0f, "ShowUi");
    else
        Invoke([this] { HideUi(); }, 0.0f, "HideUi");
}

// The amounts are rewritten at each showing because the power-up or the card may have changed
// since the slots were filled.
void EnemyPropertysController::ShowUi() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(1.0f);
    UpdateResourceUI();
}

// Only the opacity changes; the canvas object stays active, so its texts and slider can still be
// updated while hidden.
void EnemyPropertysController::HideUi() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(0.0f);
}

// The result is also null when the group's object has no parent, so callers must check it.
engine::SceneObject* EnemyPropertysController::CanvasObject() const {
    engine::CanvasGroup* group = canvasGroup.Get();
    return group ? group->Owner()->Parent() : nullptr;
}

}  // namespace gameplay
