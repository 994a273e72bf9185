/*
 * Keeps the player's health and cargo, derives their maxima and the heal rate from upgrades, and
 * runs the course from damage through death to respawn and pack offers. LoadStatesData fills the
 * values at start and again when one of the upgrades behind them changes level; damage, healing
 * and cargo calls then change the current amounts and redraw the bars. A fatal hit sets `dead` and
 * starts DeathRoutine, which waits for the death sequence, moves the player to the respawn point,
 * refills health and hands over to OnDeathActions. That step counts deaths in the preferences and
 * may force an offer through ShowIAPPack.
 */
#include "core/player/player_states.h"

#include <array>
#include <cmath>
#include <limits>

#include "core/design/bm_data.h"
#include "core/design/game_data.h"
#include "core/design/upgrade_level_subscription.h"
#include "core/flow/game_manager.h"
#include "core/design/player_data.h"
#include "core/flow/interface_feedback.h"
#include "core/player/catch_range.h"
#include "core/creatures/floating_text.h"
#include "core/player/new_spider_controller.h"
#include "core/player/silk_controller.h"
#include "core/player/stock_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/haptics.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/joystick.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/render/particle_system.h"
#include "engine/storage/preferences.h"
#include "engine/text/number_format.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "library/behaviour_extensions.h"
#include "core/sequences/camera_manager.h"
#include "core/shop/iap_manager.h"
#include "core/sequences/sequence_manager.h"

namespace gameplay {

namespace {

constexpr std::string_view kFirstDeathKey = "firstDeath";
constexpr std::string_view kDeathNumberKey = "deathNumber";
constexpr std::string_view kPackShowKeyPrefix = "Pack_Show";
// The order in which packs are presented for the first time, and the pool for the random pick once
// all three have been shown.
constexpr std::array<IAPManager::IAP_Type, 3> kPackOrder = {
    IAPManager::IAP_Type::starterPack, IAPManager::IAP_Type::limitedPack, IAPManager::IAP_Type::premiumOffer};

// The whole part, toward zero, as the bars show it.
std::string WholePart(float value) {
    // Truncation has already made the number whole, so floor and ceil only convert it to an
    // integer. Health of 0.5, possible with a fractional heal rate, shows as 0 although the player
    // is still alive, because death is tested on the unrounded value.
    const double truncated = std::trunc(static_cast<double>(value));
    return std::to_string(truncated >= 0 ? engine::mathf::FloorToInt(truncated) : engine::mathf::CeilToInt(truncated));
}

// Exact halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
float RoundHalfToEven(float value) { return static_cast<float>(engine::mathf::RoundHalfToEven(value)); }

// An upgrade's current value; false (with a logged error) when the design data lacks the upgrade or its value is
// not a finite number.
template <typename Property, typename ValueOf>
bool ReadUpgrade(const std::shared_ptr<Property>& property, std::string_view name, ValueOf valueOf, float& out) {
    // This test must come first because valueOf dereferences the property. `out` is written only
    // on success, so a caller's variable keeps its value after a failure.
    if (!property) {
        engine::Log::Error("PlayerStates: the upgrade " + std::string(name) + " is missing; keeping the previous values.");
        return false;
    }
    const float value = valueOf(*property);
    if (!std::isfinite(value)) {
        engine::Log::Error("PlayerStates: the upgrade " + std::string(name) +
                           " has no finite value; keeping the previous values.");
        return false;
    }
    out = value;
    return true;
}

void PresentPack(IAPManager::IAP_Type pack) {
    // The remaining time is stored per pack under its enum name plus "TimeLeft"; a pack without a
    // stored time is set up with 0.
    const std::string timeKey = std::string(EnumName(pack)) + "TimeLeft";
    if (IAPManager* shop = IAPManager::InstanceOrNull())  // the shop is optional
        shop->SetupPackOffer(pack, engine::Preferences::Current().GetFloat(timeKey, 0.0f));
    InterfaceFeedback::Current().ShowPackOffer(pack);
}

}  // namespace

// --- life cycle ----------------------------------------------------------------------------------------------

void PlayerStates::OnWake() {
    studio::UniqueInstance<PlayerStates>::Register(*this);
    upgradeLevels_ = SubscribeToUpgradeLevels(*this, &PlayerStates::OnUpgradeLevelChanged);
}

void PlayerStates::OnUpgradeLevelChanged(const UpgradeProperty& changed) {
    GameManager* game = GameManager::InstanceOrNull();
    if (!game) return;
    const auto playerData = game->GetPlayerData();
    const auto bmData = game->GetBMData();
    if (!playerData || !bmData) return;
    const PlayerUpgradeData& player = playerData->playerData;
    const BMUpgradeData& market = bmData->bmUpgradeData;
    // These are the five upgrades LoadStatesData reads, and the two lists must stay in step: an
    // upgrade read there but absent here would not take effect until some later reload. The check
    // below is separate, so one change may trigger both.
    if (SharesLevelWithAny(changed, {player.cargoCapacity.get(), player.maxHealth.get(), market.stomach.get(),
                                     market.hullUp.get(), market.hullRegen.get()}))
        LoadStatesData();
    if (SharesLevelWithAny(changed, {market.hullArmor.get(), market.slowSilk.get(), market.xpBonus.get()}))
        onEnemyChange.Raise();
}

void PlayerStates::OnStart() {
    if (GameManager* game = GameManager::Instance()) {
        // The camera holder and the player are put on the same respawn point, so the holder does
        // not begin at its place in the scene.
        const engine::Vector3 respawn = game->GetRespawnPosition();
        if (!CameraManager::IsInstanceNull())
            if (auto* holder = CameraManager::Instance()->m_Holder.Get()) holder->GetTransform().SetPosition(respawn);
        GetTransform().SetPosition(respawn);
    }
    LoadStatesData();
}

void PlayerStates::OnFrame() {
    const float dt = engine::Time::DeltaTime();
    // Advanced before the early return below, so the wait between timed offers also runs for a
    // player without regeneration.
    packTimer += dt;
    if (!canHealOutside) return;
    timer += dt;
    // The inequality is enough because Heal clamps to exactly maxHealth. The timer keeps running
    // at full health, so if a second has already passed, the first heal after a hit comes on the
    // next frame. Resetting to 0 drops the surplus, which keeps these heals at least one second
    // apart.
    if (timer >= 1.0f && currentHealth != maxHealth) {
        Heal(healRate);
        timer = 0;
    }
}

// --- values --------------------------------------------------------------------------------------------------

void PlayerStates::LoadStatesData() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    const auto playerData = game->GetPlayerData();
    const auto bmData = game->GetBMData();
    if (!playerData || !bmData) {
        engine::Log::Error("PlayerStates: the player or black-market data is missing; keeping the previous values.");
        return;
    }
    const auto playerValue = [](const UpgradeProperty& p) { return p.currentValue(); };
    const auto bmValue = [&bmData](const BMUpgradeProperty& p) { return bmData->GetCurrentValue(p); };
    const PlayerUpgradeData& player = playerData->playerData;
    const BMUpgradeData& market = bmData->bmUpgradeData;

    // All five values are read into locals before any member is touched. If one read fails, the
    // function returns with the old set whole instead of a mix of old and new values.
    float health = 0, cargo = 0, regen = 0, hullUp = 0, stomach = 0;
    if (!ReadUpgrade(player.maxHealth, "maxHealth", playerValue, health) ||
        !ReadUpgrade(player.cargoCapacity, "cargoCapacity", playerValue, cargo) ||
        !ReadUpgrade(market.hullRegen, "hullRegen", bmValue, regen) ||
        !ReadUpgrade(market.hullUp, "hullUp", bmValue, hullUp) ||
        !ReadUpgrade(market.stomach, "stomach", bmValue, stomach))
        return;

    canHealOutside = regen > 0;
    // hullUp is a percentage while stomach is a flat addition. Health 50 with hullUp 25 gives
    // 62.5, which rounds to 62; cargo 20 with stomach 5 gives 25. A bonus of zero or less is
    // ignored.
    maxHealth = RoundHalfToEven(hullUp > 0 ? health * (1.0f + hullUp / 100.0f) : health);
    maxCargo = RoundHalfToEven(stomach > 0 ? cargo + stomach : cargo);
    healRate = regen > 0 ? regen : 0.0f;
    engine::Log::Info("Rate " + engine::NumberFormat::Format(healRate));
    // Any reload refills health, including one caused by a cargo upgrade, whereas the cargo
    // carried is left as it is.
    currentHealth = maxHealth;
    UpdateHealthBar();
    UpdateCargoBar();
    // Adding nothing changes no amount but runs the full check against the new capacity, so the
    // fill image switches to the normal or the full sprite as needed.
    AddCargo(0);
}

void PlayerStates::UpdateHealthBar() {
    if (auto* slider = healthSlider.Get()) {
        // The maximum is set before the value so that the value is applied against the new range.
        slider->SetMaxValue(maxHealth);
        slider->SetValue(currentHealth);
    }
    if (auto* text = currentHealthText.Get()) text->SetText("HP (" + WholePart(currentHealth) + "/" + WholePart(maxHealth) + ")");
}

void PlayerStates::UpdateCargoBar() {
    if (auto* slider = cargoSlider.Get()) {
        slider->SetMaxValue(maxCargo);
        slider->SetValue(currentCargo);
    }
    if (auto* text = currentCargoText.Get())
        text->SetText("CARGO (" + WholePart(currentCargo) + "/" + WholePart(maxCargo) + ")");
}

void PlayerStates::AddCargo(float amount) {
    if (currentCargo < maxCargo) {
        // What does not fit is dropped without telling the caller: with 18 of 20 carried, adding 5
        // gives 20 and the other 3 are lost.
        currentCargo = std::min(currentCargo + amount, maxCargo);
        UpdateCargoBar();
        if (auto* fill = cargoFillImage.Get()) fill->SetSprite(cargoFillNormal);
    }
    // Tested again after the addition, not as an else branch, so the call that fills the hold also
    // shows the full sprite and the toast. Calls made while already full change no amount but
    // repeat the toast.
    if (currentCargo >= maxCargo) {
        if (auto* fill = cargoFillImage.Get()) fill->SetSprite(cargoFillMax);
        InterfaceFeedback::Current().ShowToast(Toast::NoSpace);
    }
}

void PlayerStates::RemoveCargo(float amount) {
    // Removing more than is carried stops at 0, so the load does not go negative here.
    currentCargo = std::max(currentCargo - amount, 0.0f);
    UpdateCargoBar();
    if (auto* fill = cargoFillImage.Get()) fill->SetSprite(cargoFillNormal);
}

void PlayerStates::DropCargo() {
    currentCargo = 0;
    UpdateCargoBar();
}

// --- health --------------------------------------------------------------------------------------------------

void PlayerStates::SpawnFloatingText(const std::string& templateName, const std::string& text, float radius) {
    // An empty template name means that no text is wanted, so it is not logged as an error, unlike
    // a name the registry does not know.
    if (templateName.empty()) return;
    engine::TemplateRegistry& templates = engine::Engine::Current().Templates();
    if (!templates.Has(templateName)) {
        engine::Log::Error("PlayerStates: no template named " + templateName + " for the floating text.");
        return;
    }
    // A random point within `radius` of the player spreads texts that appear in quick succession.
    const engine::Vector3 at = GetTransform().Position() + engine::Random::Default().InsideUnitSphere() * radius;
    engine::SceneObject* created = templates.Instantiate(templateName, at, engine::Quaternion::Identity());
    if (!created) return;
    if (auto* floating = created->GetComponentInChildren<FloatingText>()) floating->SetDamage(text);
}

void PlayerStates::TakeDamage(float damage) {
    // While dead or protected, a hit only redraws the bar; no text, animation or effect is played.
    if (dead || !canTakeDamage) {
        UpdateHealthBar();
        return;
    }
    // Damage is rounded before use, so the number shown is the amount subtracted. A hit of 0.4
    // becomes 0: it takes no health but still plays the effects.
    const float amount = RoundHalfToEven(damage);
    if (auto* vignette = damageVignetteAnim.Get()) vignette->Play("Hit");
    SpawnFloatingText(floatingTextPrefabRemove, engine::NumberFormat::Format(amount), 1.0f);
    currentHealth -= amount;
    if (auto* bar = healthBarAnim.Get()) bar->Play("Hit");
    if (auto* vignette = damageVignetteAnim.Get()) vignette->Play("Hit");
    if (auto* effect = damageEffect.Get()) effect->Play();
    if (currentHealth <= 0) {
        // Set before the routine starts, so further hits are turned away at the top and cannot
        // start a second death.
        dead = true;
        currentHealth = 0;
        StartRoutine(DeathRoutine());
    }
    UpdateHealthBar();
}

void PlayerStates::Heal(float amount) {
    if (auto* bar = healthBarAnim.Get()) bar->Play("Heal");
    currentHealth += amount;
    SpawnFloatingText(floatingTextPrefabAdd, engine::NumberFormat::Format(amount, "F2"), 2.0f);
    // Clamping comes after the text is spawned, so the text shows the full amount even when less
    // was missing. OnFrame relies on this clamp to see that health is full.
    if (currentHealth > maxHealth) currentHealth = maxHealth;
    UpdateHealthBar();
}

void PlayerStates::ApplyPassiveDamage(float duration, float interval, int32_t amount) {
    // A new effect replaces the running one instead of stacking with it. The flag is cleared by
    // hand because a stopped routine does not reach its own last line. This happens before the
    // arguments are checked, so a refused call also ends the old effect.
    StopRoutine(passiveDamage_);
    passiveDamage_ = {};
    isApplyingPassiveDamage = false;
    // With an interval of 0 the routine's elapsed time would never grow and its loop would not
    // end. The negated comparison also refuses NaN.
    if (!(interval > 0.0f) || !std::isfinite(duration)) {
        engine::Log::Error("PlayerStates: passive damage needs a positive interval and a finite duration.");
        return;
    }
    passiveDamage_ = StartRoutine(PassiveDamageRoutine(duration, interval, amount));
}

engine::Routine PlayerStates::PassiveDamageRoutine(float duration, float interval, int32_t amount) {
    isApplyingPassiveDamage = true;
    // The hit comes before the wait: duration 3 with interval 1 hits at 0, 1 and 2 seconds, and
    // the flag drops at about 3. A duration of 2.5 gives the same three hits. Ticks that fall
    // while the player is dead take no health but still use up the duration.
    for (float elapsed = 0; elapsed < duration; elapsed += interval) {
        TakeDamage(static_cast<float>(amount));
        co_await engine::WaitForSeconds(interval);
    }
    isApplyingPassiveDamage = false;
}

// --- death and respawn ---------------------------------------------------------------------------------------

engine::Routine PlayerStates::DeathRoutine() {
    if (auto* stick = engine::FindObjectOfType<engine::Joystick>()) {
        // The threshold is saved only if no saved value is pending; otherwise a restart before the
        // restore would save the 0 set below and lose the real setting.
        if (!thresholdSaved_) {
            savedMoveThreshold_ = stick->MoveThreshold;
            thresholdSaved_ = true;
        }
        stick->MoveThreshold = 0;
    }
    if (NewSpiderController* controller = NewSpiderController::Instance()) controller->StopMovements(true);
    if (SequenceManager* sequences = SequenceManager::Instance())
        sequences->PlaySequence(DeathChainName, &GetTransform(), DeathText);
    InterfaceFeedback::Current().Vibrate(engine::HapticPreset::Failure);
    if (SilkController* silk = SilkController::Instance()) silk->DestroyAllCargo();
    currentCargo = 0;
    UpdateCargoBar();
    if (StockManager* stock = StockManager::Instance()) stock->LoseAllStock();
    if (CatchRange* range = CatchRange::Instance()) {
        range->ReleaseAll();
        range->SetEnabled(false);
    }
    if (!destroyPrefab.empty()) {
        engine::TemplateRegistry& templates = engine::Engine::Current().Templates();
        if (templates.Has(destroyPrefab)) {
            templates.Instantiate(destroyPrefab, GetTransform().Position(), engine::Quaternion::Identity(),
                                  &GetTransform());
        } else {
            engine::Log::Error("PlayerStates: no template named " + destroyPrefab + " for the death effect.");
        }
    }
    for (const auto& object : objectToDisableonDeath)
        if (auto* o = object.Get()) o->SetActive(false);

    // Without a sequence manager there is nothing to wait for.
    co_await engine::WaitUntil([] {
        // The manager is looked up at each poll, so no pointer is held across the wait. For the
        // same reason the controller, catch range and joystick are fetched again afterwards.
        const SequenceManager* sequences = SequenceManager::InstanceOrNull();
        return !sequences || sequences->IsSequenceFinished();
    });

    if (NewSpiderController* controller = NewSpiderController::Instance()) controller->StopMovements(false);
    // The move comes before the catch range is enabled and `dead` is cleared, so catching and
    // damage resume at the respawn point, not where the player died.
    if (GameManager* game = GameManager::Instance()) GetTransform().SetPosition(game->GetRespawnPosition());
    if (CatchRange* range = CatchRange::Instance()) range->SetEnabled(true);
    dead = false;
    currentHealth = maxHealth;
    UpdateHealthBar();
    for (const auto& object : objectToDisableonDeath)
        if (auto* o = object.Get()) o->SetActive(true);
    if (thresholdSaved_) {
        if (auto* stick = engine::FindObjectOfType<engine::Joystick>()) stick->MoveThreshold = savedMoveThreshold_;
        thresholdSaved_ = false;
    }
    OnDeathActions();
}

void PlayerStates::OnDeathActions() {
    studio::BehaviourExtensions::Invoke(
        this,
        [this] {
            engine::Preferences& prefs = engine::Preferences::Current();
            // The first recorded death only creates both keys and returns, so it never leads to an
            // offer.
            if (!prefs.HasKey(kFirstDeathKey)) {
                prefs.SetInt(kFirstDeathKey, 1);
                prefs.SetInt(kDeathNumberKey, 1);
                return;
            }
            const int32_t deaths = prefs.GetInt(kDeathNumberKey, 0);
            GameManager* game = GameManager::Instance();
            const auto gameData = game ? game->GetGameData() : nullptr;
            if (gameData) {
                // The offer comes when the stored count is a multiple of level + 1. At level 2 the
                // period is 3: the second and third deaths read 1 and 2, and the fourth reads 3
                // and shows an offer. Widening to 64 bits keeps the addition from overflowing, and
                // the check below keeps zero out of the modulo.
                const int64_t period = static_cast<int64_t>(gameData->CurrentLevel()) + 1;
                if (period <= 0) {
                    engine::Log::Error("PlayerStates: level " + std::to_string(gameData->CurrentLevel()) +
                                       " is out of range for the death offers; no offer.");
                } else if (deaths % period == 0) {
                    ShowIAPPack(true);
                }
            }
            // The count grows even when the game data is unavailable, and stops at the largest
            // integer instead of overflowing.
            if (deaths < std::numeric_limits<int32_t>::max()) prefs.SetInt(kDeathNumberKey, deaths + 1);
        },
        1.0f);
}

// --- pack offers ---------------------------------------------------------------------------------------------

void PlayerStates::ShowIAPPack(bool forceShow) {
    if (!forceShow && packTimer < packTimerMaxValue) return;
    // Forced offers reset the timer too, so an offer after a death also postpones the next timed
    // one.
    packTimer = 0;
    engine::Preferences& prefs = engine::Preferences::Current();
    for (IAPManager::IAP_Type pack : kPackOrder) {
        const std::string key = std::string(kPackShowKeyPrefix) + std::string(EnumName(pack));
        // The stored key marks a pack as already presented. Successive offers therefore go through
        // starterPack, limitedPack and premiumOffer once each, across sessions, before the random
        // pick below takes over.
        if (prefs.HasKey(key)) continue;
        prefs.SetInt(key, 1);
        PresentPack(pack);
        return;
    }
    PresentPack(kPackOrder[static_cast<size_t>(engine::Random::Default().Range(0, static_cast<int>(kPackOrder.size())))]);
}

}  // namespace gameplay
