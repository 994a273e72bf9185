#pragma once
// The game's single gate to rewarded videos, and the two recurring ad offers: the gift chest offered when the
// spider leaves a zone, and the power-up pick-ups dropped by catches, which double catching speed, resources
// or experience for 60 s once their video is watched (or a Skip-it ticket paid).
//
// ShowRv(type, onCompleted, validate): onCompleted gets true after a watched video, or at once when `validate`
// is set (a ticket pays); false at once when no video is ready, or later when the video fails to show. A video
// closed before its reward answers nothing. On true the ad popup closes before onCompleted runs. Each request
// answers at most once, so a reward is paid exactly once, and only on a reward.
//
// Each power-up factor runs its own 60 s countdown: a second power-up does not end with the first, the same
// power-up taken again starts its 60 s anew, and the HUD timer shows the longest time left while any runs.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector3.h"
#include "engine/ui/text.h"
#include "library/behaviour_singleton.h"
#include "core/ads/ads_type.h"
#include "core/ads/power_up_factors.h"

namespace gameplay {

class GameData;

class AdsManager : public studio::BehaviourSingleton<AdsManager> {
public:
    static constexpr std::string_view kTypeName = "AdsManager";
    using Completion = std::function<void(bool success)>;

    static constexpr float kPowerUpSeconds = 60.0f;
    static constexpr int32_t kPowerUpMinimumXp = 10;
    static constexpr float kPickUpHeight = -0.22f;
    static constexpr float kPickUpScale = 0.7f;
    static constexpr float kRolledPickUpBehind = 4.0f;

    // The running engine's power-up factors.
    static PowerUpFactors& PowerUps();

    float timerGift = 45.0f;
    float giftOngoingTimer = 0.0f;
    bool canShowGift = false;
    std::string ID;
    std::string PowerUpPrefab = "PowerUpPickUp";  // template name
    engine::Ref<engine::SceneObject> PowerUpTimer;
    engine::Ref<engine::Text> powerUpTimerText;
    float powerUpFirstTimeToReload = 20.0f;
    float powerUpTimeToReload = 90.0f;
    bool canPopPowerUp = false;
    float powerUpReloadTimer = 0.0f;
    float timer = 0.0f;  // the longest time left of the running power-ups
    bool powerUpActive = false;
    std::shared_ptr<GameData> gameData;

    void ShowRv(AdsType type, Completion onCompleted, bool validate);
    void ShowPopUpAds(AdsType type, Completion onCompleted);
    // Offers a gift chest when one may show (called at every zone exit).
    void ShowGift();
    // Drops a pick-up where a creature was caught, when one may drop.
    void SpawnPowerUp(const engine::Vector3& placeToSpawn, bool isRolling);
    // A pick-up was touched: its offer opens (power-up kinds only).
    void PowerUpAds(AdsType powerUp);
    void ActivatePowerUpDamage(bool i_status);
    void ActivatePowerUpRessources(bool i_status);
    void ActivatePowerUpXP(bool i_status);
    // Every factor back to 1 and every countdown stopped.
    void ResetPowerUp();
    // Seconds left of the power-up of `powerUp` (0 when it does not run).
    float TimeLeft(AdsType powerUp) const;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    enum Slot { Damage, Ressources, Xp, SlotCount };
    static float& Factor(Slot slot);
    void StartPowerUp(Slot slot);
    void EndPowerUp(Slot slot);
    // The factor's readers reload.
    static void NotifyReaders(Slot slot);
    void RefreshTimer();
    bool AreaUnlocked(std::size_t index) const;

    std::array<float, SlotCount> left_{};
};

}  // namespace gameplay
