#pragma once
// The rewarded-ad pieces of the main scene: the ads manager, the ad-offer popup's contents and buttons, the
// HUD countdown of a running power-up, and the power-up pick-up with the effect it leaves when it expires.
//
// Paths, for clicks and for the snapshot:
//   AdsCanvas/PopUpAds/{WatchButton/{Ready,NoVideo},SkipItButton,CloseButton}
//   AdsCanvas/PopUpAds/Resources/{Icon,Amount}, AdsCanvas/PopUpAds/Text/{Icon,Title}
//   HUD/PowerUpTimer/Time
//   PowerUpPickUp (world): trigger sphere, PowerUpObject; Gauge and Time under its own world-space canvas
#include <string_view>

namespace engine {
class SceneObject;
class TemplateRegistry;
}  // namespace engine

namespace gameplay {
class UIManager;
}

namespace game {

class AdsInterface {
public:
    static constexpr std::string_view kTypeName = "AdsInterface";
    static constexpr std::string_view kPopupPath = "AdsCanvas/PopUpAds";
    static constexpr std::string_view kWatchPath = "AdsCanvas/PopUpAds/WatchButton";
    static constexpr std::string_view kSkipItPath = "AdsCanvas/PopUpAds/SkipItButton";
    static constexpr std::string_view kClosePath = "AdsCanvas/PopUpAds/CloseButton";
    static constexpr std::string_view kGiftButtonPath = "HUD/GiftChest/Button";
    static constexpr std::string_view kPowerUpTimerPath = "HUD/PowerUpTimer";
    static constexpr std::string_view kPickUpTemplate = "PowerUpPickUp";
    static constexpr std::string_view kExplodeTemplate = "PowerUpExplode";
    static constexpr float kPickUpRadius = 1.5f;  // before the pick-up's 0.7 scale

    static void RegisterTemplates(engine::TemplateRegistry& templates);
    // Adds the ads manager under `managers` and equips the ad popup that `ui` holds and the HUD.
    static void Build(engine::SceneObject& managers, engine::SceneObject& hud, gameplay::UIManager& ui);
};

}  // namespace game
