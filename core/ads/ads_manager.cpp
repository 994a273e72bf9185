/*
 * Gates the two ad offers with countdowns and turns accepted offers into timed power-up factors.
 * OnFrame runs the pause before the next gift chest, the pause before the next pick-up, and the
 * seconds left in each power-up slot. A pick-up leads from SpawnPowerUp through PowerUpAds and its
 * popup to StartPowerUp, which doubles one factor until OnFrame ends it. The factors live in an
 * engine service, so a change to them is followed by a call that tells their readers.
 */
#include "core/ads/ads_manager.h"

#include <algorithm>

#include "core/design/game_data.h"
#include "core/economy/level_manager.h"
#include "core/flow/game_manager.h"
#include "core/flow/interface_feedback.h"
#include "core/player/player_states.h"
#include "core/player/silk_controller.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/storage/preferences.h"
#include "engine/text/number_format.h"
#include "kit/lm_mediation.h"
#include "core/ads/gift_chest_draw.h"

namespace gameplay {

PowerUpFactors& AdsManager::PowerUps() { return engine::Engine::Current().Services().Get<PowerUpFactors>(); }

// Returns a reference into the shared service, so assigning to the result changes the factor
// itself. Xp takes the default case.
float& AdsManager::Factor(Slot slot) {
    PowerUpFactors& factors = PowerUps();
    switch (slot) {
        case Damage: return factors.powerUpDamage;
        case Ressources: return factors.powerUpRessources;
        default: return factors.powerUpXp;
    }
}

void AdsManager::OnStart() {
    // While gameData is null, AreaUnlocked answers false, and neither gifts nor pick-ups appear.
    if (GameManager* game = GameManager::InstanceOrNull()) gameData = game->GetGameData();
    powerUpReloadTimer = powerUpFirstTimeToReload;
    ResetPowerUp();
}

void AdsManager::OnFrame() {
    const float dt = engine::Time::DeltaTime();
    // giftOngoingTimer starts at 0, so with the default values the first frame already allows a
    // gift; the 45 s pause applies after one was shown.
    if (!canShowGift) {
        giftOngoingTimer -= dt;
        if (giftOngoingTimer <= 0) canShowGift = true;
    }
    for (int slot = 0; slot < SlotCount; ++slot) {
        // Stopped slots are skipped, so EndPowerUp is called once per run, on the frame that
        // brings the countdown to 0 or below.
        if (left_[slot] <= 0) continue;
        left_[slot] -= dt;
        if (left_[slot] <= 0) EndPowerUp(static_cast<Slot>(slot));
    }
    // Runs after the loop so that the HUD sees this frame's countdowns, including a slot that just
    // ended.
    RefreshTimer();
    if (!canPopPowerUp) {
        powerUpReloadTimer -= dt;
        if (powerUpReloadTimer <= 0) canPopPowerUp = true;
    }
}

void AdsManager::ShowRv(AdsType type, Completion onCompleted, bool validate) {
    ID = std::string(EnumName(type));
    // One answer per request: a service that reports twice, or a reward after a failure, pays nothing more.
    auto answered = std::make_shared<bool>(false);
    // Copies of this lambda share one flag through the shared_ptr; a bool captured by value would
    // be separate in each copy.
    Completion completion = [answered, onCompleted = std::move(onCompleted)](bool success) {
        if (*answered) return;
        *answered = true;
        if (success)
            InterfaceFeedback::Current().CloseAdOffer();
        if (onCompleted) onCompleted(success);
    };
    if (!validate && kit::LMMediation::IsRewardedReady()) {
        kit::LMMediation::ShowRewarded(std::move(completion), ID);
        return;
    }
    // Reached with validate true, which answers success without a video, or with no video ready,
    // which answers false.
    completion(validate);
}

void AdsManager::ShowPopUpAds(AdsType type, Completion onCompleted) {
    InterfaceFeedback::Current().ShowAdOffer(type, std::move(onCompleted));
}

bool AdsManager::AreaUnlocked(std::size_t index) const {
    return gameData && index < gameData->areas.size() && gameData->areas[index].isUnlocked();
}

void AdsManager::ShowGift() {
    // Areas count from 0, so this asks for the second area, and the fragments below for the
    // fourth.
    if (!canShowGift || !AreaUnlocked(1)) return;
    canShowGift = false;
    const LevelManager* levels = LevelManager::InstanceOrNull();
    const int32_t level = levels ? levels->currentLevel : 1;
    const auto entries = GiftChestDraw::Candidates(level, AreaUnlocked(3), engine::Preferences::Current());
    const GiftChestDraw::Chest chest = GiftChestDraw::Draw(entries, engine::Random::Default());
    InterfaceFeedback::Current().ShowGiftChest(chest.type, chest.amount);
    giftOngoingTimer = timerGift;
}

void AdsManager::SpawnPowerUp(const engine::Vector3& placeToSpawn, bool isRolling) {
    // A refused call leaves canPopPowerUp and the timer untouched, so the next catch can try
    // again.
    if (!AreaUnlocked(1) || !gameData || gameData->CurrentXPAmount() < kPowerUpMinimumXp || !canPopPowerUp) return;
    canPopPowerUp = false;
    powerUpReloadTimer = powerUpTimeToReload;
    engine::Vector3 at = placeToSpawn;
    // A catch made while rolling drops the pick-up behind the player: facing (0, 0, 1), a place
    // with z = 5 becomes z = 1.
    if (isRolling)
        if (PlayerStates* player = PlayerStates::Instance()) {
            const engine::Vector3 forward = player->GetTransform().Forward();
            at.x -= kRolledPickUpBehind * forward.x;
            at.z -= kRolledPickUpBehind * forward.z;
        }
    at.y = kPickUpHeight;
    engine::TemplateRegistry& templates = engine::Engine::Current().Templates();
    if (!templates.Has(PowerUpPrefab)) return;
    if (engine::SceneObject* pickUp = templates.Instantiate(PowerUpPrefab, at, engine::Quaternion::Identity()))
        pickUp->GetTransform().SetLocalScale({kPickUpScale, kPickUpScale, kPickUpScale});
}

void AdsManager::PowerUpAds(AdsType powerUp) {
    // The offer may be answered after this component is gone, so the callbacks hold a Ref and do
    // nothing once Get returns null.
    engine::Ref<AdsManager> self(this);
    const auto activation = [self](void (AdsManager::*activate)(bool)) {
        return [self, activate](bool status) {
            if (AdsManager* ads = self.Get()) (ads->*activate)(status);
        };
    };
    switch (powerUp) {
        case AdsType::powerUpDamage: ShowPopUpAds(powerUp, activation(&AdsManager::ActivatePowerUpDamage)); break;
        case AdsType::powerUpRessources:
            ShowPopUpAds(powerUp, activation(&AdsManager::ActivatePowerUpRessources));
            break;
        case AdsType::powerUpXP: ShowPopUpAds(powerUp, activation(&AdsManager::ActivatePowerUpXP)); break;
        default: break;
    }
}

void AdsManager::ActivatePowerUpDamage(bool i_status) {
    if (i_status) StartPowerUp(Damage);
}
void AdsManager::ActivatePowerUpRessources(bool i_status) {
    if (i_status) StartPowerUp(Ressources);
}
void AdsManager::ActivatePowerUpXP(bool i_status) {
    if (i_status) StartPowerUp(Xp);
}

void AdsManager::StartPowerUp(Slot slot) {
    InterfaceFeedback::Current().Vibrate(engine::HapticPreset::HeavyImpact);
    InterfaceFeedback::Current().PlaySound(eSounds::BuySound);
    // Assigned, not added: with 12 s left, taking the same power-up again gives 60 s, not 72.
    left_[slot] = kPowerUpSeconds;
    // The factor must be written before NotifyReaders, or the readers would reload the old value.
    Factor(slot) = 2.0f;
    RefreshTimer();
    NotifyReaders(slot);
}

void AdsManager::EndPowerUp(Slot slot) {
    left_[slot] = 0;
    Factor(slot) = 1.0f;
    NotifyReaders(slot);
}

// Damage concerns the silk's catching speed; resources and experience share the player's
// onEnemyChange event.
void AdsManager::NotifyReaders(Slot slot) {
    if (slot == Damage) {
        if (SilkController* silk = SilkController::Instance()) silk->ChangeCatchingSpeed();
    } else if (PlayerStates* player = PlayerStates::Instance()) {
        player->onEnemyChange.Raise();
    }
}

// Replaces all factors in one assignment, then notifies both groups of readers, since any slot may
// have been running.
void AdsManager::ResetPowerUp() {
    left_.fill(0);
    PowerUps() = PowerUpFactors{};
    if (SilkController* silk = SilkController::Instance()) silk->ChangeCatchingSpeed();
    if (PlayerStates* player = PlayerStates::Instance()) player->onEnemyChange.Raise();
    RefreshTimer();
}

float AdsManager::TimeLeft(AdsType powerUp) const {
    switch (powerUp) {
        case AdsType::powerUpDamage: return std::max(0.0f, left_[Damage]);
        case AdsType::powerUpRessources: return std::max(0.0f, left_[Ressources]);
        case AdsType::powerUpXP: return std::max(0.0f, left_[Xp]);
        default: return 0;
    }
}

void AdsManager::RefreshTimer() {
    // With 12, 0 and 47 s left in the slots, timer becomes 47.
    timer = std::max(0.0f, *std::max_element(left_.begin(), left_.end()));
    const bool active = timer > 0;
    // SetActive is called only when the state changes, not on every frame.
    if (engine::SceneObject* hud = PowerUpTimer.Get(); hud && hud->ActiveSelf() != active) hud->SetActive(active);
    powerUpActive = active;
    if (active)
        if (engine::Text* text = powerUpTimerText.Get()) text->SetText(engine::NumberFormat::Format(timer, "f1"));
}

}  // namespace gameplay
